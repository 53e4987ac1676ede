// Copiar el cálculo and Imprimir el cálculo in the window: the keys anywhere in it, the menus,
// what reaches the clipboard and a screen reader, the table a value came from, and the sheet
// printed through a PDF printer, read back by poppler's tools.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/VentanaPrueba.h"
#include "window/Fuentes.h"
#include "window/registro/ImprimirRegistro.h"

namespace {

QStringList Entradas(const QMenu* menu) {
  QStringList entradas;
  for (const QAction* accion : menu->actions()) {
    entradas << (accion->isSeparator() ? "-" : accion->text());
  }
  return entradas;
}

// The entries of the menu that `evento` opens on `control`.
QStringList MenuDe(QWidget* control, QContextMenuEvent::Reason razon) {
  QStringList entradas;
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      entradas = Entradas(menu);
      menu->close();
    }
  });
  QContextMenuEvent evento(razon, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(control, &evento);
  // A box's menu pops up without waiting; the window's runs until closed.
  if (!QTest::qWaitFor([&] { return !entradas.isEmpty(); }, 2000))
    return {};
  return entradas;
}

// A text without its blanks, so that lines wrapped in a cell read as one, and with the "ﬁ"
// ligature the PDF's text holds as the two letters.
QString SinBlancos(const QString& texto) {
  return texto.normalized(QString::NormalizationForm_KC).remove(QRegularExpression("\\s"));
}

// What a poppler tool prints for the PDF; empty, with the test skipped, where it is missing.
QString Poppler(const QString& herramienta, const QStringList& argumentos) {
  if (QStandardPaths::findExecutable(herramienta).isEmpty())
    return {};
  QProcess proceso;
  proceso.start(herramienta, argumentos);
  if (!proceso.waitForFinished(30000) || proceso.exitCode() != 0)
    return "(" + herramienta + " failed)";
  return QString::fromUtf8(proceso.readAllStandardOutput());
}

}  // namespace

class RegistroVentanaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tramo::RegistrarSustitutosFuentes(); }
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void copiarConTeclas_data();
  void copiarConTeclas();
  void ctrlCSigueSiendoDeLaCaja();
  void menus_data();
  void menus();
  void valorDeTabla();
  void imprimirUnaHoja_data();
  void imprimirUnaHoja();
  void impresoraQueNoAcepta();
};

void RegistroVentanaTest::copiarConTeclas_data() {
  QTest::addColumn<QLocale>("region");
  QTest::addColumn<QString>("foco");
  QTest::addColumn<QString>("total");
  const QLocale c = QLocale::c(), es(QLocale::Spanish, QLocale::Spain);
  QTest::newRow("en una caja de datos") << c << "txtViscCinem"
                                        << "Pérdida total HT [m]: 2.2 m\n";
  QTest::newRow("en un resultado, es") << es << "TXT_PerdTotal"
                                       << "Pérdida total HT [m]: 2,2 m\n";
  QTest::newRow("en CALCULAR") << c << "cmdCalcular"
                               << "Pérdida total HT [m]: 2.2 m\n";
}

// Ctrl+Shift+C wherever the focus is: the record as text and as HTML on the clipboard, with
// the worked example's data and results in the region's mark, and a screen reader told.
void RegistroVentanaTest::copiarConTeclas() {
  QFETCH(QLocale, region);
  QFETCH(QString, foco);
  QFETCH(QString, total);
  QLocale::setDefault(region);
  VentanaEjemplo v;
  QGuiApplication::clipboard()->clear();

  auto* control = v.form.Buscar(qPrintable(foco));
  control->setFocus();
  QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

  const QMimeData* copiado = QGuiApplication::clipboard()->mimeData();
  QVERIFY(copiado != nullptr);
  const QString texto = copiado->text();
  QVERIFY2(texto.startsWith("CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA\nFecha y hora: "),
           qPrintable(texto));
  QVERIFY(texto.contains("\nPrograma: Pérdidas en un tramo de tubería " PERDIDAS_VERSION "\n"));
  QVERIFY2(texto.contains("\nD: Diámetro [mm]: «25» → 25 mm\n"), qPrintable(texto));
  QVERIFY2(texto.contains("\n" + total), qPrintable(texto));
  QCOMPARE(texto.section('\n', 3),
           QString::fromStdString(v.form.Registro().Texto).section('\n', 3));
  QVERIFY(copiado->hasHtml());
  const QString html = copiado->html();
  QVERIFY(html.contains("<meta charset=\"utf-8\">"));
  QVERIFY(html.contains("<td>«25»</td><td>25 mm</td>"));
  QCOMPARE(v.Anunciado(), "Cálculo copiado al portapapeles");
  // Nothing changed in the window.
  QCOMPARE(QApplication::focusWidget(), control);
}

// In a box with a selection, Ctrl+C copies that selection, not the calculation.
void RegistroVentanaTest::ctrlCSigueSiendoDeLaCaja() {
  VentanaEjemplo v;
  QLineEdit* caja = v.Caja("txtViscCinem");
  caja->setFocus();
  caja->setSelection(0, 5);
  QTest::keyClick(caja, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), "1.007");
}

void RegistroVentanaTest::menus_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QStringList>("final");  // the menu's last entries
  const QStringList registro{"Copiar el cálculo", "Imprimir el cálculo…"};
  // The background's menu also opens the line of sections.
  const QStringList fondo = registro + QStringList{"Línea de tramos…"};
  QTest::newRow("Form1") << "Form1" << fondo;
  QTest::newRow("un rótulo") << "Label2(4)" << fondo;
  QTest::newRow("CALCULAR") << "cmdCalcular" << fondo;
  for (const char* resultado :
       {"TXT_PerdFricc", "TXT_PerdMenores", "TXT_PerdTotal", "TXT_Veloc", "TXT_AreaTubo"}) {
    QTest::newRow(resultado) << resultado << QStringList{"-"} + registro;
  }
}

// The background's menu and the result boxes' menus, from the mouse and the keyboard; each
// entry shows its key.
void RegistroVentanaTest::menus() {
  QFETCH(QString, control);
  QFETCH(QStringList, final);
  VentanaEjemplo v;
  QWidget* donde = control == "Form1" ? &v.form : v.form.Buscar(qPrintable(control));
  QVERIFY(donde != nullptr);
  for (const auto razon : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
    QStringList entradas = MenuDe(donde, razon);
    QVERIFY2(entradas.size() >= final.size(), qPrintable(entradas.join(" | ")));
    QCOMPARE(entradas.mid(entradas.size() - final.size()), final);
  }
  const auto* copiar = v.form.findChild<QAction*>("copiarCalculo");
  QCOMPARE(copiar->shortcut(), QKeySequence("Ctrl+Shift+C"));
  QCOMPARE(v.form.findChild<QAction*>("imprimirCalculo")->shortcut(), QKeySequence("Ctrl+P"));
  QCOMPARE(v.form.findChild<QAction*>("lineaTramos")->shortcut(), QKeySequence("Ctrl+L"));
}

// A value chosen from a help names its table in the record while the box holds it; typed over
// or undone, it no longer does.
void RegistroVentanaTest::valorDeTabla() {
  VentanaEjemplo v;
  QLineEdit* rugosidad = v.Caja("txtCoefRugos");
  rugosidad->setFocus();
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The roughness menu holds one submenu a source; White's table is the first.
    QMenu* tabla = nullptr;
    for (QAction* accion : menu ? menu->actions() : QList<QAction*>()) {
      if (accion->text() == "Rugosidad típica")
        tabla = accion->menu();
    }
    for (QAction* accion : tabla ? tabla->actions() : QList<QAction*>()) {
      if (accion->text().startsWith("White"))
        tabla = accion->menu();
    }
    for (QAction* accion : tabla ? tabla->actions() : QList<QAction*>()) {
      if (accion->text().startsWith("Acero comercial, nuevo:"))
        accion->trigger();
    }
    if (menu)
      menu->close();
  });
  QTest::keyClick(rugosidad, Qt::Key_Menu);
  QTRY_COMPARE(rugosidad->text(), "4.6E-05");

  const QString linea =
      "\nCoef. Rugosidad ks [m]: «4.6E-05» → 4.6E-05 m\n  Acero comercial, nuevo: F. M. White, "
      "Fluid Mechanics, 7.ª ed. (McGraw-Hill, 2011), tabla 6.1";
  QVERIFY2(QString::fromStdString(v.form.Registro().Texto).contains(linea),
           v.form.Registro().Texto.c_str());
  QTest::keyClick(rugosidad, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(rugosidad->text(), "1.5E-06");
  QVERIFY(!QString::fromStdString(v.form.Registro().Texto).contains("F. M. White"));
  // Redone, the box holds the table's value again.
  QTest::keyClick(rugosidad, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(rugosidad->text(), "4.6E-05");
  QVERIFY(QString::fromStdString(v.form.Registro().Texto).contains(linea));
  QTest::keyClick(rugosidad, Qt::Key_End);
  QTest::keyClick(rugosidad, Qt::Key_0);
  QVERIFY(!QString::fromStdString(v.form.Registro().Texto).contains("F. M. White"));
}

void RegistroVentanaTest::imprimirUnaHoja_data() {
  QTest::addColumn<QString>("longitud");  // what the length box holds
  QTest::addColumn<bool>("elegir");       // the diameter chosen with "Elegir tubería…"
  QTest::addColumn<QString>("imagen");    // the page as a PNG, in the build folder
  QTest::newRow("el ejemplo") << "10" << false << "registro-impreso";
  // A pasted text of thousands of characters still prints on one sheet, shrunk.
  QTest::newRow("un texto larguísimo")
      << QString("10").append(QString(3000, 'x')) << false << "registro-impreso-largo";
  // Without limits the dialog offers the smallest PVC-U PN 10, DN 32, wall 1.6 mm.
  QTest::newRow("con Elegir tubería") << "10" << true << "registro-impreso-eleccion";
}

// Ctrl+P, with the print dialog answered by a PDF printer: one A4 page, on which pdftotext
// finds every part of every line of the record. A bore from "Elegir tubería…" is named in the
// text, the HTML and the sheet alike, until it is typed over.
void RegistroVentanaTest::imprimirUnaHoja() {
  QFETCH(QString, longitud);
  QFETCH(bool, elegir);
  QFETCH(QString, imagen);
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  VentanaEjemplo v;
  v.Caja("txtLong")->setText(longitud);
  const QString cita =
      "PVC-U, DN 32, PN 10, pared 1,6 mm, diámetro interior medio: UNE-EN ISO 1452-2:2010 (EN "
      "ISO 1452-2:2009)";
  if (elegir) {
    AlAbrirseDialogo(
        [](QDialog*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    AbrirMenu(v.Caja("txtDiamComerc"), "Menú");
    QVERIFY(ElegirConTeclas("Elegir tubería"));
    QCOMPARE(v.Caja("txtDiamComerc")->text(), "28,55");
    // The keyboard back in the window, for its Ctrl+P.
    QTRY_COMPARE(QApplication::focusWidget(), v.Caja("txtDiamComerc"));
    const tramo::RegistroCalculo registro = v.form.Registro();
    QVERIFY2(QString::fromStdString(registro.Texto)
                 .contains("\nD: Diámetro [mm]: «28,55» → 28,55 mm\n  " + cita + "\n"),
             registro.Texto.c_str());
    QVERIFY(QString::fromStdString(registro.Html).contains("<td colspan=\"2\">" + cita + "</td>"));
  }
  QTemporaryDir carpeta;
  const QString pdf = carpeta.filePath("calculo.pdf");
  int dialogos = 0;
  v.form.PonerElegirImpresora([&](QWidget*, QPrinter& impresora) {
    ++dialogos;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    return true;
  });
  v.Caja("txtCaudal")->setFocus();
  QTest::keyClick(v.Caja("txtCaudal"), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(dialogos, 1);
  QVERIFY(QFile::exists(pdf));
  QCOMPARE(QApplication::focusWidget(), v.Caja("txtCaudal"));

  const QString info = Poppler("pdfinfo", {pdf});
  if (info.isEmpty())
    QSKIP("pdfinfo and pdftotext are not installed (Debian: poppler-utils)");
  QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
  QVERIFY2(info.contains(
               QRegularExpression("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
           qPrintable(info));
  const QString impreso = SinBlancos(Poppler("pdftotext", {pdf, "-"}));
  // Each line of the record in the parts its cells hold; a cell may wrap.
  // The clock has gone on since: the date's line is not compared.
  for (const QString& linea : QString::fromStdString(v.form.Registro().Texto).split('\n')) {
    if (linea.startsWith("Fecha y hora: "))
      continue;
    for (const QString& parte : linea.split(QRegularExpression(": | → |«|»"))) {
      const QString buscada = SinBlancos(parte);
      if (!buscada.isEmpty() && !buscada.contains("xxxxxxxxxx"))
        QVERIFY2(impreso.contains(buscada), qPrintable(parte + "\n" + impreso));
    }
  }
  // For a person to look at, beside the window's screenshot.
  const QString png = QDir(QStringLiteral(PERDIDAS_CONSTRUCCION)).filePath(imagen);
  Poppler("pdftoppm", {"-png", "-r", "90", "-singlefile", pdf, png});
  if (elegir) {
    QTest::keyClick(v.Caja("txtDiamComerc"), Qt::Key_End);
    QTest::keyClick(v.Caja("txtDiamComerc"), Qt::Key_0);
    QVERIFY(!QString::fromStdString(v.form.Registro().Texto).contains("UNE-EN ISO 1452-2"));
  }
}

// A printer that cannot be written to: no sheet, and ImprimirRegistro says so.
void RegistroVentanaTest::impresoraQueNoAcepta() {
  VentanaEjemplo v;
  QPrinter impresora;
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName("/no/existe/calculo.pdf");
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
  QVERIFY(!tramo::ImprimirRegistro(impresora, v.form.Registro()));
}

QTEST_MAIN(RegistroVentanaTest)
#include "registro_ventana_test.moc"
