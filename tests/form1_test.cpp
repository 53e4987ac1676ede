#include "window/Form1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <optional>

#include "window/Fuentes.h"
#include "window/TablaControles.h"
#include "window/Traducciones.h"

using tramo::ClaseControl;
using tramo::FalloAritmetico;
using tramo::FilaControl;
using tramo::Form1;
using tramo::TablaControles;
using tramo::TipoFallo;

// The window driven as a person drives it: typing, Tab, clicks and keys.
class Form1Test : public QObject {
  Q_OBJECT

 private:
  // A fresh window, shown and active, whose failure report is recorded instead of shown.
  struct Ventana {
    Form1 form;
    std::optional<TipoFallo> fallo;
    int informes = 0;

    Ventana() {
      form.PonerInformeFallo([this](QWidget*, const FalloAritmetico& f) {
        fallo = f.Tipo();
        ++informes;
      });
      form.show();
      QApplication::setActiveWindow(&form);
      QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    QLineEdit* Caja(const char* nombre) { return form.findChild<QLineEdit*>(nombre); }

    void Escribir(const char* nombre, const QString& texto) {
      QLineEdit* caja = Caja(nombre);
      caja->clear();
      QTest::keyClicks(caja, texto);
    }

    void Calcular() { QTest::mouseClick(form.Buscar<QPushButton>("cmdCalcular"), Qt::LeftButton); }

    QStringList Resultados() {
      QStringList textos;
      for (const char* nombre :
           {"TXT_Veloc", "TXT_AreaTubo", "TXT_PerdFricc", "TXT_PerdMenores", "TXT_PerdTotal"}) {
        textos << Caja(nombre)->text();
      }
      return textos;
    }
  };

  void EscribirEjemplo(Ventana& v) {
    v.Escribir("txtPerdMenores", "2");
    v.Escribir("txtLong", "10");
    v.Escribir("txtCaudal", "1");
    v.Escribir("txtDiamComerc", "25");
  }

 private slots:
  void initTestCase() {
    tramo::RegistrarSustitutosFuentes();
    QVERIFY(tramo::CargarTraduccionesQt(*qApp));
    QLocale::setDefault(QLocale::c());
  }
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void controlesComoLaTabla_data();
  void controlesComoLaTabla();
  void nombresUnicosYTodosEnLaTabla();
  void cadaCajaRotuladaYNombrada();
  void cadaControlDentroDeSuMarco();
  void ordenDelFoco();
  void partesDeCalcular();
  void ventana();
  void abreEnteraEnLaPantalla();
  void ventanaAccesible();
  void calcularEjemplo_data();
  void calcularEjemplo();
  void calcularFalla();
  void informeNombraElFallo_data();
  void informeNombraElFallo();
  void menuDeUnaCajaEnEspanol();
  void resultadoLargo_data();
  void resultadoLargo();
  void comaDecimal_data();
  void comaDecimal();
  void marcaSigueAlTexto();
  void notasDeTextoCortadoYLectura();
  void cerrarConAltC();
  void teclasIntroYEscape_data();
  void teclasIntroYEscape();
  void resultadosDichosSinMoverElFoco();
};

namespace {
// The face a control asks for by the table's name: on Windows "MS Sans Serif" is drawn from
// the TrueType face of its widths, in every size and bold.
QString Familia(const char* familia) {
#ifdef Q_OS_WIN
  if (qstrcmp(familia, "MS Sans Serif") == 0)
    return "Microsoft Sans Serif";
#endif
  return QString::fromUtf8(familia);
}

// Twips to pixels at 96 dots per inch, 15 to a pixel.
QRect Pixeles(const QRect& twips) {
  return QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
}

// Where a control lies in the window, whatever holds it.
QRect EnVentana(const QWidget* control) {
  return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

QString ClaseQt(ClaseControl clase) {
  switch (clase) {
    case ClaseControl::Etiqueta:
      return "QLabel";
    case ClaseControl::Rectangulo:
    case ClaseControl::Marco:
      return "QFrame";
    case ClaseControl::Caja:
      return "QLineEdit";
    case ClaseControl::Boton:
      return "QPushButton";
  }
  return {};
}

QColor ColorEsperado(const tramo::Color& color, const QWidget& form) {
  return color.de == tramo::Color::De::Luz3D ? form.palette().color(QPalette::Light)
                                             : QColor(color.rgb);
}

// A plain box like `caja` (place, font, colours, alignment, text), without anything the window
// adds to it, with its cursor at `cursor`.
QImage CopiaLlana(const QLineEdit* caja, int cursor) {
  QLineEdit copia(caja->text(), caja->parentWidget());
  copia.setGeometry(caja->geometry());
  copia.setFont(caja->font());
  copia.setPalette(caja->palette());
  copia.setAutoFillBackground(caja->autoFillBackground());
  copia.setAlignment(caja->alignment());
  copia.setCursorPosition(cursor);
  copia.show();
  return copia.grab().toImage();
}

// A text shows whole when a plain box scrolled to its end looks the same as one at its start.
bool SeVeEntero(const QLineEdit* caja) {
  return CopiaLlana(caja, 0) == CopiaLlana(caja, int(caja->text().size()));
}

// The first column, from the left, where the box looks unlike a plain one; -1 where none does.
int PrimeraDiferencia(QLineEdit* caja) {
  const QImage llana = CopiaLlana(caja, 0);
  const QImage vista = caja->grab().toImage();
  for (int x = 0; x < vista.width(); ++x) {
    for (int y = 0; y < vista.height(); ++y) {
      if (vista.pixel(x, y) != llana.pixel(x, y))
        return x;
    }
  }
  return -1;
}
// Where the box looks unlike a plain one: the smallest rectangle holding every pixel that differs;
// empty where none does.
QRect ZonaDiferente(QLineEdit* caja) {
  const QImage llana = CopiaLlana(caja, 0);
  const QImage vista = caja->grab().toImage();
  QRect zona;
  for (int x = 0; x < vista.width(); ++x) {
    for (int y = 0; y < vista.height(); ++y) {
      if (vista.pixel(x, y) != llana.pixel(x, y))
        zona |= QRect(x, y, 1, 1);
    }
  }
  return zona;
}

// The corner where a box not read whole shows its mark.
QRect Esquina(const QLineEdit* caja) {
  return QRect(caja->width() - 12, 0, 12, 12);
}

QImage VistaEsquina(QLineEdit* caja) {
  return caja->grab().toImage().copy(Esquina(caja));
}

QString Descripcion(QLineEdit* caja) {
  return QAccessible::queryAccessibleInterface(caja)->text(QAccessible::Description);
}

QList<QRect> Lugares(const QWidget& form) {
  QList<QRect> lugares;
  for (const QWidget* control : form.findChildren<QWidget*>())
    lugares << control->geometry();
  return lugares;
}
}  // namespace

void Form1Test::controlesComoLaTabla_data() {
  QTest::addColumn<int>("fila");
  for (int i = 0; i < int(std::size(TablaControles)); ++i)
    QTest::newRow(TablaControles[i].nombre) << i;
}

// Each row of the table made as it says: its kind, what holds it, its place in the window, its
// state, text, face, colours and alignment.
void Form1Test::controlesComoLaTabla() {
  QFETCH(int, fila);
  const FilaControl& f = TablaControles[fila];

  Form1 form;
  QWidget* control = form.Buscar(f.nombre);
  QVERIFY(control);
  QCOMPARE(control->metaObject()->className(), ClaseQt(f.clase));
  QCOMPARE(control->parentWidget()->objectName(), f.marco != nullptr ? f.marco : "Form1");
  QCOMPARE(EnVentana(control), Pixeles(f.twips));
  QCOMPARE(control->isEnabled(), f.habilitado);

  if (auto* marco = qobject_cast<QFrame*>(control); marco && f.clase == ClaseControl::Marco) {
    QCOMPARE(marco->frameStyle(), QFrame::Box | QFrame::Sunken);
    return;
  }
  if (auto* rectangulo = qobject_cast<QFrame*>(control); f.clase == ClaseControl::Rectangulo) {
    QCOMPARE(rectangulo->frameStyle(), QFrame::Box | QFrame::Plain);
    QVERIFY(rectangulo->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(rectangulo->palette().color(QPalette::WindowText), ColorEsperado(f.color, form));
    return;
  }

  QString texto;
  Qt::Alignment alineacion;
  QPalette::ColorRole rolFondo = QPalette::Window, rolTexto = QPalette::WindowText;
  if (auto* etiqueta = qobject_cast<QLabel*>(control)) {
    texto = etiqueta->text();
    alineacion = etiqueta->alignment();
  } else if (auto* caja = qobject_cast<QLineEdit*>(control)) {
    texto = caja->text();
    alineacion = caja->alignment();
    rolFondo = QPalette::Base;
    rolTexto = QPalette::Text;
    QVERIFY(!caja->isReadOnly());
  } else {
    texto = qobject_cast<QAbstractButton*>(control)->text();
  }
  QCOMPARE(texto, tramo::QTexto(f.Texto()));
  if (f.clase != ClaseControl::Boton) {
    QCOMPARE(bool(alineacion & Qt::AlignHCenter), f.alineacion == Qt::AlignHCenter);
    QCOMPARE(bool(alineacion & Qt::AlignLeft), f.alineacion == Qt::AlignLeft);
  }

  const QPalette paleta = control->palette();
  const QPalette::ColorGroup grupo = f.habilitado ? QPalette::Active : QPalette::Disabled;
  if (f.fondo.de != tramo::Color::De::Plataforma) {
    QCOMPARE(paleta.color(rolFondo), ColorEsperado(f.fondo, form));
    QVERIFY(control->autoFillBackground() || rolFondo == QPalette::Base);
  } else if (f.clase == ClaseControl::Etiqueta) {
    QVERIFY(!control->autoFillBackground());  // the window shows through
  }
  if (f.color.de != tramo::Color::De::Plataforma)
    QCOMPARE(paleta.color(grupo, rolTexto), ColorEsperado(f.color, form));

  QCOMPARE(control->font().family(), Familia(f.letra.familia));
  QCOMPARE(control->font().pointSizeF(), f.letra.puntos);
  QVERIFY(control->font().bold());
  QCOMPARE(control->font().italic(), f.letra.cursiva);
}

// One name to a control, one spoken name to a box, and no control of the window outside the
// table but the notification that says the results.
void Form1Test::nombresUnicosYTodosEnLaTabla() {
  QSet<QString> nombres, hablados;
  for (const FilaControl& f : TablaControles) {
    QVERIFY(*f.nombre != '\0');
    QVERIFY2(!nombres.contains(f.nombre), f.nombre);
    nombres << f.nombre;
    if (const QString hablado = tramo::QTexto(f.Hablado()); !hablado.isEmpty()) {
      QVERIFY2(!hablados.contains(hablado), qPrintable(hablado));
      hablados << hablado;
    }
  }

  Form1 form;
  QStringList fuera;
  for (const QWidget* control : form.findChildren<QWidget*>()) {
    if (!nombres.contains(control->objectName()))
      fuera << control->objectName();
  }
  QCOMPARE(fuera, QStringList{"Anuncio"});
  QCOMPARE(form.findChildren<QWidget*>().size(), nombres.size() + 1);
}

// As a screen reader reads it: each box named in words, and labelled by the caption beside it
// (the nearest on its left at its height), which carries the same words, as a reader speaks the
// caption for the box; each box in its part of the window, a group named by its title; the
// box's value whole in one run of text.
void Form1Test::cadaCajaRotuladaYNombrada() {
  Form1 form;
  QSet<QString> rotulos;
  for (const FilaControl& f : TablaControles) {
    if (f.clase != ClaseControl::Caja)
      continue;
    const char* nombreCaja = f.nombre;
    const QString nombreRotulo = tramo::QTexto(f.Rotulo());
    QVERIFY2(!f.Hablado().empty(), nombreCaja);
    QVERIFY2(!nombreRotulo.isEmpty(), nombreCaja);
    QVERIFY2(!rotulos.contains(nombreRotulo),
             qPrintable(nombreRotulo));  // a caption labels one box
    rotulos << nombreRotulo;

    const FilaControl* alLado = nullptr;
    for (const FilaControl& r : TablaControles) {
      const int medio = r.twips.center().y();
      const bool aSuAltura = medio >= f.twips.top() && medio <= f.twips.bottom();
      if (r.clase == ClaseControl::Etiqueta && aSuAltura && r.twips.right() < f.twips.left() &&
          (alLado == nullptr || r.twips.right() > alLado->twips.right()))
        alLado = &r;
    }
    QVERIFY2(alLado != nullptr, nombreCaja);
    QCOMPARE(nombreRotulo, alLado->nombre);

    const QString hablado = tramo::QTexto(f.Hablado());
    auto* caja = form.Buscar<QLineEdit>(nombreCaja);
    auto* etiqueta = form.Buscar<QLabel>(f.Rotulo());
    QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(caja);
    QCOMPARE(accesible->role(), QAccessible::EditableText);
    QCOMPARE(accesible->text(QAccessible::Name), hablado);
    QStringList etiquetas;
    for (const auto& [otro, relacion] : accesible->relations(QAccessible::Label))
      etiquetas << otro->object()->objectName();
    QCOMPARE(etiquetas, QStringList{nombreRotulo});
    QCOMPARE(etiqueta->buddy(), caja);
    QCOMPARE(QAccessible::queryAccessibleInterface(etiqueta)->text(QAccessible::Name), hablado);

    QAccessibleInterface* parte = accesible->parent();
    QCOMPARE(parte->role(), QAccessible::Grouping);
    QCOMPARE(parte->text(QAccessible::Name), tramo::QTexto(tramo::FilaDe(f.marco)->Hablado()));

    caja->setText("2,2");
    QCOMPARE(accesible->text(QAccessible::Value), "2,2");
    QAccessibleTextInterface* texto = accesible->textInterface();
    QVERIFY(texto);
    for (int offset : {0, 1, 2}) {
      int inicio = -1, fin = -1;
      texto->attributes(offset, &inicio, &fin);
      QCOMPARE(std::pair(inicio, fin), std::pair(0, 3));
    }
  }
}

// A box lies in the area of the frame that holds it and of no other, inside its border; so the
// frame a reader names is the one the box is seen in.
void Form1Test::cadaControlDentroDeSuMarco() {
  Form1 form;
  for (const FilaControl& f : TablaControles) {
    if (f.clase == ClaseControl::Caja) {
      QVERIFY2(f.marco != nullptr, f.nombre);
      for (const FilaControl& m : TablaControles) {
        if (m.clase == ClaseControl::Marco) {
          QCOMPARE(Pixeles(m.twips).contains(Pixeles(f.twips)), qstrcmp(m.nombre, f.marco) == 0);
        }
      }
    }
    if (f.marco != nullptr) {
      const QWidget* control = form.Buscar(f.nombre);
      QVERIFY2(form.Buscar<QFrame>(f.marco)->contentsRect().contains(control->geometry()),
               f.nombre);
    }
  }
}

// The Tab key walks the controls by the table's Tab column, from the control that has the
// focus as the window opens, and back to it; every control it can reach has a place there.
void Form1Test::ordenDelFoco() {
  Ventana v;
  QList<const FilaControl*> orden;
  for (const FilaControl& f : TablaControles) {
    if (f.Tab() > 0)
      orden << &f;
  }
  std::sort(orden.begin(), orden.end(),
            [](const FilaControl* a, const FilaControl* b) { return a->Tab() < b->Tab(); });
  for (qsizetype i = 0; i < orden.size(); ++i)
    QCOMPARE(orden[i]->Tab(), int(i + 1));  // each place once, none skipped

  for (const QWidget* control : v.form.findChildren<QWidget*>()) {
    const FilaControl* f = tramo::FilaDe(control->objectName().toStdString());
    const bool conTab = (control->focusPolicy() & Qt::TabFocus) && control->isEnabled();
    QCOMPARE(f != nullptr && f->Tab() > 0, conTab);
  }

  QCOMPARE(QApplication::focusWidget()->objectName(), orden.first()->nombre);
  for (qsizetype i = 1; i <= orden.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), orden[i % orden.size()]->nombre);
  }
}

// Each box CALCULAR reads or writes is one box of the table, the data in the part of the window
// named for the data and the results in the part named for them; and the boxes it reads, and
// only they, say what of their text it would not read.
void Form1Test::partesDeCalcular() {
  for (const tramo::DescripcionMagnitud& magnitud : tramo::Magnitudes) {
    if (magnitud.Papel == tramo::PapelCalcular::Ninguno)
      continue;
    int cajas = 0;
    for (const FilaControl& f : TablaControles) {
      if (f.Descripcion() == nullptr || f.Descripcion()->MagnitudCaja != magnitud.Clave)
        continue;
      ++cajas;
      QCOMPARE(f.clase, ClaseControl::Caja);
      QCOMPARE(tramo::QTexto(tramo::FilaDe(f.marco)->Hablado()),
               magnitud.Papel == tramo::PapelCalcular::Dato ? "DATOS DEL TRAMO" : "RESULTADOS");
    }
    QCOMPARE(cajas, 1);
  }

  Ventana v;
  for (const FilaControl& f : TablaControles) {
    if (f.clase != ClaseControl::Caja)
      continue;
    v.Escribir(f.nombre, "abc");
    QCOMPARE(v.Caja(f.nombre)->toolTip(),
             f.Papel() == tramo::PapelCalcular::Dato ? "Se lee 0; se ignora «abc»" : "");
  }
}

void Form1Test::ventana() {
  Form1 form;
  QCOMPARE(form.windowTitle(), "CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA");
  QCOMPARE(form.size(), QSize(9135 / 15, 5130 / 15));
  QCOMPARE(form.minimumSize(), form.maximumSize());
}

// The offscreen screen is 800 × 600: at its design place, 242 pixels from the left, the window
// would reach past the right edge, so it opens where all of it shows.
void Form1Test::abreEnteraEnLaPantalla() {
  Ventana v;
  const QRect disponible = v.form.screen()->availableGeometry();
  QCOMPARE(disponible.width(), 800);
  QVERIFY2(disponible.contains(v.form.frameGeometry()),
           qPrintable(QString("window at %1, %2, %3 × %4")
                          .arg(v.form.frameGeometry().x())
                          .arg(v.form.frameGeometry().y())
                          .arg(v.form.frameGeometry().width())
                          .arg(v.form.frameGeometry().height())));
}

// The window as a window named by its caption, the top of what a screen reader walks.
void Form1Test::ventanaAccesible() {
  Form1 form;
  QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(&form);
  QCOMPARE(accesible->role(), QAccessible::Window);
  QCOMPARE(accesible->text(QAccessible::Name), "CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA");
  QVERIFY(accesible->indexOfChild(
              QAccessible::queryAccessibleInterface(form.Buscar("cmdCalcular"))) >= 0);
}

void Form1Test::calcularEjemplo_data() {
  QTest::addColumn<QLocale>("region");
  QTest::addColumn<QStringList>("esperados");
  QTest::newRow("punto") << QLocale(QLocale::English, QLocale::UnitedStates)
                         << QStringList{"2.04", "4.91", "1.78", "0.42", "2.2"};
  QTest::newRow("coma") << QLocale(QLocale::Spanish, QLocale::Spain)
                        << QStringList{"2,04", "4,91", "1,78", "0,42", "2,2"};
}

// The worked example typed in and calculated; the inputs read with the point under any region.
void Form1Test::calcularEjemplo() {
  QFETCH(QLocale, region);
  QFETCH(QStringList, esperados);
  QLocale::setDefault(region);

  Ventana v;
  EscribirEjemplo(v);
  v.Escribir("TXT_PerdFricc", "escrito a mano");
  v.Calcular();
  QCOMPARE(v.informes, 0);
  QCOMPARE(v.Resultados(), esperados);

  // Again, unchanged: the same five texts. Boxes no calculation uses keep what was typed.
  v.Escribir("txtClase", "1.6");
  v.Escribir("txtAltura", "99");
  v.Escribir("TXT_DiamInt", "7");
  v.Calcular();
  QCOMPARE(v.Resultados(), esperados);
  QCOMPARE(v.Caja("txtClase")->text(), "1.6");
  QCOMPARE(v.Caja("TXT_DiamInt")->text(), "7");
  QCOMPARE(v.Caja("txtCaudal")->text(), "1");
}

// The example calculated, then the flow set to zero and calculated again: the failure is
// reported by its kind and the window stays open, with the data as typed, the velocity and area
// of this press, and no earlier loss left beside them. Each kind of failure, and where each
// press stops, is orden_calcular_test's; this is the window's part.
void Form1Test::calcularFalla() {
  Ventana v;
  EscribirEjemplo(v);
  v.Calcular();
  QCOMPARE(v.informes, 0);
  v.Escribir("txtCaudal", "0");
  v.Calcular();

  QCOMPARE(v.informes, 1);
  QCOMPARE(v.fallo, TipoFallo::DivisionPorCero);
  QCOMPARE(v.Resultados(), QStringList({"0", "4.91", "", "", ""}));
  QVERIFY(v.form.isVisible());
  QCOMPARE(v.Caja("txtCaudal")->text(), "0");
}

void Form1Test::informeNombraElFallo_data() {
  QTest::addColumn<TipoFallo>("tipo");
  QTest::addColumn<QString>("nombre");
  QTest::newRow("division") << TipoFallo::DivisionPorCero << "División por cero";
  QTest::newRow("desbordamiento") << TipoFallo::Desbordamiento << "Desbordamiento";
  QTest::newRow("raiz") << TipoFallo::RaizNegativa << "Raíz cuadrada de un número negativo";
  QTest::newRow("logaritmo") << TipoFallo::LogaritmoNoPositivo
                             << "Logaritmo de un número no positivo";
  QTest::newRow("no converge") << TipoFallo::NoConverge << "La pérdida por fricción no converge";
}

// The real report: a modal message over the window that names the failure in Spanish, with
// Qt's own button in Spanish too.
void Form1Test::informeNombraElFallo() {
  QFETCH(TipoFallo, tipo);
  QFETCH(QString, nombre);

  Form1 form;
  form.show();
  QString texto;
  QStringList botones;
  bool modal = false;
  QTimer::singleShot(0, [&] {
    auto* mensaje = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!mensaje)
      return;
    // A plain message: nothing to minimise or maximise.
    modal =
        mensaje->isModal() && mensaje->parentWidget() == &form &&
        !(mensaje->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    texto = mensaje->text();
    for (const QAbstractButton* boton : mensaje->buttons())
      botones << boton->text();
    mensaje->accept();
  });
  tramo::MostrarInformeFallo(&form, FalloAritmetico(tipo));

  QVERIFY(modal);
  QVERIFY2(texto.contains(nombre), qPrintable(texto));
  QCOMPARE(botones, QStringList{"Aceptar"});
  QVERIFY(form.isVisible());
}

// The right-click menu of a box is Qt's own; it speaks Spanish like the rest of the window.
void Form1Test::menuDeUnaCajaEnEspanol() {
  Ventana v;
  QLineEdit* caja = v.Caja("txtLong");
  QStringList entradas;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
      return;
    for (const QAction* accion : menu->actions()) {
      if (!accion->isSeparator())
        entradas << accion->text().section('\t', 0, 0).remove('&');  // without its shortcut
    }
    menu->close();
  });
  const QPoint centro = caja->rect().center();
  QContextMenuEvent clicDerecho(QContextMenuEvent::Mouse, centro, caja->mapToGlobal(centro));
  QApplication::sendEvent(caja, &clicDerecho);

  QTRY_COMPARE(entradas, QStringList({"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar",
                                      "Seleccionar todo"}));
}

void Form1Test::resultadoLargo_data() {
  QTest::addColumn<QString>("dato");  // one box of the example changed
  QTest::addColumn<QString>("texto");
  QTest::addColumn<QString>("resultado");
  QTest::addColumn<QString>("esperado");
  // Whether the text shows whole: "entero" and "cortado" in every face the window is drawn in;
  // empty where it depends on the face (a 12-character number fits Liberation Sans, not Tahoma).
  QTest::addColumn<QString>("vista");
  // clang-format off
  QTest::newRow("caudal 1e20, friccion")     << "txtCaudal" << "1e20"        << "TXT_PerdFricc"   << "9.2201E+39"    << "entero";
  QTest::newRow("caudal 1e20, accesorios")   << "txtCaudal" << "1e20"        << "TXT_PerdMenores" << "4.231E+39"     << "entero";
  QTest::newRow("caudal 1e20, velocidad")    << "txtCaudal" << "1e20"        << "TXT_Veloc"       << "2.0372E+20"    << "entero";
  QTest::newRow("longitud larga, friccion")  << "txtLong"   << "12345678901" << "TXT_PerdFricc"   << "2199595489.67" << "cortado";
  QTest::newRow("longitud larga, total")     << "txtLong"   << "12345678901" << "TXT_PerdTotal"   << "2199595490.1"  << "";
  QTest::newRow("longitud larga, accesorios")<< "txtLong"   << "12345678901" << "TXT_PerdMenores" << "0.42"          << "entero";
  // clang-format on
}

// No result box shows a cut text that reads as another number: the exponent form fits whole,
// and a longer plain number is marked at the right edge and carried whole in the tooltip and
// the description a screen reader reads.
void Form1Test::resultadoLargo() {
  QFETCH(QString, dato);
  QFETCH(QString, texto);
  QFETCH(QString, resultado);
  QFETCH(QString, esperado);
  QFETCH(QString, vista);

  Ventana v;
  EscribirEjemplo(v);
  v.Escribir(qPrintable(dato), texto);
  v.Calcular();
  QCOMPARE(v.informes, 0);

  QLineEdit* caja = v.Caja(qPrintable(resultado));
  QCOMPARE(caja->text(), esperado);
  const bool cortado = !SeVeEntero(caja);
  if (!vista.isEmpty())
    QCOMPARE(cortado, vista == "cortado");
  QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(caja);
  const int marca = PrimeraDiferencia(caja);
  if (!cortado) {
    QCOMPARE(marca, -1);
    QCOMPARE(caja->toolTip(), "");
    return;
  }
  QVERIFY2(marca > caja->width() * 3 / 4, qPrintable(QString::number(marca)));
  QCOMPARE(caja->toolTip(), esperado);
  QCOMPARE(accesible->text(QAccessible::Description), esperado);

  // Looked at closely and left: the box shows its start again, with the mark.
  const QImage antes = caja->grab().toImage();
  caja->setFocus();
  QTest::keyClick(caja, Qt::Key_End);
  QVERIFY(caja->grab().toImage() != antes);
  QTest::keyClick(caja, Qt::Key_Tab);
  QCOMPARE(caja->grab().toImage(), antes);
  QCOMPARE(caja->text(), esperado);
}

void Form1Test::comaDecimal_data() {
  QTest::addColumn<QLocale>("region");
  QTest::addColumn<QStringList>("cajas");  // data boxes typed into, over the example
  QTest::addColumn<QStringList>("textos");
  QTest::addColumn<QStringList>("avisos");  // what each box says of its reading; empty: nothing
  QTest::addColumn<QStringList>("esperados");
  const QLocale es(QLocale::Spanish, QLocale::Spain), en(QLocale::English, QLocale::UnitedStates);
  const QStringList diametro{"txtDiamComerc"};
  // clang-format off
  // Under the comma, what was meant: 25.4 mm.
  QTest::newRow("es, diametro 25,4")     << es << diametro  << QStringList{"25,4"}                 << QStringList{""}      << QStringList{"1,97", "5,07", "1,65", "0,4", "2,05"};
  // One mark to a number: 1.234 mm, a pipe a thousand times too thin, and the box says so.
  QTest::newRow("es, 1.234,5")           << es << diametro  << QStringList{"1.234,5"}              << QStringList{"Se lee 1,234; se ignora «,5»"} << QStringList{"836,14", "0,01", "6025506,35", "71276,1", "6096782,45"};
  // Under the point, the comma ends the number, and the box says so.
  QTest::newRow("en, diametro 25,4")     << en << diametro  << QStringList{"25,4"}                 << QStringList{"Se lee 25; se ignora «,4»"} << QStringList{"2.04", "4.91", "1.78", "0.42", "2.2"};
  // clang-format on
}

// A comma typed into a data box, under a region whose decimal mark is the comma and under one
// whose mark is the point: CALCULAR computes with what is read, and a box not read whole says
// what was read, with a mark that moves nothing and changes nothing else of its look.
void Form1Test::comaDecimal() {
  QFETCH(QLocale, region);
  QFETCH(QStringList, cajas);
  QFETCH(QStringList, textos);
  QFETCH(QStringList, avisos);
  QFETCH(QStringList, esperados);
  QLocale::setDefault(region);

  Ventana v;
  EscribirEjemplo(v);
  const QList<QRect> lugares = Lugares(v.form);
  for (qsizetype i = 0; i < cajas.size(); ++i)
    v.Escribir(qPrintable(cajas[i]), textos[i]);
  v.Calcular();
  QCOMPARE(v.informes, 0);
  QCOMPARE(v.Resultados(), esperados);

  QCOMPARE(Lugares(v.form), lugares);
  for (qsizetype i = 0; i < cajas.size(); ++i) {
    QLineEdit* caja = v.Caja(qPrintable(cajas[i]));
    QCOMPARE(caja->text(), textos[i]);
    QCOMPARE(caja->toolTip(), avisos[i]);
    QCOMPARE(Descripcion(caja), avisos[i]);
    if (avisos[i].isEmpty()) {
      QCOMPARE(ZonaDiferente(caja), QRect());
    } else {
      const QRect zona = ZonaDiferente(caja);
      QVERIFY2(!zona.isEmpty() && Esquina(caja).contains(zona), qPrintable(cajas[i]));
    }
  }
  // The example's other boxes are read whole, and look as ever.
  for (const char* otra : {"txtLong", "txtCaudal"}) {
    QCOMPARE(ZonaDiferente(v.Caja(otra)), QRect());
    QCOMPARE(v.Caja(otra)->toolTip(), "");
  }
}

// The mark comes and goes as the user types, key by key.
void Form1Test::marcaSigueAlTexto() {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Ventana v;
  QLineEdit* caja = v.Caja("txtDiamComerc");
  caja->setFocus();
  const QImage sinMarca = VistaEsquina(caja);  // in use and empty
  const struct {
    QKeySequence tecla;
    const char* aviso;
  } pasos[] = {{Qt::Key_2, ""},
               {Qt::Key_5, ""},
               {Qt::Key_Comma, "Se lee 25; se ignora «,»"},
               {Qt::Key_4, "Se lee 25; se ignora «,4»"},
               {Qt::Key_Backspace, "Se lee 25; se ignora «,»"},
               {Qt::Key_Backspace, ""},
               {Qt::Key_Space, ""},
               {Qt::Key_M, "Se lee 25; se ignora «m»"}};
  for (const auto& [tecla, aviso] : pasos) {
    QTest::keySequence(caja, tecla);
    QCOMPARE(caja->toolTip(), aviso);
    QCOMPARE(Descripcion(caja), aviso);
    QCOMPARE(VistaEsquina(caja) != sinMarca, *aviso != '\0');
  }
  // Still a box like any other for CALCULAR: nothing blocked, nothing modal.
  QCOMPARE(caja->text(), "25 m");
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// A data box whose text is too long to show and not all read carries both notes: the whole
// text, then what is read of it; each goes when its reason does.
void Form1Test::notasDeTextoCortadoYLectura() {
  Ventana v;
  const QString largo = "10.0000000000000000001";
  v.Escribir("txtLong", largo + " m");
  QLineEdit* caja = v.Caja("txtLong");
  QTest::keyClick(caja, Qt::Key_Tab);
  QCOMPARE(caja->toolTip(), largo + " m\nSe lee 10; se ignora «m»");
  QCOMPARE(Descripcion(caja), caja->toolTip());

  caja->setFocus();
  QTest::keyClick(caja, Qt::Key_Backspace);
  QTest::keyClick(caja, Qt::Key_Backspace);
  QCOMPARE(caja->toolTip(), largo);
  QCOMPARE(Descripcion(caja), largo);
  v.Escribir("txtLong", "m");
  QCOMPARE(caja->toolTip(), "Se lee 0; se ignora «m»");
  QCOMPARE(Descripcion(caja), caja->toolTip());
}

void Form1Test::cerrarConAltC() {
  Ventana v;
  QTest::keyClick(&v.form, Qt::Key_C, Qt::AltModifier);
  QTRY_VERIFY(!v.form.isVisible());
}

void Form1Test::teclasIntroYEscape_data() {
  QTest::addColumn<QString>("foco");
  QTest::addColumn<int>("tecla");
  QTest::addColumn<QString>("pulsado");  // the button Enter presses; empty: none
  for (const char* foco : {"txtDiamComerc", "cmdCalcular", "cmdClose"}) {
    for (const auto& [nombre, tecla] :
         {std::pair{"Intro", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter},
          std::pair{"Escape", Qt::Key_Escape}}) {
      const bool pulsa = tecla != Qt::Key_Escape && QString(foco).startsWith("cmd");
      QTest::newRow(qPrintable(QString("%1 en %2").arg(nombre, foco)))
          << foco << int(tecla) << (pulsa ? foco : "");
    }
  }
}

// Enter presses the focused button, as on Windows, and nothing else: neither button is the
// window's default one. Escape presses nothing.
void Form1Test::teclasIntroYEscape() {
  QFETCH(QString, foco);
  QFETCH(int, tecla);
  QFETCH(QString, pulsado);

  Ventana v;
  EscribirEjemplo(v);
  QSignalSpy calcular(v.form.Buscar<QPushButton>("cmdCalcular"), &QPushButton::clicked);
  QSignalSpy cerrar(v.form.Buscar<QPushButton>("cmdClose"), &QPushButton::clicked);
  auto* control = v.form.findChild<QWidget*>(foco);
  control->setFocus();
  QTest::keyClick(control, Qt::Key(tecla));

  QCOMPARE(calcular.size(), pulsado == "cmdCalcular" ? 1 : 0);
  QCOMPARE(cerrar.size(), pulsado == "cmdClose" ? 1 : 0);
  QCOMPARE(v.form.isVisible(), pulsado != "cmdClose");
  QCOMPARE(v.form.Buscar<QPushButton>("cmdCalcular")->isDefault() ||
               v.form.Buscar<QPushButton>("cmdClose")->isDefault(),
           false);
  QCOMPARE(v.Resultados(), pulsado == "cmdCalcular"
                               ? QStringList({"2.04", "4.91", "1.78", "0.42", "2.2"})
                               : QStringList({"", "", "", "", ""}));
}

// Each calculation is told to a screen reader as a notification of the five results, and the
// focus stays on CALCULAR; a failed one tells nothing but its report.
void Form1Test::resultadosDichosSinMoverElFoco() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  Ventana v;
  QAccessibleInterface* anuncio = nullptr;
  QAccessibleInterface* ventana = QAccessible::queryAccessibleInterface(&v.form);
  for (int i = 0; i < ventana->childCount(); ++i) {
    if (ventana->child(i)->role() == QAccessible::Notification)
      anuncio = ventana->child(i);
  }
  QVERIFY(anuncio);
  QVERIFY(anuncio->state().invisible);

  v.form.Buscar<QPushButton>("cmdCalcular")->setFocus();
  QTest::keyClick(v.form.Buscar<QPushButton>("cmdCalcular"), Qt::Key_Space);
  QCOMPARE(v.informes, 1);
  QVERIFY(anuncio->state().invisible);

  EscribirEjemplo(v);
  v.form.Buscar<QPushButton>("cmdCalcular")->setFocus();
  QTest::keyClick(v.form.Buscar<QPushButton>("cmdCalcular"), Qt::Key_Space);
  QCOMPARE(v.informes, 1);
  QCOMPARE(QApplication::focusWidget(), v.form.Buscar<QPushButton>("cmdCalcular"));
  QVERIFY(!anuncio->state().invisible);
  QCOMPARE(anuncio->text(QAccessible::Name),
           "Velocidad 2,04 metros por segundo; área 4,91 centímetros cuadrados; pérdida por "
           "fricción 1,78 metros; por accesorios 0,42; total 2,2");
  QVERIFY(static_cast<QWidget*>(anuncio->object())->size().isEmpty());  // drawn as nothing

  v.Escribir("txtDiamComerc", "");
  v.form.Buscar<QPushButton>("cmdCalcular")->setFocus();
  QTest::keyClick(v.form.Buscar<QPushButton>("cmdCalcular"), Qt::Key_Space);
  QCOMPARE(v.informes, 2);
  QVERIFY(anuncio->state().invisible);
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
