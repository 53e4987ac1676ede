#pragma once

// The Qt headers that most of the window's files and of its Qt Test suites include, parsed once
// per build folder into a precompiled header (window/CMakeLists.txt) rather than once per file:
// that is about half the CPU time a file of the window takes. Each file still includes what it
// uses.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>
