#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

#include "tests/VentanaPrueba.h"
#include "window/Form1.h"
#include "window/Fuentes.h"
#include "window/LugarVentana.h"
#include "window/Traducciones.h"
#include "window/ayuda/DialogoAccesorios.h"
#include "window/ayuda/MenuCaja.h"
#include "window/ayuda/ValorDeTablaCaja.h"

using tramo::DialogoAccesorios;
using tramo::Form1;

namespace {

// A box's addition for these tests: one submenu of two values.
void AnadirValores(QMenu& menu, QLineEdit& caja) {
  QMenu* valores = menu.addMenu("Valores");
  valores->addAction("Uno: 4.5E-05", &caja, [&caja] { tramo::PonerValor(&caja, "4.5E-05"); });
  valores->addAction("Dos: 0.26", &caja, [&caja] { tramo::PonerValor(&caja, "0.26"); });
}

QStringList Entradas(const QMenu* menu) {
  QStringList entradas;
  for (const QAction* accion : menu->actions()) {
    entradas << (accion->isSeparator() ? "-" : accion->text().section('\t', 0, 0).remove('&'));
  }
  return entradas;
}

// What a reader of the table of sizes would find wrong with it: "Cumple" out of view, a cell's
// text cut short, a failure's kind said more than once in a row or not spanning the results
// from its cell to HT, a cell under it not heard with the kind.
constexpr int ColumnaCumple = 7;

QStringList FaltasDeLaTabla(const QTableWidget* tabla, const QString& fallo) {
  QStringList faltas;
  if (tabla->columnViewportPosition(ColumnaCumple) + tabla->columnWidth(ColumnaCumple) >
          tabla->viewport()->width() ||
      tabla->horizontalScrollBar()->isVisible()) {
    faltas << "Cumple out of view";
  }
  // The room a cell's text has, as the style draws it: within its margins.
  const int margen = tabla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabla) + 1;
  QAccessibleTableInterface* accesible =
      QAccessible::queryAccessibleInterface(const_cast<QTableWidget*>(tabla))->tableInterface();
  for (int f = 0; f < tabla->rowCount(); ++f) {
    int delFallo = 0;
    for (int c = 0; c < tabla->columnCount(); ++c) {
      const QTableWidgetItem* item = tabla->item(f, c);
      const QFontMetrics medida(item->font().resolve(tabla->font()));
      const int sitio = tabla->visualRect(tabla->model()->index(f, c)).width() - 2 * margen;
      if (!item->text().isEmpty() &&
          medida.elidedText(item->text(), Qt::ElideRight, sitio) != item->text()) {
        faltas << QString("row %1 cell %2 cut: %3").arg(f).arg(c).arg(item->text());
      }
      if (fallo.isEmpty() || item->text() != fallo)
        continue;
      ++delFallo;
      // Written once, the kind's cell spans the results from its own to HT.
      const int celdas = tabla->columnSpan(f, c);
      if (c + celdas != ColumnaCumple)
        faltas << QString("row %1: the kind spans %2 from column %3").arg(f).arg(celdas).arg(c);
      for (int cubierta = c; cubierta < ColumnaCumple; ++cubierta) {
        const QString oido = accesible->cellAt(f, cubierta)->text(QAccessible::Name);
        if (!oido.endsWith(" " + fallo))
          faltas << QString("row %1 cell %2 heard: %3").arg(f).arg(cubierta).arg(oido);
      }
    }
    if (delFallo > 1)
      faltas << QString("row %1 says the kind %2 times").arg(f).arg(delFallo);
  }
  return faltas;
}

// Where `texto`, wrapped as a label wraps it at any width from 40 to 600 pixels, breaks a unit
// ("l/" at a line's end) or sets it apart from its figure ("2,5" at a line's end, "l/s" at the
// next one's start).
QStringList CortesEnUnidades(const QString& texto, const QFont& letra) {
  static const QRegularExpression unidad(
      QString::fromUtf8("^(?:m²/\u2060?s|m/\u2060?s|l/\u2060?s|cm²|mm|MPa|m)(?![\\p{L}\\d])"),
      QRegularExpression::UseUnicodePropertiesOption);
  QStringList cortes;
  for (int ancho = 40; ancho <= 600; ++ancho) {
    QTextLayout disposicion(texto, letra);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    disposicion.setTextOption(opcion);
    QStringList lineas;
    disposicion.beginLayout();
    for (QTextLine linea = disposicion.createLine(); linea.isValid();
         linea = disposicion.createLine()) {
      linea.setLineWidth(ancho);
      lineas << texto.mid(linea.textStart(), linea.textLength());
    }
    disposicion.endLayout();
    for (int i = 1; i < lineas.size(); ++i) {
      const QString antes = lineas[i - 1].trimmed();
      if (antes.endsWith('/') || antes.endsWith(QString::fromUtf8("/\u2060")) ||
          (!antes.isEmpty() && antes.back().isDigit() && unidad.match(lineas[i]).hasMatch())) {
        cortes << QString("%1 px: «%2» | «%3»").arg(ancho).arg(antes, lineas[i]);
      }
    }
  }
  return cortes;
}

}  // namespace

class AyudasTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    tramo::RegistrarSustitutosFuentes();
    QVERIFY(tramo::CargarTraduccionesQt(*qApp));
    QLocale::setDefault(QLocale::c());
  }
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void menuAmpliado_data();
  void menuAmpliado();
  void unMenuPorPulsacion();
  void accesorios();
  void accesoriosCancelar();

  void menusDeLasCajas_data();
  void menusDeLasCajas();
  void valorDelMenu_data();
  void valorDelMenu();
  void accesoriosEnKm_data();
  void accesoriosEnKm();
  void tuboEnDiametro_data();
  void tuboEnDiametro();
  void elegirTuberia_data();
  void elegirTuberia();
  void elegirConFallos_data();
  void elegirConFallos();
  void elegirCadaMaterial_data();
  void elegirCadaMaterial();
  void elegirLimites();
  void informeEntero();
  void ayudaConF1();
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

// The sum shown, which its caption comes before in the same label, for a reader to hear both.
QString Suma(const QDialog& dialogo) {
  const QString texto = dialogo.findChild<QLabel*>("suma")->text();
  const QString rotulo = "Suma de los K (Km): ";
  return texto.startsWith(rotulo) ? texto.mid(rotulo.size()) : "sin rótulo: " + texto;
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

void AyudasTest::menusDeLasCajas_data() {
  QTest::addColumn<QStringList>("anadido");  // below the line edit's own entries
  const QStringList nada;
  // clang-format off
  QTest::newRow("txtViscCinem")    << QStringList{"-", "Agua a…"};
  QTest::newRow("txtCoefRugos")    << QStringList{"-", "Rugosidad típica"};
  QTest::newRow("txtPerdMenores")  << QStringList{"-", "Sumar accesorios…"};
  QTest::newRow("txtLong")         << nada;
  QTest::newRow("txtCaudal")       << nada;
  QTest::newRow("txtDiamComerc")   << QStringList{"-", "Tubo comercial…", "Elegir tubería…"};
  QTest::newRow("txtClase")        << nada;
  QTest::newRow("txtAltura")       << nada;
  QTest::newRow("TXT_DiamInt")     << nada;
  QTest::newRow("TXT_PerdFricc")   << QStringList{"-", "Copiar el cálculo", "Imprimir el cálculo…"};
  // clang-format on
}

// Each box's menu, opened from the keyboard as the platform opens it for the Menu key: the line
// edit's own, and below it what that box offers.
void AyudasTest::menusDeLasCajas() {
  QFETCH(QStringList, anadido);
  Ventana v;
  QLineEdit* caja = v.Caja(QTest::currentDataTag());
  caja->setFocus();
  QStringList entradas;
  QTimer::singleShot(0, [&] {
    if (QMenu* menu = MenuAbierto()) {
      entradas = Entradas(menu);
      menu->close();
    }
  });
  QContextMenuEvent teclado(QContextMenuEvent::Keyboard, QPoint(), caja->mapToGlobal(QPoint()));
  QApplication::sendEvent(caja, &teclado);
  QTRY_VERIFY(!entradas.isEmpty());
  QCOMPARE(entradas.mid(entradas.indexOf("Seleccionar todo") + 1), anadido);
}

void AyudasTest::valorDelMenu_data() {
  QTest::addColumn<QLocale>("region");
  QTest::addColumn<QString>("caja");
  QTest::addColumn<QString>("tecla");
  QTest::addColumn<QString>("menu");     // how each submenu on the way begins, split by "/"
  QTest::addColumn<QString>("entrada");  // how it begins
  QTest::addColumn<QString>("valor");
  const QLocale c = QLocale::c(), es(QLocale::Spanish, QLocale::Spain);
  // clang-format off
  QTest::newRow("acero comercial")  << c  << "txtCoefRugos" << "Menú"      << "Rugosidad típica/White" << "Acero comercial, nuevo: 0.046 mm ± 30 %" << "4.6E-05";
  QTest::newRow("galvanizado, es")  << es << "txtCoefRugos" << "Mayús+F10" << "Rugosidad típica/White" << "Hierro galvanizado, nuevo: 0,15 mm"      << "1,5E-04";
  QTest::newRow("madera, la última") << c << "txtCoefRugos" << "Menú"      << "Rugosidad típica/White" << "Madera, duelas: 0.5 mm"                  << "5E-04";
  QTest::newRow("PVC-U con juntas, es") << es << "txtCoefRugos" << "Menú"  << "Rugosidad típica/HR Wallingford" << "PVC-U con junta elástica cada 6 a 9 m: 0,06 mm" << "6E-05";
  QTest::newRow("fibrocemento, es") << es << "txtCoefRugos" << "Menú" << "Rugosidad típica/HR Wallingford 1990" << "Fibrocemento: 0,03 mm" << "3E-05";
  QTest::newRow("cobre")            << c  << "txtCoefRugos" << "Mayús+F10" << "Rugosidad típica/Binder" << "Cobre estirado, nuevo: 0.0015 mm"      << "1.5E-06";
  QTest::newRow("agua a 0 °C")      << c  << "txtViscCinem" << "Mayús+F10" << "Agua a…"          << "0 °C: 1.792E-06"                         << "1.792E-06";
  QTest::newRow("agua a 20 °C, es") << es << "txtViscCinem" << "Menú"      << "Agua a…"          << "20 °C: 1,003E-06 metros cuadrados por segundo" << "1,003E-06";
  QTest::newRow("agua a 90 °C")     << c  << "txtViscCinem" << "Menú"      << "Agua a…"          << "90 °C: 3.255E-07"                        << "3.255E-07";
  // clang-format on
}

// A typical value chosen from the keyboard: the entry says the value with the region's mark,
// the box gets it with that mark too, the focus stays in the box, Ctrl+Z brings back
// the old text, and no other box changes.
void AyudasTest::valorDelMenu() {
  QFETCH(QLocale, region);
  QFETCH(QString, caja);
  QFETCH(QString, tecla);
  QFETCH(QString, menu);
  QFETCH(QString, entrada);
  QFETCH(QString, valor);
  QLocale::setDefault(region);

  Ventana v;
  QLineEdit* dato = v.Caja(caja);
  const QString antes = dato->text();
  QStringList otras = v.Textos();
  AbrirMenu(dato, tecla);
  for (const QString& submenu : menu.split('/'))
    QVERIFY2(ElegirConTeclas(submenu), qPrintable(submenu));
  const QStringList entradas = MenuAbierto() ? Entradas(MenuAbierto()) : QStringList();
  QVERIFY2(ElegirConTeclas(entrada), qPrintable(entradas.join(" | ")));

  QCOMPARE(dato->text(), valor);
  QCOMPARE(QApplication::focusWidget(), dato);
  otras.replaceInStrings(QRegularExpression("^" + caja + "=.*"), caja + "=" + valor);
  QCOMPARE(v.Textos(), otras);
  QTest::keyClick(dato, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(dato->text(), antes);
}

void AyudasTest::accesoriosEnKm_data() {
  QTest::addColumn<QLocale>("region");
  QTest::addColumn<bool>("aceptar");
  QTest::addColumn<QString>("vista");  // the sum the dialog shows
  QTest::addColumn<QString>("km");
  QTest::addColumn<QString>("tabla");  // what the record says the value came from
  const QLocale c = QLocale::c(), es(QLocale::Spanish, QLocale::Spain);
  const QString contados =
      "1 × Entrada desde depósito, reentrante; 2 × Codo de 90°, normal, con bridas; "
      "1 × Te, derivación, roscada";
  QTest::newRow("aceptar") << c << true << "3.4"
                           << "3.4" << contados;
  QTest::newRow("aceptar, es") << es << true << "3,4"
                               << "3,4" << contados;
  QTest::newRow("cancelar") << c << false << "3.4"
                            << "2" << QString();
}

// The fittings counted from the keyboard: a reentrant entrance (K 0.8), two flanged 90° elbows
// (K 0.3), one screwed tee's branch (K 2), and an open globe valve (K 10) counted and taken
// back: 0.8 + 0.6 + 2 = 3.4. "Aceptar" writes the sum over what was typed, and Ctrl+Z brings
// that back; "Cancelar" leaves it.
void AyudasTest::accesoriosEnKm() {
  QFETCH(QLocale, region);
  QFETCH(bool, aceptar);
  QFETCH(QString, vista);
  QFETCH(QString, km);
  QFETCH(QString, tabla);
  QLocale::setDefault(region);

  Ventana v;
  QLineEdit* caja = v.Caja("txtPerdMenores");
  caja->setFocus();
  QTest::keyClicks(caja, "2");
  QString vistaDialogo;
  AlAbrirseDialogo([&](QDialog* dialogo) {
    auto teclas = [](Qt::Key tecla, int veces) {
      for (int i = 0; i < veces; ++i)
        QTest::keyClick(QApplication::focusWidget(), tecla);
    };
    teclas(Qt::Key_Up, 1);   // Entrada desde depósito, reentrante: 1
    teclas(Qt::Key_Tab, 5);  // Codo de 90°, normal, con bridas
    QTest::keyClicks(QApplication::focusWidget(), "2");
    teclas(Qt::Key_Tab, 11);  // Te, derivación, roscada
    teclas(Qt::Key_Up, 2);
    teclas(Qt::Key_Down, 1);
    teclas(Qt::Key_Tab, 2);  // Válvula de globo, abierta
    teclas(Qt::Key_Up, 1);
    teclas(Qt::Key_Down, 1);
    vistaDialogo = Suma(*dialogo);
    teclas(aceptar ? Qt::Key_Return : Qt::Key_Escape, 1);
  });
  AbrirMenu(caja, "Menú");
  QVERIFY(ElegirConTeclas("Sumar accesorios"));

  QCOMPARE(vistaDialogo, vista);
  QCOMPARE(caja->text(), km);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QTRY_COMPARE(QApplication::focusWidget(), caja);
  const auto deTabla = tramo::ValorDeTablaVigente(*caja);
  QCOMPARE(deTabla ? QString::fromStdString(deTabla->Entrada) : QString(), tabla);
  QCOMPARE(deTabla.has_value() && deTabla->Fuente.starts_with("B. R. Munson"), aceptar);
  QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(caja->text(), aceptar ? "2" : "");
  QVERIFY(!tramo::ValorDeTablaVigente(*caja));
}

void AyudasTest::tuboEnDiametro_data() {
  QTest::addColumn<QLocale>("region");
  QTest::addColumn<int>("material");   // times Down in the material's list
  QTest::addColumn<QString>("dn");     // typed into the DN's list
  QTest::addColumn<QString>("clase");  // typed into the class's list
  QTest::addColumn<QString>("vista");  // the bore the dialog shows
  QTest::addColumn<QString>("diametro");
  QTest::addColumn<QString>("tubo");  // the record's entry
  QTest::addColumn<QString>("norma");
  QTest::addColumn<QString>("oido");  // what a reader says of the lists and the bore, by captions
  const QLocale c = QLocale::c(), es(QLocale::Spanish, QLocale::Spain);
  const QString pvc = "UNE-EN ISO 1452-2:2010", pe = "UNE-EN 12201-2:2012",
                fundicion = "UNE-EN 545:2011";
  // DN 110, 1 MPa: PVC-U's wall 4.2 mm (EN ISO 1452-2, S 12.5), PE 100's 6.6 mm (EN 12201-2,
  // SDR 17); the bore is the mean one: 110.2 − 2 × 4.55 and 110.5 − 2 × 7.0.
  QTest::newRow("PVC-U 110 1 MPa")
      << c << 0 << "110"
      << "1"
      << "101.1"
      << "101.1"
      << "PVC-U, DN 110, PN 10, pared 4.2 mm, diámetro interior medio" << pvc
      << "Material: PVC-U | Diámetro nominal: 110 | Clase, en "
         "megapascales: 1 (PN 10) | 101.1";
  QTest::newRow("PVC-U 110 1 MPa, es")
      << es << 0 << "110"
      << "1"
      << "101,1"
      << "101,1"
      << "PVC-U, DN 110, PN 10, pared 4,2 mm, diámetro interior medio" << pvc
      << "Material: PVC-U | Diámetro nominal: 110 | Clase, en "
         "megapascales: 1 (PN 10) | 101,1";
  QTest::newRow("PE 100 110 1 MPa")
      << c << 1 << "110"
      << "1"
      << "96.5"
      << "96.5"
      << "PE 100, DN 110, PN 10, pared 6.6 mm, diámetro interior medio" << pe
      << "Material: PE 100 | Diámetro nominal: 110 | Clase, en "
         "megapascales: 1 (PN 10) | 96.5";
  // DN 100 C40: the middle of the OD's band (118 +1/−2.8) less twice EN 545's nominal wall and
  // lining: 117.1 − 2 × (4.3 + 4).
  QTest::newRow("fundición 100 C40")
      << c << 4 << "100"
      << "4"
      << "100.5"
      << "100.5"
      << "Fundición dúctil, DN 100, C40, pared 4.3 mm, diámetro interior medio" << fundicion
      << "Material: Fundición dúctil | Diámetro nominal: 100 | "
         "Clase, en megapascales: 4 (C40) | 100.5";
  // 1" galvanised steel, named by its inches, its one series for a class: the middle of its OD's
  // band (33.4 to 34.2) less twice its wall, 33.8 − 2 × 3.2.
  QTest::newRow("acero 1\", es")
      << es << 6 << "1"
      << "s"
      << "27,4"
      << "27,4"
      << "Acero galvanizado, 1\" (DN 25), serie media, pared 3,2 mm, diámetro interior medio"
      << "UNE-EN 10255"
      << "Material: Acero galvanizado | Diámetro nominal: 1\" (DN 25) | Clase, en "
         "megapascales: serie media | 27,4";
}

// What a screen reader says of a control: the name of the caption that labels it, or its own;
// of a box, its value too, checked to be one run of text (Orca speaks a line run by run).
QString Oido(QWidget* control) {
  QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(control);
  const auto rotulos = accesible->relations(QAccessible::Label);
  if (rotulos.size() > 1)
    return "labelled twice";
  QString oido = rotulos.isEmpty() ? accesible->text(QAccessible::Name)
                                   : rotulos.first().first->text(QAccessible::Name);
  if (QAccessibleTextInterface* texto = accesible->textInterface()) {
    int inicio = -1, fin = -1;
    texto->attributes(0, &inicio, &fin);
    if (inicio != 0 || fin != texto->characterCount())
      return "split into runs";
    oido += " | " + texto->text(0, texto->characterCount());
    if (const QString descripcion = accesible->text(QAccessible::Description);
        !descripcion.isEmpty())
      oido += " | " + descripcion;
  }
  return oido;
}

// A commercial pipe chosen from the keyboard: its bore goes into the diameter box and nothing
// into the class or internal-diameter boxes. Each list is heard with its choice.
void AyudasTest::tuboEnDiametro() {
  QFETCH(QLocale, region);
  QFETCH(int, material);
  QFETCH(QString, dn);
  QFETCH(QString, clase);
  QFETCH(QString, vista);
  QFETCH(QString, diametro);
  QFETCH(QString, tubo);
  QFETCH(QString, norma);
  QFETCH(QString, oido);
  QLocale::setDefault(region);

  Ventana v;
  QStringList otras = v.Textos();
  QString vistaDialogo;
  QStringList oidos;
  AlAbrirseDialogo([&](QDialog* dialogo) {
    for (int i = 0; i < material; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    oidos << Oido(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), dn);
    oidos << Oido(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), clase);
    oidos << Oido(QApplication::focusWidget());
    vistaDialogo = dialogo->findChild<QLineEdit*>("interior")->text();
    oidos << Oido(dialogo->findChild<QLineEdit*>("interior")).split(" | ").last();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  AbrirMenu(v.Caja("txtDiamComerc"), "Mayús+F10");
  QVERIFY(ElegirConTeclas("Tubo comercial"));

  QCOMPARE(vistaDialogo, vista);
  QCOMPARE(oidos.join(" | "), oido);
  otras.replaceInStrings("txtDiamComerc=", "txtDiamComerc=" + diametro);
  QCOMPARE(v.Textos(), otras);
  QTRY_COMPARE(QApplication::focusWidget(), v.Caja("txtDiamComerc"));
  const auto deTabla = tramo::ValorDeTablaVigente(*v.Caja("txtDiamComerc"));
  QVERIFY(deTabla);
  QCOMPARE(QString::fromStdString(deTabla->Entrada), tubo);
  QVERIFY2(QString::fromStdString(deTabla->Fuente).startsWith(norma), deTabla->Fuente.c_str());
}

void AyudasTest::elegirTuberia_data() {
  QTest::addColumn<QLocale>("region");
  QTest::addColumn<QString>("caudal");
  QTest::addColumn<bool>("aceptar");
  QTest::addColumn<QString>("menor");  // the bore of the smallest PVC-U PN 10 within HT 3 m
  QTest::addColumn<QString>("tabla");  // what the record names the bore written by
  const QLocale c = QLocale::c(), es(QLocale::Spanish, QLocale::Spain);
  // 20 l/s over 1000 m, Km 5: DN 180 loses 4.62 m, DN 200 (mean bore 183.9 mm) 2.8 m; the
  // next, DN 225, has a wall of 8.6 mm.
  QTest::newRow("aceptar") << c << "20" << true << "183.9"
                           << "PVC-U, DN 225, PN 10, pared 8.6 mm, diámetro interior medio";
  QTest::newRow("aceptar, es") << es << "20,0" << true << "183,9"
                               << "PVC-U, DN 225, PN 10, pared 8,6 mm, diámetro interior medio";
  QTest::newRow("escape") << c << "20" << false << "183.9" << QString();
}

// A pipe chosen from the keyboard by the head the section may lose: the smallest size within it
// comes chosen, the table is heard cell by cell with its headers, Down goes to the next size,
// and Enter writes that bore with the region's mark as one edit Ctrl+Z undoes; while the box
// holds it, the record names the pipe and its standard. Escape leaves every box as it was.
void AyudasTest::elegirTuberia() {
  QFETCH(QLocale, region);
  QFETCH(QString, caudal);
  QFETCH(bool, aceptar);
  QFETCH(QString, menor);
  QFETCH(QString, tabla);
  QLocale::setDefault(region);

  Ventana v;
  for (const auto& [nombre, texto] :
       {std::pair{"txtPerdMenores", QString("5")}, {"txtLong", "1000"}, {"txtCaudal", caudal}}) {
    QTest::keyClicks(v.Caja(nombre), texto);
  }
  QTest::keyClicks(v.Caja("txtDiamComerc"), "25");
  QStringList otras = v.Textos();
  QString elegidaAntes, siguiente, elegidaDespues, cumple, cabecera, celda, limiteVacio, limite,
      lista;
  AlAbrirseDialogo([&](QDialog* dialogo) {
    auto* tabla = dialogo->findChild<QTableWidget*>("tamanos");
    const auto interior = [tabla] {
      return tabla->selectedItems().isEmpty() ? QString() : tabla->selectedItems().at(2)->text();
    };
    QCOMPARE(QApplication::focusWidget(), tabla);
    // Filled as the dialog opens, a list is named with its choice without having the focus,
    // once the refill is over.
    QTRY_COMPARE(Oido(dialogo->findChild<QComboBox*>("clase")), "Clase: PN 10");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);  // HT at most
    limiteVacio = Oido(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), "3");
    limite = Oido(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    lista = Oido(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);  // the table
    elegidaAntes = interior();
    // The row chosen is made current once the table has told its focus.
    QTRY_COMPARE(tabla->currentRow(), tabla->selectionModel()->selectedRows().value(0).row());
    siguiente = tabla->item(tabla->currentRow() + 1, 2)->text();
    cumple = tabla->selectedItems().at(7)->text();
    QAccessibleTableInterface* accesible =
        QAccessible::queryAccessibleInterface(tabla)->tableInterface();
    QAccessibleInterface* ht = accesible->cellAt(tabla->currentRow(), 6);
    // Qt 6.4.2 makes the header cells anew for each call and hands them to the caller; the
    // AT-SPI bridge, as Orca reads them, gives each to Qt's cache of interfaces, which then
    // owns it. Read here the same way, or they are never freed.
    const QList<QAccessibleInterface*> cabeceras = ht->tableCellInterface()->columnHeaderCells();
    for (QAccessibleInterface* c : cabeceras)
      QAccessible::uniqueId(c);
    cabecera = cabeceras.value(0)->text(QAccessible::Name);
    celda = ht->text(QAccessible::Name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    elegidaDespues = interior();
    QTest::keyClick(QApplication::focusWidget(), aceptar ? Qt::Key_Return : Qt::Key_Escape);
  });
  AbrirMenu(v.Caja("txtDiamComerc"), "Menú");
  QVERIFY(ElegirConTeclas("Elegir tubería"));

  QCOMPARE(limiteVacio, "Pérdida total como máximo, en metros |  | sin límite");
  QCOMPARE(limite, "Pérdida total como máximo, en metros | 3");
  QCOMPARE(lista, "Material: PVC-U");
  QCOMPARE(elegidaAntes, menor);
  QCOMPARE(cumple, "Cumple");
  QCOMPARE(cabecera, "Pérdida total, en metros");
  QCOMPARE(celda, region == QLocale::c() ? "pérdida total 2.8 metros" : "pérdida total 2,8 metros");
  QCOMPARE(elegidaDespues, siguiente);
  if (aceptar)
    otras.replaceInStrings(QRegularExpression("^txtDiamComerc=.*"), "txtDiamComerc=" + siguiente);
  QCOMPARE(v.Textos(), otras);
  QTRY_COMPARE(QApplication::focusWidget(), v.Caja("txtDiamComerc"));
  const auto deTabla = tramo::ValorDeTablaVigente(*v.Caja("txtDiamComerc"));
  QCOMPARE(deTabla ? QString::fromStdString(deTabla->Entrada) : QString(), tabla);
  const QString cita = "\n  " + tabla + ": UNE-EN ISO 1452-2:2010 (EN ISO 1452-2:2009)\n";
  QCOMPARE(QString::fromStdString(v.form.Registro().Texto).contains(cita), aceptar);
  QTest::keyClick(v.Caja("txtDiamComerc"), Qt::Key_Z, Qt::ControlModifier);
  // Accepted, one undo brings back what was typed; escaped, it undoes the typing itself.
  QCOMPARE(v.Caja("txtDiamComerc")->text(), aceptar ? "25" : "");
  QVERIFY(!tramo::ValorDeTablaVigente(*v.Caja("txtDiamComerc")));
}

void AyudasTest::elegirConFallos_data() {
  QTest::addColumn<QStringList>("datos");  // "box=text", typed over what the box holds
  QTest::addColumn<QString>("fallo");      // the kind some rows fail with
  QTest::addColumn<int>("celdas");         // how many result cells it fills in the first row
  QTest::addColumn<bool>("todas");         // every row fails
  QTest::newRow("hf: sin longitud")
      << QStringList{"txtCaudal=1E+300"} << "División por cero" << 3 << true;
  QTest::newRow("hf: desbordada") << QStringList{"txtLong=10", "txtCaudal=1E+300"}
                                  << "Desbordamiento" << 3 << true;
  QTest::newRow("V: desbordada") << QStringList{"txtLong=10", "txtCaudal=1.5E+308"}
                                 << "Desbordamiento" << 4 << true;
  // Laminar in the small sizes: the longest kind beside rows that compute.
  QTest::newRow("sin converger") << QStringList{"txtViscCinem=1E-03", "txtPerdMenores=2",
                                                "txtLong=100", "txtCaudal=0.1"}
                                 << "La pérdida por fricción no converge" << 3 << false;
}

// Rows that fail write their kind once, across the result cells it fills, and every column keeps
// the width its figures need: nothing is cut short, and "Cumple" stays in view without scrolling
// sideways. Each cell the kind spans is still heard with its header's words and the kind.
void AyudasTest::elegirConFallos() {
  QFETCH(QStringList, datos);
  QFETCH(QString, fallo);
  QFETCH(int, celdas);
  QFETCH(bool, todas);
  Ventana v;
  for (const QString& dato : datos) {
    QLineEdit* caja = v.Caja(dato.section('=', 0, 0));
    caja->selectAll();
    QTest::keyClicks(caja, dato.section('=', 1));
  }
  QStringList faltas;
  QString resumen;
  int conFallo = 0, calculadas = 0;
  AlAbrirseDialogo([&](QDialog* dialogo) {
    auto* tabla = dialogo->findChild<QTableWidget*>("tamanos");
    faltas << FaltasDeLaTabla(tabla, fallo);
    for (int f = 0; f < tabla->rowCount(); ++f) {
      bool conSuFallo = false;
      for (int c = 0; c < tabla->columnCount(); ++c)
        conSuFallo = conSuFallo || tabla->item(f, c)->text() == fallo;
      ++(conSuFallo ? conFallo : calculadas);
    }
    if (tabla->columnSpan(0, ColumnaCumple - celdas) != celdas)
      faltas << QString("the first row's kind does not span %1 cells").arg(celdas);
    // Whole on the screen, with room for a window manager's frame.
    const QSize conMarco = dialogo->size().grownBy(tramo::MarcoUsual);
    const QSize disponible = dialogo->screen()->availableGeometry().size();
    if (conMarco.width() > disponible.width() || conMarco.height() > disponible.height())
      faltas << QString("framed %1 × %2 on a screen of %3 × %4")
                    .arg(conMarco.width())
                    .arg(conMarco.height())
                    .arg(disponible.width())
                    .arg(disponible.height());
    // The answer below the table, heard as the dialog opens, says its units in words.
    resumen = QAccessible::queryAccessibleInterface(dialogo->findChild<QLabel*>("aviso"))
                  ->text(QAccessible::Name);
    dialogo->reject();
  });
  AbrirMenu(v.Caja("txtDiamComerc"), "Menú");
  QVERIFY(ElegirConTeclas("Elegir tubería"));
  QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join("\n")));
  QVERIFY2(!resumen.isEmpty() && !resumen.contains('/') && !resumen.contains(" mm"),
           qPrintable(resumen));
  QVERIFY(conFallo > 0);
  QCOMPARE(calculadas == 0, todas);
}

void AyudasTest::elegirCadaMaterial_data() {
  QTest::addColumn<QStringList>("datos");  // "box=text", typed into the empty boxes
  QTest::addColumn<QString>("fallo");      // the kind every row fails with; empty: none fails
  QTest::newRow("ejemplo") << QStringList{"txtPerdMenores=2", "txtLong=10", "txtCaudal=1"}
                           << QString();
  QTest::newRow("todas fallan") << QStringList{"txtCaudal=1E+300"} << "División por cero";
}

// Every material and class the lists offer, as a user picks them from the keyboard: each lists
// its sizes, its columns whole and "Cumple" in view, the widest bores and a failure's kind alike.
void AyudasTest::elegirCadaMaterial() {
  QFETCH(QStringList, datos);
  QFETCH(QString, fallo);
  Ventana v;
  for (const QString& dato : datos)
    QTest::keyClicks(v.Caja(dato.section('=', 0, 0)), dato.section('=', 1));
  QStringList faltas, vistas;
  AlAbrirseDialogo([&](QDialog* dialogo) {
    auto* tabla = dialogo->findChild<QTableWidget*>("tamanos");
    auto* material = dialogo->findChild<QComboBox*>("material");
    auto* clase = dialogo->findChild<QComboBox*>("clase");
    QTest::keyClick(dialogo, Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(material, Qt::Key_Home);
    for (int m = 0; m < material->count(); ++m, QTest::keyClick(material, Qt::Key_Down)) {
      QTest::keyClick(dialogo, Qt::Key_C, Qt::AltModifier);
      QTest::keyClick(clase, Qt::Key_Home);
      for (int c = 0; c < clase->count(); ++c, QTest::keyClick(clase, Qt::Key_Down)) {
        const QString cual = material->currentText() + " " + clase->currentText();
        vistas << cual;
        // With a screen reader listening Qt tells the table's accessible of each refill; here
        // none listens (offscreen), and Qt 6.4.2 would keep the cells it made before. Told as
        // a reset.
        QAccessibleTableModelChangeEvent cambio(tabla,
                                                QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::queryAccessibleInterface(tabla)->tableInterface()->modelChange(&cambio);
        if (tabla->rowCount() == 0)
          faltas << cual + ": no sizes";
        for (const QString& falta : FaltasDeLaTabla(tabla, fallo))
          faltas << cual + ": " + falta;
        if (!fallo.isEmpty() &&
            tabla->findItems(fallo, Qt::MatchExactly).size() != tabla->rowCount())
          faltas << cual + ": not every row says " + fallo;
      }
      QTest::keyClick(dialogo, Qt::Key_M, Qt::AltModifier);
    }
    dialogo->reject();
  });
  AbrirMenu(v.Caja("txtDiamComerc"), "Menú");
  QVERIFY(ElegirConTeclas("Elegir tubería"));
  QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join("\n")));
  vistas.removeDuplicates();
  QVERIFY2(vistas.size() >= 5, qPrintable(vistas.join(", ")));
}

// The limits in the worked example, under the comma: DN 110 loses some 0,0039 m, which its box
// shows as 0, and so breaks a limit of 0,001 m; the mark says which limit and by how much, the
// loss's cell that it is under a hundredth, both heard in words, and the answer below the table
// keeps each unit whole. Tab goes round the dialog either way. Closed and opened again, the
// limits are those typed.
void AyudasTest::elegirLimites() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  Ventana v;
  for (const auto& [nombre, texto] :
       {std::pair{"txtPerdMenores", "2"}, {"txtLong", "10"}, {"txtCaudal", "1"}}) {
    QTest::keyClicks(v.Caja(nombre), texto);
  }
  struct Vista {
    QString limite, ht, htOido, marca, marcaOida, resumen;
    QStringList adelante, atras, cortes;
  };
  QList<Vista> vistas;
  const auto mirar = [&vistas](QDialog* dialogo, bool teclear) {
    auto* tabla = dialogo->findChild<QTableWidget*>("tamanos");
    auto* limite = dialogo->findChild<QLineEdit*>("perdTotalMaxima");
    Vista vista;
    if (teclear) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
      QTest::keyClicks(limite, "0,001");
    }
    vista.limite = limite->text();
    const QList<QTableWidgetItem*> dn110 = tabla->findItems("110", Qt::MatchExactly);
    if (dn110.size() == 1) {
      const int f = dn110.first()->row();
      QAccessibleTableInterface* accesible =
          QAccessible::queryAccessibleInterface(tabla)->tableInterface();
      vista.ht = tabla->item(f, 6)->text();
      vista.htOido = accesible->cellAt(f, 6)->text(QAccessible::Name);
      vista.marca = tabla->item(f, ColumnaCumple)->text();
      vista.marcaOida = accesible->cellAt(f, ColumnaCumple)->text(QAccessible::Name);
    }
    auto* aviso = dialogo->findChild<QLabel*>("aviso");
    vista.resumen = aviso->text();
    vista.cortes = CortesEnUnidades(aviso->text(), aviso->font());
    // Round the dialog from the limit with Tab, and again with Shift+Tab.
    for (const bool atras : {false, true}) {
      limite->setFocus();
      QStringList& recorrido = atras ? vista.atras : vista.adelante;
      for (int i = 0; i < 9; ++i) {
        QWidget* foco = QApplication::focusWidget();
        recorrido << (!dialogo->isAncestorOf(foco) ? QString("fuera")
                      : foco->objectName().isEmpty()
                          ? qobject_cast<QPushButton*>(foco) ? "botón" : "?"
                          : foco->objectName());
        QTest::keyClick(foco, Qt::Key_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier);
      }
    }
    vistas << vista;
    dialogo->reject();
  };
  for (const bool teclear : {true, false}) {
    AlAbrirseDialogo([&mirar, teclear](QDialog* dialogo) { mirar(dialogo, teclear); });
    AbrirMenu(v.Caja("txtDiamComerc"), "Menú");
    QVERIFY(ElegirConTeclas("Elegir tubería"));
    QTRY_COMPARE(QApplication::focusWidget(), v.Caja("txtDiamComerc"));
  }
  QCOMPARE(vistas.size(), 2);
  for (const Vista& vista : vistas) {
    QCOMPARE(vista.limite, "0,001");
    QCOMPARE(vista.ht, "< 0,01");
    QCOMPARE(vista.htOido, "pérdida total menos de 0,01 metros");
    QCOMPARE(vista.marca, "No cumple: HT 0,004 > 0,001 m");
    QCOMPARE(vista.marcaOida,
             "No cumple: la pérdida total es 0,004 metros, más que el máximo de 0,001");
    QCOMPARE(QString(vista.resumen).remove(QChar(0x2060)).replace(QChar(0xa0), ' '),
             "La menor que cumple: DN 160, diámetro interior 146,95 mm.");
    QVERIFY2(vista.cortes.isEmpty(), qPrintable(vista.cortes.join('\n')));
    const QStringList vuelta{"perdTotalMaxima", "velocMinima", "velocMaxima",
                             "tamanos",         "botón",       "botón",
                             "material",        "clase",       "perdTotalMaxima"};
    QCOMPARE(vista.adelante, vuelta);
    QStringList atras = vuelta;
    std::reverse(atras.begin(), atras.end());
    QCOMPARE(vista.atras, atras);
  }
}

// The report of a failed calculation as the window shows it, whole: the kind, the step, and the
// boxes to check with the values read from them, in the region's decimal mark; a screen reader
// hears the units in words.
void AyudasTest::informeEntero() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  Form1 form;
  form.show();
  QApplication::setActiveWindow(&form);
  QVERIFY(QTest::qWaitForWindowActive(&form));
  for (const auto& [nombre, texto] :
       {std::pair{"txtPerdMenores", "2"}, {"txtLong", "10"}, {"txtCaudal", "2,5"}}) {
    QTest::keyClicks(form.Buscar<QLineEdit>(nombre), texto);
  }
  QString titulo, texto, hablado;
  QStringList cortes;
  QTimer::singleShot(0, [&] {
    auto* mensaje = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (mensaje == nullptr)
      return;
    titulo = mensaje->windowTitle();
    texto = mensaje->text();
    if (auto* etiqueta = mensaje->findChild<QLabel*>("qt_msgbox_label")) {
      hablado = QAccessible::queryAccessibleInterface(etiqueta)->text(QAccessible::Name);
      cortes = CortesEnUnidades(etiqueta->text(), etiqueta->font());
    }
    mensaje->accept();
  });
  auto* calcular = form.Buscar<QPushButton>("cmdCalcular");
  calcular->setFocus();
  QTest::keyClick(calcular, Qt::Key_Space);

  QCOMPARE(titulo, "Error de cálculo");
  // However narrow its lines, no unit is broken nor parted from its figure.
  QVERIFY2(cortes.isEmpty(), qPrintable(cortes.join('\n')));
  // Read as written, but for the joiners that keep each unit whole.
  texto.remove(QChar(0x2060)).replace(QChar(0xa0), ' ');
  QCOMPARE(texto,
           "El diámetro es 0 mm: escriba el diámetro interior, mayor que 0. "
           "No se pudo calcular el tramo: División por cero al calcular la velocidad. Revise el "
           "caudal (2,5 l/s) y el diámetro (0 mm)");
  QCOMPARE(hablado,
           "El diámetro es 0 milímetros: escriba el diámetro interior, mayor que 0. "
           "No se pudo calcular el tramo: División por cero al calcular la velocidad. Revise el "
           "caudal (2,5 litros por segundo) y el diámetro (0 milímetros)");
}

// F1 opens the help beside the window, which stays in use; Escape closes it, and F1 opens it
// again.
void AyudasTest::ayudaConF1() {
  Ventana v;
  QTest::keyClick(v.Caja("txtCaudal"), Qt::Key_F1);
  auto* ayuda = v.form.findChild<QTextEdit*>("VentanaAyuda");
  QVERIFY(ayuda);
  QVERIFY(ayuda->isVisible());
  QVERIFY(ayuda->isWindow());
  QCOMPARE(ayuda->windowModality(), Qt::NonModal);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QCOMPARE(ayuda->windowTitle(), "Ayuda: cálculo de pérdidas en un tramo de tubería");
  // A text a screen reader goes into, line by line, with the arrow keys.
  QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(ayuda);
  QCOMPARE(accesible->text(QAccessible::Name), "Ayuda");
  QCOMPARE(accesible->role(), QAccessible::EditableText);
  QVERIFY(accesible->state().readOnly);
  QVERIFY(ayuda->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  // The text is the program's own, whatever the folder it runs from: the window's parts of it,
  // and none of what is written for the page alone (whose style sheet is not looked for).
  const QString texto = ayuda->toPlainText();
  for (const char* parte :
       {"Colebrook", "Rugosidad típica", "Agua a…", "Sumar accesorios…", "Tubo comercial…",
        "Elegir tubería…", "sin redondear", "F1", "Esta ayuda se cierra con Esc",
        "Alt+C pulsa CERRAR", "Intro en una caja no pulsa nada", "Alt+M y Alt+C van al material",
        "están en el menú de cada caja de resultados"}) {
    QVERIFY2(texto.contains(QString::fromUtf8(parte)), parte);
  }
  for (const char* parte :
       {"Volver a la calculadora", "pestaña", "La página no tiene botón CERRAR", "En la página web",
        "«Enlace»", "Tab recorre el material", "bajo la calculadora"}) {
    QVERIFY2(!texto.contains(QString::fromUtf8(parte)), parte);
  }
  QTRY_COMPARE(QApplication::focusWidget(), ayuda);

  QTest::keyClick(ayuda, Qt::Key_Escape);
  QVERIFY(!ayuda->isVisible());
  QTRY_VERIFY(v.form.isActiveWindow());
  QTest::keyClick(v.Caja("txtLong"), Qt::Key_F1);
  QVERIFY(ayuda->isVisible());
  QCOMPARE(v.form.findChildren<QTextEdit*>().size(), 1);
}

QTEST_MAIN(AyudasTest)
#include "ayudas_test.moc"
