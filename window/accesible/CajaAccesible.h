#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace tramo {

// A box as a screen reader reads it: an editable text whose whole value is one run of text.
//
// Qt 6.4's own interface for QLineEdit answers every request for the run of text attributes at
// an offset with an empty run (it starts and ends at that offset). Orca splits what it speaks
// of a line by those runs (to change language between them), so it joins them into a line one
// character short: "2,2" is spoken "2,", and a one-character value not at all. Here the run is
// the whole text, as a line edit has no attributes of its own.
//
// The box lies in its frame and its caption beside the frame, in the window: the caption is
// found in the window, where Qt looks only among the box's siblings.
class CajaAccesible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit CajaAccesible(QLineEdit* caja);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;
  void* interface_cast(QAccessible::InterfaceType tipo) override;

  QString attributes(int offset, int* inicio, int* fin) const override;

  void selection(int indice, int* inicio, int* fin) const override;
  int selectionCount() const override;
  void addSelection(int inicio, int fin) override;
  void removeSelection(int indice) override;
  void setSelection(int indice, int inicio, int fin) override;
  int cursorPosition() const override;
  void setCursorPosition(int posicion) override;
  QString text(int inicio, int fin) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& punto) const override;
  void scrollToSubstring(int inicio, int fin) override;

 private:
  QLineEdit* Caja() const { return static_cast<QLineEdit*>(widget()); }
};

}  // namespace tramo
