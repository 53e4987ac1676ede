#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "window/Form1.h"
#include "window/accesible/Anuncio.h"

// The calculator's window as the window's tests drive it, and the keys that drive its menus and
// dialogs as a user's would.

// The calculator's window as the window's tests drive it: shown and active, as a user finds it,
// with a failed press's report kept from opening a modal box that nobody would close.
struct Ventana {
  tramo::Form1 form;

  Ventana() {
    form.PonerInformeFallo([](QWidget*, const tramo::FalloAritmetico&) {});
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
  }

  QLineEdit* Caja(const QString& nombre) { return form.Buscar<QLineEdit>(qPrintable(nombre)); }

  // "nombre=texto" for every box, to see that no other changed.
  QStringList Textos() {
    QStringList textos;
    for (const QLineEdit* caja : form.findChildren<QLineEdit*>())
      textos << caja->objectName() + "=" + caja->text();
    return textos;
  }

  // What the window last told a screen reader.
  QString Anunciado() { return form.findChild<tramo::Anuncio*>("Anuncio")->Texto(); }
};

// The window with the worked example typed in: Km 2, L 10 m, Q 1 l/s, D 25 mm beside the
// defaults of ν and ks.
struct VentanaEjemplo : Ventana {
  VentanaEjemplo() {
    for (const auto& [caja, texto] : {std::pair{"txtPerdMenores", "2"},
                                      {"txtLong", "10"},
                                      {"txtCaudal", "1"},
                                      {"txtDiamComerc", "25"}}) {
      QTest::keyClicks(Caja(caja), texto);
    }
  }
};

inline QMenu* MenuAbierto() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// A box's menu opened from the keyboard: "Menú" for the Menu key, else Shift+F10.
inline void AbrirMenu(QLineEdit* caja, const QString& tecla) {
  caja->setFocus();
  if (tecla == "Menú")
    QTest::keyClick(caja, Qt::Key_Menu);
  else
    QTest::keyClick(caja, Qt::Key_F10, Qt::ShiftModifier);
}

// Down the open menu, by the arrow keys alone, to the entry whose text begins with `texto`:
// into it if it opens a submenu, chosen with Enter if not.
inline bool ElegirConTeclas(const QString& texto) {
  QMenu* menu = MenuAbierto();
  if (menu == nullptr)
    return false;
  for (int paso = 0; paso < menu->actions().size(); ++paso) {
    QTest::keyClick(menu, Qt::Key_Down);
    const QAction* activa = menu->activeAction();
    if (activa != nullptr && activa->text().startsWith(texto)) {
      QTest::keyClick(menu, activa->menu() != nullptr ? Qt::Key_Right : Qt::Key_Return);
      return true;
    }
  }
  return false;
}

// Runs `rellenar` on the modal dialog as soon as it is up, with the keyboard in it. A dialog
// that does not take the keyboard is closed untouched, for the test to fail on what it left.
inline void AlAbrirseDialogo(std::function<void(QDialog*)> rellenar) {
  QTimer::singleShot(0, [rellenar] {
    auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialogo == nullptr)
      return;
    // The offscreen platform activates only the windows it is told to.
    QApplication::setActiveWindow(dialogo);
    if (QTest::qWaitForWindowActive(dialogo) && dialogo->isAncestorOf(QApplication::focusWidget()))
      rellenar(dialogo);
    else
      dialogo->reject();
  });
}
