#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "tests/VentanaPrueba.h"
#include "window/Fuentes.h"
#include "window/LugarVentana.h"

// Where the window opens on screens of every size and scale: at its design place, 242, 210
// pixels (3630, 3150 twips) from the screen's corner, when it fits there whole, else centred.
class LugarVentanaTest : public QObject {
  Q_OBJECT

 private slots:
  void lugar_data();
  void lugar();
};

void LugarVentanaTest::lugar_data() {
  QTest::addColumn<QRect>("pantalla");
  QTest::addColumn<QRect>("disponible");
  QTest::addColumn<QSize>("conMarco");
  QTest::addColumn<QPoint>("esperado");

  // 609 × 342 with a 4-pixel border and a 32-pixel title bar. Scaled screens measure in
  // device-independent pixels: 1280 × 800 is 853 × 533 at 1.5 and 640 × 400 at 2.
  const QSize ventana(617, 378);
  // clang-format off
  QTest::newRow("1024x768")                << QRect(0, 0, 1024, 768)   << QRect(0, 0, 1024, 768)   << ventana << QPoint(242, 210);
  QTest::newRow("panel arriba")            << QRect(0, 0, 1024, 768)   << QRect(0, 28, 1024, 740)  << ventana << QPoint(242, 210);
  QTest::newRow("justo cabe")              << QRect(0, 0, 859, 588)    << QRect(0, 0, 859, 588)    << ventana << QPoint(242, 210);
  QTest::newRow("un pixel menos de alto")  << QRect(0, 0, 859, 587)    << QRect(0, 0, 859, 587)    << ventana << QPoint(121, 104);
  QTest::newRow("un pixel menos de ancho") << QRect(0, 0, 858, 588)    << QRect(0, 0, 858, 588)    << ventana << QPoint(120, 105);
  QTest::newRow("segunda pantalla")        << QRect(1920, 0, 1024, 768) << QRect(1920, 0, 1024, 768) << ventana << QPoint(2162, 210);
  QTest::newRow("1280x800 a 1,5")          << QRect(0, 0, 853, 533)    << QRect(0, 0, 853, 533)    << ventana << QPoint(118, 77);
  QTest::newRow("1280x800 a 2")            << QRect(0, 0, 640, 400)    << QRect(0, 0, 640, 400)    << ventana << QPoint(11, 11);
  QTest::newRow("panel a la izquierda")    << QRect(0, 0, 853, 533)    << QRect(48, 0, 805, 533)   << ventana << QPoint(142, 77);
  QTest::newRow("1024x768 a 2")            << QRect(0, 0, 512, 384)    << QRect(0, 0, 512, 384)    << ventana << QPoint(0, 3);
  QTest::newRow("menor que la ventana")    << QRect(0, 0, 400, 300)    << QRect(0, 24, 400, 276)   << ventana << QPoint(0, 24);
  // clang-format on
}

void LugarVentanaTest::lugar() {
  QFETCH(QRect, pantalla);
  QFETCH(QRect, disponible);
  QFETCH(QSize, conMarco);
  QFETCH(QPoint, esperado);

  const QPoint lugar = tramo::LugarVentana(conMarco, pantalla, disponible);
  QCOMPARE(lugar, esperado);
  // Whenever the window can fit, it does.
  if (conMarco.width() <= disponible.width() && conMarco.height() <= disponible.height())
    QVERIFY(disponible.contains(QRect(lugar, conMarco)));
}

// The windows themselves on the smallest screen the calculator is made for, 1280 × 800 at 200 %:
// each lies whole in it, frame included, so that its buttons are within reach.
class VentanasEnPantallaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tramo::RegistrarSustitutosFuentes(); }
  void cabe_data();
  void cabe();
};

void VentanasEnPantallaTest::cabe_data() {
  QTest::addColumn<QString>("caja");
  QTest::addColumn<QString>("entrada");  // in the box's menu; empty for F1's help
  QTest::newRow("la ventana") << ""
                              << "";
  QTest::newRow("Sumar accesorios") << "txtPerdMenores"
                                    << "Sumar accesorios";
  QTest::newRow("Tubo comercial") << "txtDiamComerc"
                                  << "Tubo comercial";
  QTest::newRow("Elegir tubería") << "txtDiamComerc"
                                  << "Elegir tubería";
  QTest::newRow("Ayuda") << "txtCaudal"
                         << "";
}

void VentanasEnPantallaTest::cabe() {
  QFETCH(QString, caja);
  QFETCH(QString, entrada);
  VentanaEjemplo v;
  const QRect disponible = v.form.screen()->availableGeometry();
  QCOMPARE(disponible.size(), QSize(640, 400));
  QSize tamano;
  if (caja.isEmpty()) {
    tamano = v.form.size();
  } else if (entrada.isEmpty()) {
    QTest::keyClick(v.Caja(caja), Qt::Key_F1);
    auto* ayuda = v.form.findChild<QTextEdit*>("VentanaAyuda");
    QVERIFY(ayuda && ayuda->isVisible());
    tamano = ayuda->size();
  } else {
    AlAbrirseDialogo([&](QDialog* dialogo) {
      tamano = dialogo->size();
      dialogo->reject();
    });
    AbrirMenu(v.Caja(caja), "Menú");
    QVERIFY(ElegirConTeclas(entrada));
  }
  const QSize conMarco = tamano.grownBy(tramo::MarcoUsual);
  QVERIFY2(
      conMarco.width() <= disponible.width() && conMarco.height() <= disponible.height(),
      qPrintable(QString("%1 × %2 with its frame").arg(conMarco.width()).arg(conMarco.height())));
}

int main(int argc, char** argv) {
  LugarVentanaTest lugar;
  int fallos = QTest::qExec(&lugar, argc, argv);

  // The offscreen platform's one screen, 640 × 400 device-independent pixels.
  // Named by a path relative to the working folder: the platform's name takes its arguments
  // after colons, which a Windows path's drive letter would split.
  QTemporaryDir carpeta("pantalla-XXXXXX");
  const QString configuracion = QDir::current().relativeFilePath(carpeta.filePath("pantalla.json"));
  QFile archivo(configuracion);
  if (!carpeta.isValid() || !archivo.open(QIODevice::WriteOnly))
    return 1;
  archivo.write(R"({"screens": [{"name": "1280x800 a 2", "x": 0, "y": 0, "width": 640,)"
                R"( "height": 400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
  archivo.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuracion.toLocal8Bit());
  QApplication aplicacion(argc, argv);
  VentanasEnPantallaTest ventanas;
  fallos += QTest::qExec(&ventanas, argc, argv);
  return fallos;
}
#include "lugar_ventana_test.moc"
