#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace tramo {

// A box as a screen reader reads it: an editable text whose whole value is one run of text,
// labelled by its caption wherever the caption lies. Both answers work around Qt:
//
// - Empty text runs. Qt 6.4.2 (Debian 12)'s own interface for QLineEdit answers every request
//   for the run of text attributes at an offset with an empty run (it starts and ends at that
//   offset). Orca 43.1 (Debian 12) splits what it speaks of a line by those runs (to change
//   language between them), so it joins them into a line one character short: "2,2" is spoken
//   "2,", and a one-character value not at all. Here the run is the whole text, as a line edit
//   has no attributes of its own.
// - The caption. Qt 6.4.2 looks for the label of a box among the box's siblings only; the box
//   lies in its frame and its caption beside the frame, in the window, so the caption is found
//   in the window.
//
// No upstream report of either was found (looked for with the search tool, among issue threads and
// web pages). arreglos_qt_test (corridaDeAtributosVacia, rotuloSoloEntreHermanos) checks that the
// installed Qt still behaves so, and fails, naming this class, the day it does not; form1_test
// (cadaCajaRotuladaYNombrada) and escuchar_con_orca check what a reader gets from it.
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
