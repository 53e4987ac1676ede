#include "window/marcas/LecturaParcial.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QPainter>
#include <QPolygon>
#include <string>

#include "orden/AvisoLectura.h"
#include "window/MarcaDecimal.h"
#include "window/marcas/NotasCaja.h"

namespace tramo {

namespace {

// Dark amber: small, yet at more than four to one against the data boxes' light green.
const QColor ColorMarca(0xB3, 0x59, 0x00);

// The triangle's legs, and its distance from the box's outer edge, which keeps it inside the
// frame. In the right corner it stays clear of the text, which starts at the left, and above the
// mark of a text too long for the box, which sits on the text's line.
constexpr int LadoMarca = 6;
constexpr int MargenMarca = 2;

// The box drawn as it draws itself, with whatever else marks it, and the triangle over it.
class TrianguloLectura : public QGraphicsEffect {
 public:
  using QGraphicsEffect::QGraphicsEffect;

 protected:
  void draw(QPainter* pintor) override {
    drawSource(pintor);
    const int derecha = boundingRect().toRect().right() - MargenMarca;
    const QPolygon triangulo({{derecha - LadoMarca, MargenMarca},
                              {derecha, MargenMarca},
                              {derecha, MargenMarca + LadoMarca}});
    pintor->save();
    pintor->setPen(Qt::NoPen);
    pintor->setBrush(ColorMarca);
    pintor->drawPolygon(triangulo);
    pintor->restore();
  }
};

// Marks one box whose text CALCULAR would read only in part, and takes the mark away when it
// reads it whole again: it follows the box's text and its regional settings.
class MarcadorLectura : public QObject {
 public:
  explicit MarcadorLectura(QLineEdit* caja) : QObject(caja), caja_(caja) {
    caja->installEventFilter(this);
    connect(caja, &QLineEdit::textChanged, this, &MarcadorLectura::Leer);
    Leer();
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::LocaleChange)
      Leer();
    return false;
  }

 private:
  void Leer() {
    const std::string aviso = AvisoLectura(caja_->text().toStdString(), MarcaDecimal(caja_));
    PonerNotaCaja(caja_, NotaCaja::Lectura, QString::fromStdString(aviso));
    // No effect at all where the whole text is read, so that the box is drawn as ever.
    const bool parcial = !aviso.empty();
    if (parcial && caja_->graphicsEffect() == nullptr) {
      caja_->setGraphicsEffect(new TrianguloLectura);
    } else if (!parcial && caja_->graphicsEffect() != nullptr) {
      caja_->setGraphicsEffect(nullptr);
    }
  }

  QLineEdit* caja_;
};

}  // namespace

void SenalarLecturaParcial(QLineEdit* caja) {
  new MarcadorLectura(caja);  // owned by the box
}

}  // namespace tramo
