#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "window/Traducciones.h"
#include "window/ayuda/DialogoAccesorios.h"
#include "window/ayuda/MenuCaja.h"

using tramo::DialogoAccesorios;

namespace {

// A box's addition for these tests: one submenu of two values.
void AnadirValores(QMenu& menu, QLineEdit& caja) {
  QMenu* valores = menu.addMenu("Valores");
  valores->addAction("Uno: 4.5E-05", &caja, [&caja] { tramo::PonerValor(&caja, "4.5E-05"); });
  valores->addAction("Dos: 0.26", &caja, [&caja] { tramo::PonerValor(&caja, "0.26"); });
}

QMenu* MenuAbierto() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList Entradas(const QMenu* menu) {
  QStringList entradas;
  for (const QAction* accion : menu->actions()) {
    entradas << (accion->isSeparator() ? "-" : accion->text().section('\t', 0, 0).remove('&'));
  }
  return entradas;
}

// Down the open menu, by the arrow keys alone, to the entry whose text begins with `texto`:
// into it if it opens a submenu, chosen with Enter if not.
bool ElegirConTeclas(const QString& texto) {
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

}  // namespace

class AyudasTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(tramo::CargarTraduccionesQt(*qApp)); }

  void menuAmpliado_data();
  void menuAmpliado();
  void unMenuPorPulsacion();
  void accesorios();
  void accesoriosCancelar();
};

void AyudasTest::menuAmpliado_data() {
  QTest::addColumn<QString>("como");
  QTest::newRow("clic derecho") << "clic";
  QTest::newRow("tecla Menú") << "menu";
  QTest::newRow("Mayús+F10") << "mayusF10";
}

// The box's own menu with the values below it, opened by mouse or by keyboard; a value chosen
// with the keys replaces the text, the focus stays in the box, and Ctrl+Z brings back what was
// typed.
void AyudasTest::menuAmpliado() {
  QFETCH(QString, como);
  QWidget ventana;
  auto* otra = new QLineEdit(&ventana);
  auto* caja = new QLineEdit(&ventana);
  caja->move(0, 40);
  tramo::AmpliarMenuContextual(caja, AnadirValores);
  ventana.show();
  QApplication::setActiveWindow(&ventana);
  QVERIFY(QTest::qWaitForWindowActive(&ventana));
  caja->setFocus();
  QTest::keyClicks(caja, "1.5E-0");

  if (como == "clic") {
    const QPoint centro = caja->rect().center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, centro, caja->mapToGlobal(centro));
    QApplication::sendEvent(caja, &clic);
  } else if (como == "menu") {
    QTest::keyClick(caja, Qt::Key_Menu);
  } else {
    QTest::keyClick(caja, Qt::Key_F10, Qt::ShiftModifier);
  }
  QMenu* menu = MenuAbierto();
  QVERIFY(menu);
  QCOMPARE(Entradas(menu), QStringList({"Deshacer", "Rehacer", "-", "Cortar", "Copiar", "Pegar",
                                        "Borrar", "-", "Seleccionar todo", "-", "Valores"}));
  QVERIFY(ElegirConTeclas("Valores"));
  QCOMPARE(Entradas(MenuAbierto()), QStringList({"Uno: 4.5E-05", "Dos: 0.26"}));
  QVERIFY(ElegirConTeclas("Dos"));

  QCOMPARE(caja->text(), "0.26");
  QVERIFY(MenuAbierto() == nullptr);
  QCOMPARE(QApplication::focusWidget(), caja);
  QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(caja->text(), "1.5E-0");
  QCOMPARE(otra->text(), "");
}

// A platform that turns the Menu key into a context-menu event and also delivers the key opens
// the menu once, not a second over the first.
void AyudasTest::unMenuPorPulsacion() {
  QLineEdit caja;
  tramo::AmpliarMenuContextual(&caja, AnadirValores);
  caja.show();
  QApplication::setActiveWindow(&caja);
  QVERIFY(QTest::qWaitForWindowActive(&caja));
  QContextMenuEvent teclado(QContextMenuEvent::Keyboard, QPoint(), caja.mapToGlobal(QPoint()));
  QApplication::sendEvent(&caja, &teclado);
  QMenu* primero = MenuAbierto();
  QVERIFY(primero);
  QTest::keyClick(&caja, Qt::Key_Menu);
  QCOMPARE(MenuAbierto(), primero);
  int abiertos = 0;
  for (const QWidget* w : QApplication::topLevelWidgets())
    abiertos += qobject_cast<const QMenu*>(w) != nullptr && w->isVisible();
  QCOMPARE(abiertos, 1);
  primero->close();
}

namespace {

const QList<tramo::FilaAccesorio> FilasPrueba = {{"Codo de 90°", "0.9"}, {"Válvula", "0.2"}};

// Counts of the two test rows written as "codos×válvulas", so that the test sees which count
// went where.
QString CuentasEscritas(const QList<int>& cuentas) {
  return QString("%1×%2").arg(cuentas.value(0)).arg(cuentas.value(1));
}

QString Suma(const QDialog& dialogo) {
  return dialogo.findChild<QLabel*>("suma")->text();
}

}  // namespace

// Filled from the keyboard: the sum follows each count, each count is heard with its fitting
// and K, and Enter accepts.
void AyudasTest::accesorios() {
  DialogoAccesorios dialogo(FilasPrueba, CuentasEscritas, nullptr);
  dialogo.show();
  QApplication::setActiveWindow(&dialogo);
  QVERIFY(QTest::qWaitForWindowActive(&dialogo));
  QCOMPARE(Suma(dialogo), "0×0");

  auto* codos = qobject_cast<QSpinBox*>(QApplication::focusWidget());
  QVERIFY(codos);
  QCOMPARE(QAccessible::queryAccessibleInterface(codos)->text(QAccessible::Name),
           "Codo de 90°, K 0.9");
  QTest::keyClick(codos, Qt::Key_Up);
  QTest::keyClick(codos, Qt::Key_Up);
  QCOMPARE(Suma(dialogo), "2×0");
  QTest::keyClick(codos, Qt::Key_Tab);
  auto* valvulas = qobject_cast<QSpinBox*>(QApplication::focusWidget());
  QVERIFY(valvulas && valvulas != codos);
  QCOMPARE(QAccessible::queryAccessibleInterface(valvulas)->text(QAccessible::Name),
           "Válvula, K 0.2");
  QTest::keyClicks(valvulas, "13");
  QCOMPARE(Suma(dialogo), "2×13");

  QTest::keyClick(valvulas, Qt::Key_Return);
  QCOMPARE(dialogo.result(), QDialog::Accepted);
  QCOMPARE(dialogo.Suma(), "2×13");
}

// Escape leaves without a sum to write.
void AyudasTest::accesoriosCancelar() {
  DialogoAccesorios dialogo(FilasPrueba, CuentasEscritas, nullptr);
  dialogo.show();
  QApplication::setActiveWindow(&dialogo);
  QVERIFY(QTest::qWaitForWindowActive(&dialogo));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QCOMPARE(dialogo.result(), QDialog::Rejected);
  QVERIFY(!dialogo.isVisible());
}

QTEST_MAIN(AyudasTest)
#include "ayudas_test.moc"
