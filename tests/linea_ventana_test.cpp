// "Línea de tramos" in the window: the table typed into by keys and computed as it is typed,
// Insert and Delete undone, a failed section said in its row with no dialog, the file kept and
// reopened, a damaged file refused with the line kept, a changed line never closed without
// asking, the sheet printed through a PDF printer and read back by poppler's tools, and the way
// in from the calculator.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include "linea/ArchivoLinea.h"
#include "linea/EnlaceLinea.h"
#include "tests/VentanaPrueba.h"
#include "window/linea/ModeloTramos.h"
#include "window/linea/VentanaLinea.h"

using tramo::ColumnaTramo;
using tramo::Linea;
using tramo::Magnitud;
using tramo::TramoLinea;
using tramo::VentanaLinea;

namespace {

TramoLinea Tramo(std::string nombre, std::string longitud, std::string diametro, std::string km,
                 std::string cota, std::string extraccion = "") {
  TramoLinea t;
  t.Nombre = std::move(nombre);
  t.Long = std::move(longitud);
  t.DiamComerc = std::move(diametro);
  t.CoefRugos = "1.5E-06";
  t.PerdMenores = std::move(km);
  t.CotaFinal = std::move(cota);
  t.Extraccion = std::move(extraccion);
  return t;
}

// The line worked by hand in docs/linea.md: a tank at 100 m; 500 m of 100 mm down to 60 m, where
// 2 l/s are drawn off; 300 m of 75 mm on the level; 200 m of 75 mm up to 70 m, where 3 l/s leave.
// Its pressures at the three points: 37,9, 35,91 and 24,53 m c.a.
Linea LineaTrabajada() {
  Linea linea;
  linea.Nombre = "Aldea";
  linea.Fuente = {tramo::TipoFuente::Deposito, "100", ""};
  linea.CaudalFinal = "3";
  linea.Tramos = {Tramo("Aducción", "500", "100", "2", "60", "2"),
                  Tramo("Ramal", "300", "75", "1", "60"), Tramo("Subida", "200", "75", "3", "70")};
  return linea;
}

// The window as a user finds it, with its dialogs answered by the test: which file, whether to
// save, and every message kept rather than shown.
struct Linea_ {
  VentanaLinea ventana{[] { return Linea(); }};
  QString archivo;  // what the file dialog answers
  QMessageBox::StandardButton respuesta = QMessageBox::Cancel;
  int preguntas = 0;
  QStringList avisos;
  QString pdf;

  Linea_() {
    VentanaLinea::Dialogos d;
    d.ElegirArchivo = [this](QWidget*, bool, const QString&) { return archivo; };
    d.PreguntarGuardar = [this](QWidget*, const QString&) {
      ++preguntas;
      return respuesta;
    };
    d.Avisar = [this](QWidget*, const QString&, const QString& mensaje) { avisos << mensaje; };
    d.ElegirImpresora = [this](QWidget*, QPrinter& impresora) {
      impresora.setOutputFormat(QPrinter::PdfFormat);
      impresora.setOutputFileName(pdf);
      return true;
    };
    ventana.PonerDialogos(std::move(d));
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QVERIFY(QTest::qWaitForWindowActive(&ventana));
  }

  tramo::ModeloTramos& Modelo() { return ventana.Modelo(); }
  QTableView& Tabla() { return ventana.Tabla(); }
  QString Celda(int fila, ColumnaTramo columna) {
    return Modelo().index(fila, int(columna)).data().toString();
  }
  // Into a cell by the keyboard: to it, then the keys, as a user types over it. The first key
  // opens the cell's editor, which takes the others.
  void Escribir(int fila, ColumnaTramo columna, const QString& texto) {
    Tabla().setFocus();
    Tabla().setCurrentIndex(Modelo().index(fila, int(columna)));
    Teclear(texto);
  }
  static void Teclear(const QString& texto) {
    for (const QChar letra : texto)
      QTest::keyClicks(QApplication::focusWidget(), QString(letra));
  }
  void Confirmar() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
  // The whole line, typed values and citations, as its file writes it.
  std::string Archivo() { return tramo::EscribirArchivoLinea(Modelo().LineaActual()); }
};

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

class LineaVentanaTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
  void tecleadaSeCalculaAlEscribir();
  void insertarYQuitarSeDeshacen();
  void tramoQueFallaEnSuFila();
  void archivoIdaYVuelta();
  void archivoDanadoRechazado_data();
  void archivoDanadoRechazado();
  void cerrarPreguntaAntes_data();
  void cerrarPreguntaAntes();
  void imprimir_data();
  void imprimir();
  void ayudaEnUnaCelda();
  void copiarYEnlace();
  void lectorDePantalla();
  void desdeLaCalculadora();
  void atajosSinRepetir();
};

// The worked line typed cell by cell with the keyboard (Tab to the next cell): every pressure as
// worked by hand, each shown before the Return that ends the cell.
void LineaVentanaTest::tecleadaSeCalculaAlEscribir() {
  Linea_ l;
  l.ventana.findChild<QLineEdit*>("cotaFuente")->setText("100");
  l.ventana.findChild<QLineEdit*>("caudalFinal")->setText("3");
  const Linea trabajada = LineaTrabajada();
  for (int fila = 0; fila < 3; ++fila) {
    if (fila > 0) {
      l.Tabla().setCurrentIndex(l.Modelo().index(fila - 1, 0));
      QTest::keyClick(&l.Tabla(), Qt::Key_Insert);
    }
    const TramoLinea& t = trabajada.Tramos[std::size_t(fila)];
    // The keyboard's test types ASCII alone: the name without its accent.
    l.Escribir(fila, ColumnaTramo::Nombre, QString::fromStdString(t.Nombre).replace("ó", "o"));
    for (const auto& [columna, texto] : {std::pair{ColumnaTramo::Long, t.Long},
                                         {ColumnaTramo::DiamComerc, t.DiamComerc},
                                         {ColumnaTramo::CoefRugos, std::string("1,5E-06")},
                                         {ColumnaTramo::PerdMenores, t.PerdMenores},
                                         {ColumnaTramo::Clase, std::string()},
                                         {ColumnaTramo::CotaFinal, t.CotaFinal},
                                         {ColumnaTramo::Extraccion, t.Extraccion}}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(l.Tabla().currentIndex().column(), int(columna));
      if (!texto.empty())
        Linea_::Teclear(QString::fromStdString(texto));
    }
    l.Confirmar();
  }
  QCOMPARE(l.Modelo().rowCount(), 3);
  QCOMPARE(l.Celda(0, ColumnaTramo::Presion), "37,9");
  QCOMPARE(l.Celda(1, ColumnaTramo::Presion), "35,91");
  QCOMPARE(l.Celda(2, ColumnaTramo::Presion), "24,53");
  QCOMPARE(l.Celda(0, ColumnaTramo::Caudal), "5");

  // A key into a cell, before Return: the line is computed with it already. 300 m more of the
  // last section leave less pressure at the end.
  l.Escribir(2, ColumnaTramo::Long, "500");
  QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);  // still typing
  QCOMPARE(l.Modelo().LineaActual().Tramos[2].Long, "500");
  const double antes = 24.53;
  QVERIFY2(QLocale().toDouble(l.Celda(2, ColumnaTramo::Presion)) < antes,
           qPrintable(l.Celda(2, ColumnaTramo::Presion)));
  l.Confirmar();
  // The whole text typed into a cell is undone at once.
  l.ventana.Pila().undo();
  QCOMPARE(l.Celda(2, ColumnaTramo::Long), "200");
  QCOMPARE(l.Celda(2, ColumnaTramo::Presion), "24,53");
}

// Insert adds a section after the current one, Delete takes the current one away; Ctrl+Z undoes
// each, Ctrl+Mayús+Z does it again, and the line is computed after each.
void LineaVentanaTest::insertarYQuitarSeDeshacen() {
  Linea_ l;
  l.Modelo().PonerLinea(LineaTrabajada());
  const std::string original = l.Archivo();
  l.Tabla().setFocus();
  l.Tabla().setCurrentIndex(l.Modelo().index(0, int(ColumnaTramo::Long)));
  QTest::keyClick(&l.Tabla(), Qt::Key_Insert);
  QCOMPARE(l.Modelo().rowCount(), 4);
  QCOMPARE(l.Tabla().currentIndex().row(), 1);
  QCOMPARE(l.Celda(1, ColumnaTramo::Long), "");
  QCOMPARE(l.Celda(2, ColumnaTramo::Nombre), "Ramal");
  // An empty section cannot be computed: it says so, and the points after it have no head.
  QVERIFY(!l.Celda(1, ColumnaTramo::Avisos).isEmpty());
  QCOMPARE(l.Celda(3, ColumnaTramo::Presion), "");

  l.Tabla().setCurrentIndex(l.Modelo().index(2, 0));
  QTest::keyClick(&l.Tabla(), Qt::Key_Delete);
  QCOMPARE(l.Modelo().rowCount(), 3);
  QCOMPARE(l.Celda(2, ColumnaTramo::Nombre), "Subida");

  QTest::keyClick(&l.Tabla(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(l.Celda(2, ColumnaTramo::Nombre), "Ramal");
  QTest::keyClick(&l.Tabla(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(l.Archivo(), original);
  QCOMPARE(l.Celda(2, ColumnaTramo::Presion), "24,53");
  QTest::keyClick(&l.Tabla(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(l.Modelo().rowCount(), 4);
  QCOMPARE(l.Celda(1, ColumnaTramo::Nombre), "");
}

// A bore of 0 in the second section: its row and the warnings say so, the first section keeps
// its figures, and nothing pops up while typing.
void LineaVentanaTest::tramoQueFallaEnSuFila() {
  Linea_ l;
  l.Modelo().PonerLinea(LineaTrabajada());
  l.Escribir(1, ColumnaTramo::DiamComerc, "0");
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  const QString aviso = l.Celda(1, ColumnaTramo::Avisos);
  QVERIFY2(aviso.startsWith("Tramo 2 (Ramal): ") && aviso.contains("División por cero"),
           qPrintable(aviso));
  QCOMPARE(l.Celda(1, ColumnaTramo::Veloc), "");
  QCOMPARE(l.Celda(0, ColumnaTramo::Presion), "37,9");
  // The same words, but for the joiners that keep each unit whole on its line.
  QVERIFY(l.ventana.findChild<QLabel*>("avisosLinea")
              ->text()
              .remove(QChar(0x2060))
              .replace(QChar(0xa0), ' ')
              .contains(aviso));
  l.Confirmar();
}

// Saved through a temporary file put in place, reopened as it was typed, and not changed since.
void LineaVentanaTest::archivoIdaYVuelta() {
  QTemporaryDir carpeta;
  Linea_ l;
  l.Modelo().PonerLinea(LineaTrabajada());
  l.Escribir(0, ColumnaTramo::Nombre, "Acometida");
  l.Confirmar();
  QVERIFY(l.ventana.Modificada());
  l.archivo = carpeta.filePath("aldea.linea.json");
  QTest::keyClick(&l.ventana, Qt::Key_S, Qt::ControlModifier);
  QVERIFY(!l.ventana.Modificada());
  QVERIFY2(l.avisos.isEmpty(), qPrintable(l.avisos.join('\n')));
  QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"aldea.linea.json"});

  Linea_ otra;
  QVERIFY(otra.ventana.AbrirArchivo(l.archivo));
  QCOMPARE(otra.Archivo(), l.Archivo());
  QCOMPARE(otra.Celda(0, ColumnaTramo::Nombre), "Acometida");
  QCOMPARE(otra.Celda(2, ColumnaTramo::Presion), "24,53");
  QCOMPARE(otra.ventana.findChild<QLineEdit*>("cotaFuente")->text(), "100");
  QVERIFY(!otra.ventana.Modificada());
  QVERIFY(otra.ventana.windowTitle().contains("Aldea"));
}

void LineaVentanaTest::archivoDanadoRechazado_data() {
  QTest::addColumn<QByteArray>("contenido");
  QTest::addColumn<QString>("dicho");
  QTest::newRow("cortado")
      << QByteArray(tramo::EscribirArchivoLinea(LineaTrabajada()).c_str()).left(200)
      << "roto.linea.json";
  QTest::newRow("de otro programa")
      << QByteArray("{\"type\": \"FeatureCollection\"}") << "roto.linea.json";
  QTest::newRow("vacío") << QByteArray() << "roto.linea.json";
}

// Refused with a message that names the file; the line on screen, its undo and its state of
// change stay as they were.
void LineaVentanaTest::archivoDanadoRechazado() {
  QFETCH(QByteArray, contenido);
  QFETCH(QString, dicho);
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("roto.linea.json");
  QFile archivo(ruta);
  QVERIFY(archivo.open(QIODevice::WriteOnly));
  archivo.write(contenido);
  archivo.close();

  Linea_ l;
  l.Modelo().PonerLinea(LineaTrabajada());
  l.Escribir(0, ColumnaTramo::Long, "7");
  l.Confirmar();
  const std::string antes = l.Archivo();
  const int deshacer = l.ventana.Pila().count();
  l.respuesta = QMessageBox::Discard;
  l.archivo = ruta;
  QTest::keyClick(&l.ventana, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(l.avisos.size(), 1);
  QVERIFY2(l.avisos[0].contains("«" + dicho + "»"), qPrintable(l.avisos[0]));
  QCOMPARE(l.Archivo(), antes);
  QCOMPARE(l.ventana.Pila().count(), deshacer);
  QVERIFY(l.ventana.Modificada());
  QCOMPARE(l.Celda(0, ColumnaTramo::Long), "7");
}

void LineaVentanaTest::cerrarPreguntaAntes_data() {
  QTest::addColumn<bool>("cambiada");
  QTest::addColumn<int>("respuesta");
  QTest::addColumn<bool>("cerrada");
  QTest::addColumn<bool>("guardada");
  QTest::newRow("sin cambios") << false << int(QMessageBox::Cancel) << true << false;
  QTest::newRow("Cancelar") << true << int(QMessageBox::Cancel) << false << false;
  QTest::newRow("Descartar") << true << int(QMessageBox::Discard) << true << false;
  QTest::newRow("Guardar") << true << int(QMessageBox::Save) << true << true;
}

// Closing a changed line asks first; Cancelar keeps it open, Guardar writes it before it goes.
void LineaVentanaTest::cerrarPreguntaAntes() {
  QFETCH(bool, cambiada);
  QFETCH(int, respuesta);
  QFETCH(bool, cerrada);
  QFETCH(bool, guardada);
  QTemporaryDir carpeta;
  Linea_ l;
  l.Modelo().PonerLinea(LineaTrabajada());
  l.archivo = carpeta.filePath("cerrar.linea.json");
  QVERIFY(l.ventana.GuardarComo());
  if (cambiada) {
    l.Escribir(1, ColumnaTramo::CotaFinal, "55");
    l.Confirmar();
  }
  l.respuesta = QMessageBox::StandardButton(respuesta);
  QCOMPARE(l.ventana.close(), cerrada);
  QCOMPARE(l.preguntas, cambiada ? 1 : 0);
  QCOMPARE(l.ventana.isVisible(), !cerrada);
  QFile archivo(l.archivo);
  QVERIFY(archivo.open(QIODevice::ReadOnly));
  const tramo::LecturaLinea leida = tramo::LeerArchivoLinea(archivo.readAll().toStdString(), "x");
  QVERIFY(leida.Leido());
  QCOMPARE(leida.Leida->Tramos[1].CotaFinal, guardada ? "55" : "60");
}

void LineaVentanaTest::imprimir_data() {
  QTest::addColumn<int>("tramos");
  QTest::addColumn<int>("hojas");
  QTest::addColumn<QString>("imagen");
  QTest::newRow("una docena, una hoja") << 12 << 1 << "linea-impresa";
  QTest::newRow("trece, dos hojas") << 13 << 2 << "linea-impresa-13";
}

// Ctrl+P with a PDF printer for the dialog: A4, a dozen sections on one sheet, more on the next
// with the heading and the table's header again; every section's name and pressure, the totals
// and the warnings on the paper.
void LineaVentanaTest::imprimir() {
  QFETCH(int, tramos);
  QFETCH(int, hojas);
  QFETCH(QString, imagen);
  QTemporaryDir carpeta;
  Linea linea = LineaTrabajada();
  linea.Tramos.clear();
  for (int i = 0; i < tramos; ++i) {
    linea.Tramos.push_back(
        Tramo("T" + std::to_string(i + 1) + "x", "100", "100", "1", std::to_string(90 - 5 * i)));
  }
  linea.Limites.PresionMinima = "30";
  Linea_ l;
  l.Modelo().PonerLinea(linea);
  l.pdf = carpeta.filePath("linea.pdf");
  QTest::keyClick(&l.ventana, Qt::Key_P, Qt::ControlModifier);
  QVERIFY(l.avisos.isEmpty());
  const QString info = Poppler("pdfinfo", {l.pdf});
  if (info.isEmpty())
    QSKIP("pdfinfo and pdftotext are not installed (Debian: poppler-utils)");
  QVERIFY2(info.contains(QRegularExpression(QString("Pages: +%1\n").arg(hojas))), qPrintable(info));
  QVERIFY2(info.contains(QRegularExpression("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts")),
           qPrintable(info));
  // The text as poppler reads it, with its ligatures ("ﬁ") as letters.
  const QString impreso =
      Poppler("pdftotext", {l.pdf, "-"}).normalized(QString::NormalizationForm_KC);
  for (int i = 0; i < tramos; ++i) {
    const QString nombre = QString("%1 T%1x").arg(i + 1);
    QVERIFY2(impreso.contains(nombre), qPrintable(nombre + "\n" + impreso));
    const QString presion = l.Celda(i, ColumnaTramo::Presion);
    QVERIFY(!presion.isEmpty());
    QVERIFY2(impreso.contains(presion), qPrintable(presion));
  }
  const tramo::CalculoLinea& calculo = l.ventana.Calculo();
  QVERIFY(!calculo.Avisos.empty());
  for (const std::string& frase :
       {calculo.Totales.PresionFinalFrase.Texto, calculo.Totales.PresionMasBajaFrase.Texto,
        calculo.Avisos.front().Mensaje.Texto, calculo.Avisos.back().Mensaje.Texto}) {
    const QString buscada = QString::fromStdString(frase).simplified();
    QVERIFY2(impreso.simplified().contains(buscada), qPrintable(buscada + "\n" + impreso));
  }
  if (hojas > 1) {
    const QString segunda = Poppler("pdftotext", {"-f", "2", "-l", "2", l.pdf, "-"})
                                .normalized(QString::NormalizationForm_KC);
    QVERIFY2(segunda.contains("Línea de tramos: Aldea (continúa)"), qPrintable(segunda));
    QVERIFY2(segunda.contains("Carga") && segunda.contains("HT"), qPrintable(segunda));
    QVERIFY2(segunda.contains("13 T13x"), qPrintable(segunda));
  }
  // For a person to look at.
  const QString png = QDir(QStringLiteral(PERDIDAS_CONSTRUCCION)).filePath(imagen);
  Poppler("pdftoppm", {"-png", "-r", "90", "-f", "1", "-singlefile", l.pdf, png});
}

// The roughness menu on a ks cell, by the Menu key: the value chosen goes into the cell with its
// table, as one edit that Ctrl+Z undoes.
void LineaVentanaTest::ayudaEnUnaCelda() {
  Linea_ l;
  l.Modelo().PonerLinea(LineaTrabajada());
  l.Tabla().setFocus();
  l.Tabla().setCurrentIndex(l.Modelo().index(1, int(ColumnaTramo::CoefRugos)));
  QStringList entradas;
  QTimer::singleShot(0, [&entradas] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QMenu* tabla = nullptr;
    for (QAction* accion : menu ? menu->actions() : QList<QAction*>()) {
      entradas << accion->text();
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
  const QRect celda = l.Tabla().visualRect(l.Tabla().currentIndex());
  QContextMenuEvent tecla(QContextMenuEvent::Keyboard, celda.center(),
                          l.Tabla().viewport()->mapToGlobal(celda.center()));
  QApplication::sendEvent(l.Tabla().viewport(), &tecla);
  // The table's own commands first, then the column's helps.
  QVERIFY2(entradas.join('|').contains("Añadir un tramo"), qPrintable(entradas.join(" | ")));
  QCOMPARE(l.Celda(1, ColumnaTramo::CoefRugos), "4,6E-05");
  QVERIFY(l.Modelo().LineaActual().Tramos[1].RugosidadDeTabla.has_value());
  QTRY_COMPARE(QApplication::focusWidget(), &l.Tabla());
  QTest::keyClick(&l.Tabla(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(l.Celda(1, ColumnaTramo::CoefRugos), "1.5E-06");
  QVERIFY(!l.Modelo().LineaActual().Tramos[1].RugosidadDeTabla.has_value());
}

// Copiar la línea: the record's text and its table for a spreadsheet; the link carries the line
// as typed.
void LineaVentanaTest::copiarYEnlace() {
  Linea_ l;
  l.Modelo().PonerLinea(LineaTrabajada());
  QTest::keyClick(&l.ventana, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QMimeData* copiado = QApplication::clipboard()->mimeData();
  QVERIFY(copiado->text().contains("Subida"));
  QVERIFY(copiado->text().contains("24,53"));
  QVERIFY(copiado->html().contains("<table"));
  QTest::keyClick(&l.ventana, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  const QString enlace = QApplication::clipboard()->text();
  QVERIFY2(enlace.startsWith("#linea="), qPrintable(enlace));
  const tramo::LecturaLinea leida = tramo::LeerFragmentoEnlaceLinea(enlace.mid(1).toStdString());
  QVERIFY2(leida.Leido(), leida.Mensaje.c_str());
  QCOMPARE(tramo::EscribirArchivoLinea(*leida.Leida), l.Archivo());
}

// The table is a table to a screen reader; every row heard with its section and its pressure;
// the drawing named with the lowest pressure and where.
void LineaVentanaTest::lectorDePantalla() {
  Linea_ l;
  l.Modelo().PonerLinea(LineaTrabajada());
  QAccessibleInterface* tabla = QAccessible::queryAccessibleInterface(&l.Tabla());
  QVERIFY(tabla != nullptr);
  QCOMPARE(tabla->role(), QAccessible::Table);
  QVERIFY(tabla->tableInterface() != nullptr);
  QCOMPARE(tabla->tableInterface()->rowCount(), 3);
  const QString fila = l.Modelo().headerData(2, Qt::Vertical, Qt::AccessibleTextRole).toString();
  QCOMPARE(fila, "Tramo 3 (Subida), presión final 24,53 metros de columna de agua");
  QAccessibleInterface* celda = tabla->tableInterface()->cellAt(2, int(ColumnaTramo::Long));
  QVERIFY(celda != nullptr);
  QCOMPARE(celda->text(QAccessible::Name), "200");
  QVERIFY(celda->text(QAccessible::Description).startsWith("Tramo 3 (Subida)"));
  const auto* dibujo = l.ventana.findChild<QWidget*>("dibujoLinea");
  QVERIFY2(dibujo->accessibleName().contains(
               "Presión más baja: 24,53 m c.a. (240,58 kPa), en el punto 3"),
           qPrintable(dibujo->accessibleName()));
}

// Ctrl+L in the calculator opens the line; "Empezar con este tramo" takes its boxes' data.
void LineaVentanaTest::desdeLaCalculadora() {
  VentanaEjemplo v;
  QTest::keyClick(v.Caja("txtLong"), Qt::Key_L, Qt::ControlModifier);
  auto* ventana = static_cast<VentanaLinea*>(v.form.findChild<QMainWindow*>("VentanaLinea"));
  QVERIFY(ventana != nullptr);
  QVERIFY(ventana->isVisible());
  ventana->EmpezarConTramo();
  const Linea& linea = ventana->Modelo().LineaActual();
  QCOMPARE(linea.Tramos.size(), std::size_t(1));
  QCOMPARE(linea.Tramos[0].Long, "10");
  QCOMPARE(linea.Tramos[0].DiamComerc, "25");
  QCOMPARE(linea.Tramos[0].PerdMenores, "2");
  QCOMPARE(linea.CaudalFinal, "1");
  // The same section as CALCULAR computes it in the boxes.
  QTest::mouseClick(v.form.Buscar<QPushButton>("cmdCalcular"), Qt::LeftButton);
  QVERIFY(!v.Caja("TXT_PerdTotal")->text().isEmpty());
  QCOMPARE(
      QString::fromStdString(ventana->Calculo().Tramos[0].Calculo.Mostrados[Magnitud::PerdTotal]),
      v.Caja("TXT_PerdTotal")->text());
  ventana->close();
}

// Each Alt+letter reaches one control: the menu bar's, the buttons' and the captions' letters
// differ, with either kind of source (its caption changes with it). Two alike, Qt only moves
// between them, and with a menu's letter it opens the menu instead of pressing the button.
void LineaVentanaTest::atajosSinRepetir() {
  Linea_ l;
  auto* origen = l.ventana.findChild<QComboBox*>("tipoFuente");
  QVERIFY(origen != nullptr);
  for (int tipo = 0; tipo < origen->count(); ++tipo) {
    origen->setCurrentIndex(tipo);
    QMap<QKeySequence, QString> vistas;
    const auto anotar = [&](const QString& texto) {
      const QKeySequence atajo = QKeySequence::mnemonic(texto);
      if (atajo.isEmpty())
        return;
      QVERIFY2(!vistas.contains(atajo), qPrintable(atajo.toString() + ": «" + vistas.value(atajo) +
                                                   "» and «" + texto + "»"));
      vistas.insert(atajo, texto);
    };
    for (QAction* menu : l.ventana.menuBar()->actions())
      anotar(menu->text());
    for (auto* boton : l.ventana.findChildren<QAbstractButton*>())
      if (boton->isVisibleTo(&l.ventana))
        anotar(boton->text());
    for (auto* rotulo : l.ventana.findChildren<QLabel*>())
      if (rotulo->buddy() != nullptr && rotulo->isVisibleTo(&l.ventana))
        anotar(rotulo->text());
    QVERIFY(vistas.size() > 8);
  }
}

QTEST_MAIN(LineaVentanaTest)
#include "linea_ventana_test.moc"
