#include "window/linea/ImprimirLinea.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <array>

#include "linea/Presion.h"
#include "window/linea/PintarDibujo.h"

namespace tramo {

namespace {

QString Texto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

// The printed table's columns: the section's name wider than the figures.
struct ColumnaHoja {
  const char* Rotulo;
  double Peso;
};
constexpr std::array<ColumnaHoja, 13> Columnas{{{"Tramo", 2.1},
                                                {"L [m]", 1},
                                                {"D [mm]", 1},
                                                {"ks [m]", 1.1},
                                                {"Km", 0.8},
                                                {"Clase [MPa]", 0.9},
                                                {"Cota [m]", 1},
                                                {"Extr. [l/s]", 1},
                                                {"Q [l/s]", 1},
                                                {"V [m/s]", 1.15},
                                                {"HT [m]", 1},
                                                {"Carga [m]", 1},
                                                {"Presión", 1.4}}};

QStringList Fila(const Linea& linea, const CalculoLinea& calculo, std::size_t i) {
  const TramoLinea& t = linea.Tramos[i];
  QString nombre = QString::number(i + 1);
  if (!t.Nombre.empty())
    nombre += " " + Texto(t.Nombre);
  QStringList fila{nombre,
                   Texto(t.Long),
                   Texto(t.DiamComerc),
                   Texto(t.CoefRugos),
                   Texto(t.PerdMenores),
                   Texto(t.Clase),
                   Texto(t.CotaFinal),
                   Texto(t.Extraccion)};
  if (i < calculo.Tramos.size()) {
    const TramoCalculado& c = calculo.Tramos[i];
    const TextosPunto& fin = calculo.Puntos[i + 1].Mostrados;
    fila << Texto(c.CaudalMostrado) << Texto(c.Calculo.Mostrados[Magnitud::Veloc])
         << Texto(c.Calculo.Mostrados[Magnitud::PerdTotal]) << Texto(fin.Piezometrica)
         << Texto(fin.Presion);
  }
  return fila;
}

class Hoja {
 public:
  Hoja(QPrinter& impresora, QPainter& pintor) : impresora_(impresora), pintor_(pintor) {
    area_ = impresora.pageLayout().paintRectPixels(impresora.resolution());
    area_.moveTo(0, 0);
    QFont letra("Sans Serif");
    letra.setPointSizeF(8.5);
    pintor.setFont(letra);
    alto_ = QFontMetricsF(letra, &impresora).height();
    y_ = area_.top();
  }

  double Alto() const { return alto_; }
  double Queda() const { return area_.bottom() - y_; }
  QRectF Resto() const { return {area_.left(), y_, area_.width(), Queda()}; }
  void Bajar(double cuanto) { y_ += cuanto; }

  bool NuevaHoja() {
    y_ = area_.top();
    return impresora_.newPage();
  }

  void Linea(const QString& texto, bool negrita = false) {
    QFont letra = pintor_.font();
    letra.setBold(negrita);
    pintor_.setFont(letra);
    const QRectF caja = pintor_.boundingRect(Resto(), Qt::TextWordWrap, texto);
    pintor_.drawText(Resto(), Qt::TextWordWrap, texto);
    letra.setBold(false);
    pintor_.setFont(letra);
    y_ += caja.height();
  }
  double AltoDe(const QString& texto) const {
    return pintor_.boundingRect(Resto(), Qt::TextWordWrap, texto).height();
  }

  // A row of the table; the header's captions wrap inside their cells rather than be cut.
  void FilaTabla(const QStringList& celdas, bool cabecera) {
    double pesos = 0;
    for (const ColumnaHoja& c : Columnas)
      pesos += c.Peso;
    const double alto = cabecera ? AltoCabecera() : AltoFila();
    double x = area_.left();
    QFont letra = pintor_.font();
    letra.setBold(cabecera);
    pintor_.setFont(letra);
    pintor_.setPen(QPen(Qt::black, 0));
    for (std::size_t i = 0; i < Columnas.size(); ++i) {
      const double ancho = area_.width() * Columnas[i].Peso / pesos;
      const QRectF celda(x, y_, ancho, alto);
      pintor_.drawRect(celda);
      const QString texto = i < std::size_t(celdas.size()) ? celdas[qsizetype(i)] : QString();
      const QRectF dentro = celda.adjusted(alto_ * 0.2, 0, -alto_ * 0.2, 0);
      if (cabecera) {
        pintor_.drawText(dentro, Qt::AlignCenter | Qt::TextWordWrap, texto);
      } else {
        const QString cabe =
            QFontMetricsF(letra, &impresora_).elidedText(texto, Qt::ElideRight, dentro.width());
        pintor_.drawText(dentro, Qt::AlignVCenter | (i == 0 ? Qt::AlignLeft : Qt::AlignRight),
                         cabe);
      }
      x += ancho;
    }
    letra.setBold(false);
    pintor_.setFont(letra);
    y_ += alto;
  }
  double AltoCabecera() const { return alto_ * 2.6; }
  double AltoFila() const { return alto_ * 1.3; }

 private:
  QPrinter& impresora_;
  QPainter& pintor_;
  QRectF area_;
  double alto_;
  double y_;
};

}  // namespace

bool ImprimirLinea(QPrinter& impresora, const HojaLinea& hoja, const Linea& linea,
                   const CalculoLinea& calculo, const DibujoLinea& dibujo) {
  QPainter pintor;
  if (!pintor.begin(&impresora))
    return false;
  Hoja papel(impresora, pintor);
  QStringList cabecera;
  for (const ColumnaHoja& c : Columnas)
    cabecera << c.Rotulo;
  cabecera.last() += " [" + Texto(NombreDe(linea.Unidad).Simbolo) + "]";

  const QString titulo = Texto(hoja.Titulo);
  papel.Linea(titulo, true);
  papel.Linea(Texto(hoja.Subtitulo));
  papel.Linea(Texto(hoja.Origen));
  papel.Bajar(papel.Alto() * 0.5);

  // The drawing takes what the heading, a dozen rows and the conclusions leave of the sheet.
  double conclusiones = 0;
  for (const std::string& c : hoja.Conclusiones)
    conclusiones += papel.AltoDe(Texto(c));
  const double filas = papel.AltoCabecera() + papel.AltoFila() * TramosPrimeraHoja;
  const double altoDibujo =
      std::max(papel.Alto() * 12, papel.Queda() - filas -
                                      std::min(conclusiones, papel.Alto() * 12) - papel.Alto() * 2);
  PintarDibujo(pintor, QRectF(papel.Resto().topLeft(), QSizeF(papel.Resto().width(), altoDibujo)),
               dibujo);
  papel.Bajar(altoDibujo + papel.Alto() * 0.5);

  papel.FilaTabla(cabecera, true);
  for (std::size_t i = 0; i < linea.Tramos.size(); ++i) {
    // After the first sheet's dozen, or wherever a sheet ends: a new sheet, its heading again.
    if (i == std::size_t(TramosPrimeraHoja) || papel.Queda() < papel.AltoFila()) {
      if (!papel.NuevaHoja())
        return false;
      papel.Linea(titulo + " (continúa)", true);
      papel.Bajar(papel.Alto() * 0.5);
      papel.FilaTabla(cabecera, true);
    }
    papel.FilaTabla(Fila(linea, calculo, i), false);
  }

  papel.Bajar(papel.Alto() * 0.5);
  for (const std::string& c : hoja.Conclusiones) {
    const QString texto = Texto(c);
    if (papel.Queda() < papel.AltoDe(texto)) {
      if (!papel.NuevaHoja())
        return false;
      papel.Linea(titulo + " (continúa)", true);
    }
    papel.Linea(texto);
  }
  return pintor.end();
}

}  // namespace tramo
