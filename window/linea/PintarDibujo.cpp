#include "window/linea/PintarDibujo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tramo {

namespace {

QString Texto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

// Each line's pen, in widths of the letters' height so that the page and the screen look alike.
QPen Pluma(EstiloTrazo estilo, double grueso) {
  switch (estilo) {
    case EstiloTrazo::Perfil:
      return QPen(QColor(0x6B, 0x4A, 0x2B), 2 * grueso);
    case EstiloTrazo::Piezometrica:
      return QPen(QColor(0x00, 0x4C, 0xB0), 2 * grueso);
    case EstiloTrazo::Estatica:
      return QPen(QColor(0x60, 0x60, 0x60), grueso, Qt::DashLine);
    case EstiloTrazo::PresionMinima:
      return QPen(QColor(0xC0, 0x00, 0x00), grueso, Qt::DotLine);
  }
  return QPen(Qt::black, grueso);
}

const QColor Fuera(0xC0, 0x00, 0x00);

// Metres along the line and of height onto the plot's rectangle.
struct Mapa {
  QRectF marco;
  const Escala& x;
  const Escala& y;

  QPointF operator()(const PuntoXY& p) const {
    const double ancho = x.Maximo - x.Minimo, alto = y.Maximo - y.Minimo;
    return {marco.left() + (ancho > 0 ? (p.X - x.Minimo) / ancho : 0) * marco.width(),
            marco.bottom() - (alto > 0 ? (p.Y - y.Minimo) / alto : 0) * marco.height()};
  }
};

}  // namespace

void PintarDibujo(QPainter& pintor, const QRectF& area, const DibujoLinea& dibujo) {
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF letra(pintor.font(), pintor.device());
  const double alto = letra.height();
  const double grueso = std::max(1.0, alto / 12);

  double anchoMarcasY = 0;
  for (const MarcaEscala& m : dibujo.EjeY.Marcas)
    anchoMarcasY = std::max(anchoMarcasY, letra.horizontalAdvance(Texto(m.Texto)));
  // Room for the titles and the ticks' texts; the legend above.
  const QRectF marco =
      area.adjusted(alto * 1.5 + anchoMarcasY + alto * 0.5, alto * 2.5, -alto * 1.5, -alto * 3);
  if (marco.width() <= 0 || marco.height() <= 0) {
    pintor.restore();
    return;
  }
  const Mapa mapa{marco, dibujo.EjeX, dibujo.EjeY};

  // The grid at every tick, and the ticks' texts.
  pintor.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), grueso / 2));
  for (const MarcaEscala& m : dibujo.EjeX.Marcas) {
    const double x = mapa({m.Valor, dibujo.EjeY.Minimo}).x();
    pintor.drawLine(QPointF(x, marco.top()), QPointF(x, marco.bottom()));
  }
  for (const MarcaEscala& m : dibujo.EjeY.Marcas) {
    const double y = mapa({dibujo.EjeX.Minimo, m.Valor}).y();
    pintor.drawLine(QPointF(marco.left(), y), QPointF(marco.right(), y));
  }
  pintor.setPen(QPen(Qt::black, grueso / 2));
  pintor.drawRect(marco);
  for (const MarcaEscala& m : dibujo.EjeX.Marcas) {
    const double x = mapa({m.Valor, dibujo.EjeY.Minimo}).x();
    const QString t = Texto(m.Texto);
    pintor.drawText(QPointF(x - letra.horizontalAdvance(t) / 2, marco.bottom() + alto), t);
  }
  for (const MarcaEscala& m : dibujo.EjeY.Marcas) {
    const double y = mapa({dibujo.EjeX.Minimo, m.Valor}).y();
    const QString t = Texto(m.Texto);
    pintor.drawText(QPointF(marco.left() - alto * 0.3 - letra.horizontalAdvance(t),
                            y + letra.ascent() / 2 - letra.descent() / 2),
                    t);
  }
  // The axes' titles: X below the ticks, Y upright along the left edge.
  const QString tituloX = Texto(dibujo.TituloX);
  pintor.drawText(QPointF(marco.center().x() - letra.horizontalAdvance(tituloX) / 2,
                          marco.bottom() + alto * 2.2),
                  tituloX);
  const QString tituloY = Texto(dibujo.TituloY);
  pintor.save();
  pintor.translate(area.left() + letra.ascent(),
                   marco.center().y() + letra.horizontalAdvance(tituloY) / 2);
  pintor.rotate(-90);
  pintor.drawText(QPointF(0, 0), tituloY);
  pintor.restore();

  // The lines, in their order; a piece of one point is a level dash there.
  pintor.setClipRect(marco.adjusted(-grueso * 3, -grueso * 3, grueso * 3, grueso * 3));
  for (const TrazoDibujo& trazo : dibujo.Trazos) {
    pintor.setPen(Pluma(trazo.Estilo, grueso));
    for (const auto& pieza : trazo.Piezas) {
      if (pieza.size() == 1) {
        const QPointF p = mapa(pieza.front());
        pintor.drawLine(p - QPointF(alto, 0), p + QPointF(alto, 0));
        continue;
      }
      QPainterPath camino;
      for (std::size_t i = 0; i < pieza.size(); ++i) {
        if (i == 0)
          camino.moveTo(mapa(pieza[i]));
        else
          camino.lineTo(mapa(pieza[i]));
      }
      pintor.drawPath(camino);
    }
  }
  // The sections out of a limit, or failed, over the pipe in the warning's colour.
  for (const TramoDibujo& tramo : dibujo.Tramos) {
    if (!tramo.FueraDeLimite || tramo.Numero >= dibujo.Puntos.size())
      continue;
    pintor.setPen(QPen(Fuera, 4 * grueso));
    pintor.drawLine(mapa(dibujo.Puntos[tramo.Numero - 1].EnTubo),
                    mapa(dibujo.Puntos[tramo.Numero].EnTubo));
  }
  pintor.setClipping(false);

  // Every point, with its label in the first place near it that no label yet painted takes:
  // above the pipe, below it, then further away; those out of a limit in the warning's colour,
  // their words in the label.
  QList<QRectF> ocupados;
  for (const PuntoDibujo& punto : dibujo.Puntos) {
    const QPointF p = mapa(punto.EnTubo);
    const QColor color = punto.FueraDeLimite ? Fuera : QColor(Qt::black);
    pintor.setPen(QPen(color, grueso));
    pintor.setBrush(punto.FueraDeLimite ? QBrush(Fuera) : QBrush(Qt::white));
    pintor.drawEllipse(p, alto / 4, alto / 4);
    const QString rotulo = Texto(punto.Rotulo);
    const double ancho = letra.horizontalAdvance(rotulo);
    const double x = std::clamp(p.x() - ancho / 2, area.left(), area.right() - ancho);
    QRectF sitio;
    for (const double lineas : {-1.4, 0.4, -2.5, 1.5, -3.6, 2.6, -4.7, 3.7}) {
      const double arriba = std::clamp(p.y() + lineas * alto, marco.top(), marco.bottom() - alto);
      const QRectF caja(x, arriba, ancho, alto);
      const bool libre = std::none_of(ocupados.begin(), ocupados.end(),
                                      [&](const QRectF& o) { return o.intersects(caja); });
      if (sitio.isNull() || libre)
        sitio = caja;
      if (libre)
        break;
    }
    ocupados << sitio;
    pintor.drawText(QPointF(sitio.left(), sitio.top() + letra.ascent()), rotulo);
  }

  // The legend, across the top.
  double x = marco.left();
  const double y = area.top() + alto;
  for (const TrazoDibujo& trazo : dibujo.Trazos) {
    pintor.setPen(Pluma(trazo.Estilo, grueso));
    pintor.drawLine(QPointF(x, y - letra.ascent() / 3),
                    QPointF(x + alto * 2, y - letra.ascent() / 3));
    pintor.setPen(Qt::black);
    const QString nombre = Texto(trazo.Nombre);
    pintor.drawText(QPointF(x + alto * 2.5, y), nombre);
    x += alto * 4 + letra.horizontalAdvance(nombre);
  }
  pintor.restore();
}

}  // namespace tramo
