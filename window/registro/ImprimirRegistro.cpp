#include "window/registro/ImprimirRegistro.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace tramo {

namespace {

// The sheet's table: the page's width, thin black rules, room around each cell; set here in the
// layout's units rather than taken from the HTML's pixels.
void FormatoHoja(QTextDocument& hoja, double pixelesPorMm) {
  for (QTextFrame* marco : hoja.rootFrame()->childFrames()) {
    auto* tabla = qobject_cast<QTextTable*>(marco);
    if (tabla == nullptr)
      continue;
    QTextTableFormat formato = tabla->format();
    formato.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    formato.setBorder(0.25 * pixelesPorMm);
    formato.setBorderBrush(Qt::black);
    formato.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    formato.setBorderCollapse(true);
    formato.setCellSpacing(0);
    formato.setCellPadding(1.0 * pixelesPorMm);
    // Room for a caption on one line, for the typed text and for the value read.
    formato.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 40),
                                       QTextLength(QTextLength::PercentageLength, 27),
                                       QTextLength(QTextLength::PercentageLength, 33)});
    tabla->setFormat(formato);
    // The title, in its first row, larger.
    QTextCursor titulo = tabla->cellAt(0, 0).firstCursorPosition();
    titulo.setPosition(tabla->cellAt(0, 0).lastCursorPosition().position(),
                       QTextCursor::KeepAnchor);
    QTextCharFormat mayor;
    mayor.setFontPointSize(13);
    titulo.mergeCharFormat(mayor);
  }
}

}  // namespace

bool ImprimirRegistro(QPrinter& impresora, const RegistroCalculo& registro) {
  // Laid out at a fixed resolution of its own, not the screen's nor the printer's, then drawn
  // scaled to the printer's: the same sheet on every printer and every screen.
  constexpr double Ppp = 300;  // the layout's pixels per inch
  QImage lienzo(1, 1, QImage::Format_Mono);
  lienzo.setDotsPerMeterX(qRound(Ppp / 0.0254));
  lienzo.setDotsPerMeterY(qRound(Ppp / 0.0254));
  QTextDocument hoja;
  hoja.documentLayout()->setPaintDevice(&lienzo);
  QFont letra;
  letra.setStyleHint(QFont::SansSerif);
  letra.setFamilies({"DejaVu Sans", "Arial", "Liberation Sans"});
  letra.setPointSizeF(10);
  hoja.setDefaultFont(letra);
  hoja.setDocumentMargin(0);
  hoja.setHtml(QString::fromStdString(registro.Html));
  FormatoHoja(hoja, Ppp / 25.4);

  // The painter starts at the top left corner inside the margins.
  const double aLaImpresora = impresora.resolution() / Ppp;
  const QRectF pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
  // A sheet longer than the page (a pasted text of thousands of characters) is shrunk to fit,
  // laid out wider as it shrinks so that it keeps the page's width: the largest shrinking that
  // fits, to a hundredth or so.
  // What more the sheet laid out for `encoger` must shrink to fit: 1 where it fits.
  const auto encogerMas = [&](double encoger) {
    hoja.setTextWidth(pagina.width() / (aLaImpresora * encoger));
    const QSizeF tamano = hoja.size() * (aLaImpresora * encoger);
    return std::min({1.0, pagina.width() / tamano.width(), pagina.height() / tamano.height()});
  };
  double encoger = 1;
  if (const double falta = encogerMas(1); falta < 1) {
    // Shrunk by `falta` at the page's width it fits, and laid out wider it fits the more.
    double siCabe = falta, noCabe = 1;
    for (int vez = 0; vez < 8; ++vez) {
      const double medio = (siCabe + noCabe) / 2;
      (encogerMas(medio) < 1 ? noCabe : siCabe) = medio;
    }
    encoger = siCabe * encogerMas(siCabe);
  }

  QPainter pintor;
  if (!pintor.begin(&impresora))
    return false;
  pintor.scale(aLaImpresora * encoger, aLaImpresora * encoger);
  hoja.drawContents(&pintor);
  return pintor.end();
}

}  // namespace tramo
