#include "window/marcas/TextoCortado.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "window/marcas/NotasCaja.h"

namespace tramo {

namespace {

// The mark drawn over the right end of a cut text.
const QString Puntos = QStringLiteral("\u2026");

// A copy of what QLineEdit keeps to itself: Qt 6.4.2 (Debian 12) computes the room it draws its
// text in, and when it scrolls the text, in its private part, with no public call that gives
// either. No upstream request for one was found (looked for with the search tool, among issue
// threads and web pages). arreglos_qt_test (areaDeTextoComoQLineEdit) finds the width at which a
// plain QLineEdit starts to scroll a text and fails, naming this file, the day this copy no longer
// says the same.

// QLineEdit keeps this much room on each side of its text, within the style's contents.
constexpr int MargenTexto = 2;

// The rectangle QLineEdit draws its text in: the style's contents, less the text margins and
// its own room on each side.
QRect AreaTexto(const QLineEdit* caja) {
  QStyleOptionFrame opcion;
  opcion.initFrom(caja);
  opcion.rect = caja->contentsRect();
  opcion.lineWidth = caja->hasFrame()
                         ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja)
                         : 0;
  opcion.midLineWidth = 0;
  opcion.state |= QStyle::State_Sunken;
  opcion.features = QStyleOptionFrame::None;
  return caja->style()
      ->subElementRect(QStyle::SE_LineEditContents, &opcion, caja)
      .marginsRemoved(caja->textMargins())
      .adjusted(MargenTexto, 0, -MargenTexto, 0);
}

// Marks one box whose text is longer than it shows: it follows the box's text, size and font,
// whether it is in use, and paints the mark over the box.
class MarcadorCorte : public QObject {
 public:
  explicit MarcadorCorte(QLineEdit* caja) : QObject(caja), caja_(caja) {
    caja->installEventFilter(this);
    connect(caja, &QLineEdit::textChanged, this, &MarcadorCorte::Medir);
    Medir();
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    switch (evento->type()) {
      case QEvent::FocusIn:
        enUso_ = true;
        caja_->update();
        break;
      case QEvent::FocusOut:
        // A context menu or another window takes the focus only for a while: the user is
        // still at work in the box, perhaps copying from it.
        if (const auto razon = static_cast<QFocusEvent*>(evento)->reason();
            razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) {
          enUso_ = false;
          if (cortado_)
            caja_->setCursorPosition(0);  // the start shows, and the mark tells the rest
          caja_->update();
        }
        break;
      case QEvent::Resize:
      case QEvent::FontChange:
      case QEvent::StyleChange:
        Medir();
        break;
      case QEvent::Paint:
        if (cortado_ && !enUso_) {
          static_cast<QObject*>(caja_)->event(evento);  // the box as it draws itself
          PintarMarca();
          return true;
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Medir() {
    cortado_ = TextoMasAnchoQueLaCaja(caja_);
    PonerNotaCaja(caja_, NotaCaja::TextoEntero, cortado_ ? caja_->text() : QString());
    caja_->update();
  }

  void PintarMarca() {
    const QRect texto = AreaTexto(caja_);
    const int ancho = caja_->fontMetrics().horizontalAdvance(Puntos) + 1;
    const QRect marca(texto.right() + 1 - ancho, texto.top(), ancho + MargenTexto, texto.height());
    QPainter pintor(caja_);
    pintor.fillRect(marca, caja_->palette().color(QPalette::Base));
    pintor.setPen(caja_->palette().color(QPalette::Text));
    pintor.drawText(marca, Qt::AlignLeft | Qt::AlignVCenter, Puntos);
  }

  QLineEdit* caja_;
  bool cortado_ = false;
  bool enUso_ = false;
};

}  // namespace

bool TextoMasAnchoQueLaCaja(const QLineEdit* caja) {
  // QLineEdit wants one more pixel than the text, for the cursor, before it scrolls.
  return caja->fontMetrics().horizontalAdvance(caja->text()) + 1 > AreaTexto(caja).width();
}

void SenalarTextoCortado(QLineEdit* caja) {
  new MarcadorCorte(caja);  // owned by the box
}

}  // namespace tramo
