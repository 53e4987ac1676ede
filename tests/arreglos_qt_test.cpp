#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "window/Fuentes.h"
#include "window/marcas/TextoCortado.h"

// What the window works around in Qt, checked on the Qt it is built with, on plain widgets
// that carry none of the window's own answers. Each test passes while Qt still behaves so, and
// fails the day it no longer does: its message names the code that can then go, or must change.
class ArreglosQtTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tramo::RegistrarSustitutosFuentes(); }

  void corridaDeAtributosVacia();
  void rotuloSoloEntreHermanos();
  void sinEventoDeAnuncio();
  void ventanaLlanaSinRolDeVentana();
  void introNoPulsaElBotonConFoco();
  void areaDeTextoComoQLineEdit();
};

// Qt's own interface of a line edit answers the run of text attributes at an offset with an
// empty run, which Orca takes for the end of the line it speaks.
void ArreglosQtTest::corridaDeAtributosVacia() {
  QLineEdit caja("2,2");
  QAccessibleTextInterface* texto = QAccessible::queryAccessibleInterface(&caja)->textInterface();
  QVERIFY(texto);
  int inicio = -1, fin = -1;
  texto->attributes(1, &inicio, &fin);
  QVERIFY2(inicio == fin,
           "Qt's own interface now gives a run of text around the offset: "
           "CajaAccesible::attributes (window/accesible/CajaAccesible.h) may go");
}

// Qt looks for the caption of a box among the box's siblings only: a caption in the window
// does not label a box inside a frame.
void ArreglosQtTest::rotuloSoloEntreHermanos() {
  QWidget ventana;
  auto* marco = new QFrame(&ventana);
  auto* caja = new QLineEdit(marco);
  auto* rotulo = new QLabel("Longitud", &ventana);
  rotulo->setBuddy(caja);
  const auto relaciones =
      QAccessible::queryAccessibleInterface(caja)->relations(QAccessible::Label);
  QVERIFY2(relaciones.isEmpty(),
           "Qt now finds the caption of a box outside the box's parent: "
           "CajaAccesible::relations (window/accesible/CajaAccesible.h) may go");
}

// Qt 6.8 brought an event that asks a screen reader to say a text; before it, the window's
// notification object does so.
void ArreglosQtTest::sinEventoDeAnuncio() {
#if __has_include(<QAccessibleAnnouncementEvent>)
  QFAIL(
      "Qt has QAccessibleAnnouncementEvent: Anuncio (window/accesible/Anuncio.h) may give way "
      "to it");
#endif
}

// Qt gives a plain top-level widget the role of a bare client area, not a window's.
void ArreglosQtTest::ventanaLlanaSinRolDeVentana() {
  QWidget ventana;
  ventana.setWindowTitle("CALCULO");
  QVERIFY2(QAccessible::queryAccessibleInterface(&ventana)->role() == QAccessible::Client,
           "Qt now exposes a top-level widget as something else than a client area: "
           "Form1's own Window role (window/accesible/Form1Accesible.cpp) may go");
}

// Outside a dialog, Qt's push button with the focus ignores Enter.
void ArreglosQtTest::introNoPulsaElBotonConFoco() {
  QWidget ventana;
  auto* boton = new QPushButton("CALCULAR", &ventana);
  ventana.show();
  QApplication::setActiveWindow(&ventana);
  QVERIFY(QTest::qWaitForWindowActive(&ventana));
  boton->setFocus();
  QSignalSpy pulsado(boton, &QPushButton::clicked);
  for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter})
    QTest::keyClick(boton, tecla);
  QVERIFY2(pulsado.isEmpty(),
           "Qt's push button now takes Enter when it has the focus: PulsarConIntro "
           "(window/BotonIntro.h) may go");
  QTest::keyClick(boton, Qt::Key_Space);  // the keys do reach it
  QCOMPARE(pulsado.size(), 1);
}

namespace {
// A box of `ancho` pixels showing `texto` from the position `cursor` on, as drawn.
QImage Caja(const QString& texto, Qt::Alignment alineacion, int ancho, int cursor) {
  QWidget ventana;
  QLineEdit caja(texto, &ventana);
  caja.setFont(tramo::Fuente("MS Sans Serif", 8.25));
  caja.setAlignment(alineacion | Qt::AlignVCenter);
  caja.setGeometry(0, 0, ancho, 25);
  caja.setCursorPosition(cursor);
  return caja.grab().toImage();
}
}  // namespace

// TextoCortado measures a box's text against a copy of the room QLineEdit keeps for it, which
// Qt does not publish: it must call the text cut at exactly the widths where Qt scrolls it.
void ArreglosQtTest::areaDeTextoComoQLineEdit() {
  const QString texto = "2199595489.67";
  for (const Qt::Alignment alineacion : {Qt::AlignLeft, Qt::AlignHCenter}) {
    QLineEdit caja(texto);
    caja.setFont(tramo::Fuente("MS Sans Serif", 8.25));
    const int anchoTexto = caja.fontMetrics().horizontalAdvance(texto);
    // The narrowest box, of the widths tried, that shows the text whole: as Qt draws it, and
    // as TextoMasAnchoQueLaCaja says.
    int enteroQt = 0, enteroCopia = 0;
    for (int ancho = anchoTexto + 30; ancho >= anchoTexto - 4; --ancho) {
      if (Caja(texto, alineacion, ancho, 0) == Caja(texto, alineacion, ancho, int(texto.size())))
        enteroQt = ancho;
      caja.resize(ancho, 25);
      if (!tramo::TextoMasAnchoQueLaCaja(&caja))
        enteroCopia = ancho;
    }
    QVERIFY2(enteroQt > anchoTexto - 4, "the widths tried never cut the text");
    QVERIFY2(enteroCopia == enteroQt,
             qPrintable(QString("Qt shows the text whole from %1 pixels, TextoMasAnchoQueLaCaja "
                                "from %2: its copy of QLineEdit's geometry "
                                "(window/marcas/TextoCortado.cpp) is out of date")
                            .arg(enteroQt)
                            .arg(enteroCopia)));
  }
}

QTEST_MAIN(ArreglosQtTest)
#include "arreglos_qt_test.moc"
