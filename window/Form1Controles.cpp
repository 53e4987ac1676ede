#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "window/BotonIntro.h"
#include "window/Form1.h"
#include "window/Fuentes.h"
#include "window/TablaControles.h"
#include "window/Twips.h"
#include "window/accesible/EventosAccesibles.h"
#include "window/ayuda/MenuCaja.h"
#include "window/marcas/LecturaParcial.h"
#include "window/marcas/TextoCortado.h"

// Every control of the window, made from its row of the table: name, caption or initial text,
// place and size in twips, back and text colours, font and alignment.

namespace tramo {

namespace {

QRect Lugar(const FilaControl& fila) {
  return Twips(fila.twips.x(), fila.twips.y(), fila.twips.width(), fila.twips.height());
}

QFont FuenteDe(const FilaControl& fila) {
  return Fuente(fila.letra.familia, fila.letra.puntos, true, fila.letra.cursiva);
}

// An invalid colour for the platform's own.
QColor ColorDe(const Color& color, const QWidget* form) {
  switch (color.de) {
    case Color::De::Plataforma:
      return QColor();
    case Color::De::Luz3D:
      return form->palette().color(QPalette::Light);
    case Color::De::Rgb:
      return QColor(color.rgb);
  }
  return QColor();
}

void Pintar(QWidget* control, const FilaControl& fila, QPalette::ColorRole rolFondo,
            QPalette::ColorRole rolTexto) {
  const QColor fondo = ColorDe(fila.fondo, control->window());
  const QColor texto = ColorDe(fila.color, control->window());
  QPalette paleta = control->palette();
  if (fondo.isValid()) {
    paleta.setColor(rolFondo, fondo);
    control->setAutoFillBackground(true);
  }
  if (texto.isValid()) {
    // The same colour in every state, so a disabled caption keeps its grey.
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      paleta.setColor(grupo, rolTexto, texto);
    }
  }
  control->setPalette(paleta);
  control->setFont(FuenteDe(fila));
}

template <typename Control>
Control* Colocar(Control* control, const FilaControl& fila, QRect lugar) {
  control->setObjectName(fila.nombre);
  control->setGeometry(lugar);
  if (!fila.habilitado)
    control->setEnabled(false);
  return control;
}

void Etiqueta(QWidget* form, const FilaControl& fila) {
  auto* etiqueta = Colocar(new QLabel(QTexto(fila.Texto()), form), fila, Lugar(fila));
  Pintar(etiqueta, fila, QPalette::Window, QPalette::WindowText);
  etiqueta->setAlignment(fila.alineacion | Qt::AlignTop);
  // Only a caption with room for two lines wraps. One a line high stays on its line, so that
  // in a stand-in face a pixel wider than the table's it keeps its last word, which a second
  // line would hide.
  etiqueta->setWordWrap(Lugar(fila).height() > Pixeles(255));
}

// A box inside the frame that encloses it, placed by its place in the window.
void Caja(QWidget* form, const FilaControl& fila) {
  auto* marco = form->findChild<QFrame*>(fila.marco, Qt::FindDirectChildrenOnly);
  Q_ASSERT(marco != nullptr);  // the frames come first in the table
  auto* caja = Colocar(new QLineEdit(QTexto(fila.Texto()), marco), fila,
                       Lugar(fila).translated(-marco->pos()));
  Pintar(caja, fila, QPalette::Base, QPalette::Text);
  caja->setAlignment(fila.alineacion | Qt::AlignVCenter);
  SenalarTextoCortado(caja);
  AnunciarFocoAntesQueSeleccion(caja);
  // The boxes that CALCULAR reads say so when it would not read all their text.
  if (fila.Papel() == PapelCalcular::Dato)
    SenalarLecturaParcial(caja);
  if (fila.menu != nullptr)
    AmpliarMenuContextual(caja, fila.menu);
}

// A frame without caption, drawn etched like the platform's group frames.
void Marco(QWidget* form, const FilaControl& fila) {
  auto* marco = Colocar(new QFrame(form), fila, Lugar(fila));
  marco->setFrameStyle(QFrame::Box | QFrame::Sunken);
}

// A rectangle outline over a caption; it takes no clicks.
void Rectangulo(QWidget* form, const FilaControl& fila) {
  auto* rectangulo = Colocar(new QFrame(form), fila, Lugar(fila));
  rectangulo->setFrameStyle(QFrame::Box | QFrame::Plain);
  rectangulo->setLineWidth(1);
  rectangulo->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette paleta = rectangulo->palette();
  paleta.setColor(QPalette::WindowText, ColorDe(fila.color, form));
  rectangulo->setPalette(paleta);
}

void Boton(QWidget* form, const FilaControl& fila) {
  auto* boton = Colocar(new QPushButton(QTexto(fila.Texto()), form), fila, Lugar(fila));
  boton->setFont(FuenteDe(fila));
  // Neither is the window's default button: Enter presses only the focused button, Escape
  // nothing.
  boton->setAutoDefault(false);
  boton->setDefault(false);
  PulsarConIntro(boton);
}

}  // namespace

void Form1::CrearControles() {
  for (const FilaControl& fila : TablaControles) {
    switch (fila.clase) {
      case ClaseControl::Etiqueta:
        Etiqueta(this, fila);
        break;
      case ClaseControl::Rectangulo:
        Rectangulo(this, fila);
        break;
      case ClaseControl::Marco:
        Marco(this, fila);
        break;
      case ClaseControl::Caja:
        Caja(this, fila);
        break;
      case ClaseControl::Boton:
        Boton(this, fila);
        break;
    }
  }
}

}  // namespace tramo
