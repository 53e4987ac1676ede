#include "linea/SvgDibujo.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "orden/TextoSeguro.h"

namespace tramo {

namespace {

// Room around the plot for the ticks' texts, the axes' titles and the legend.
constexpr double MargenIzquierdo = 58;
constexpr double MargenDerecho = 16;
constexpr double MargenSuperior = 28;
constexpr double MargenInferior = 46;
constexpr double RadioPunto = 3.5;
constexpr double MedioGuion = 8;  // half the level dash of a one-point piece

struct Pluma {
  std::string_view Color;
  std::string_view Ancho;
  std::string_view Guiones;  // stroke-dasharray; empty for a solid line
};

Pluma PlumaDe(EstiloTrazo estilo) {
  switch (estilo) {
    case EstiloTrazo::Perfil:
      return {"#555555", "3", ""};
    case EstiloTrazo::Piezometrica:
      return {"#1565c0", "2", ""};
    case EstiloTrazo::Estatica:
      return {"#1565c0", "1", "6 4"};
    case EstiloTrazo::PresionMinima:
      return {"#c62828", "1.5", "2 3"};
  }
  return {"#000000", "1", ""};
}
constexpr std::string_view ColorFuera = "#c62828";
constexpr std::string_view ColorTexto = "#222222";

// A coordinate to a tenth of a unit, with the point whatever the locale: a page's user units
// need no more, and printf's %f would write the comma of a Spanish C locale.
std::string Numero(double x) {
  if (!std::isfinite(x))
    x = 0;
  x = std::fmax(-1e9, std::fmin(1e9, x));
  const std::int64_t decimas = std::llround(x * 10);
  const std::int64_t absoluto = decimas < 0 ? -decimas : decimas;
  std::string texto = decimas < 0 ? "-" : "";
  texto += std::to_string(absoluto / 10);
  if (absoluto % 10 != 0) {
    texto += '.';
    texto += static_cast<char>('0' + absoluto % 10);
  }
  return texto;
}

std::string Texto(std::string_view texto) {
  return EscaparHtml(TextoVisible(texto));
}

class Svg {
 public:
  Svg(const DibujoLinea& d, double ancho, double alto) : d_(d), ancho_(ancho), alto_(alto) {}

  double X(double x) const {
    const double rango = d_.EjeX.Maximo - d_.EjeX.Minimo;
    return MargenIzquierdo +
           (x - d_.EjeX.Minimo) / rango * (ancho_ - MargenIzquierdo - MargenDerecho);
  }
  double Y(double y) const {
    const double rango = d_.EjeY.Maximo - d_.EjeY.Minimo;
    return MargenSuperior +
           (d_.EjeY.Maximo - y) / rango * (alto_ - MargenSuperior - MargenInferior);
  }

  void Poner(std::initializer_list<std::string_view> partes) {
    for (const std::string_view parte : partes)
      s_.append(parte);
  }

  void Linea(std::string_view clase, double x1, double y1, double x2, double y2,
             std::string_view color, std::string_view ancho, std::string_view guiones) {
    Poner({"<line class=\"", clase, "\" x1=\"", Numero(x1), "\" y1=\"", Numero(y1), "\" x2=\"",
           Numero(x2), "\" y2=\"", Numero(y2), "\" stroke=\"", color, "\" stroke-width=\"", ancho,
           "\""});
    if (!guiones.empty())
      Poner({" stroke-dasharray=\"", guiones, "\""});
    Poner({"/>\n"});
  }

  void Rotulo(double x, double y, std::string_view ancla, std::string_view texto,
              std::string_view extra = "") {
    Poner({"<text x=\"", Numero(x), "\" y=\"", Numero(y), "\" text-anchor=\"", ancla, "\"", extra,
           ">", Texto(texto), "</text>\n"});
  }

  std::string Fin() && { return std::move(s_); }

 private:
  const DibujoLinea& d_;
  double ancho_;
  double alto_;
  std::string s_;
};

}  // namespace

std::string DibujoSvg(const DibujoLinea& d, double ancho, double alto) {
  Svg s(d, ancho, alto);
  const double izquierda = MargenIzquierdo;
  const double derecha = ancho - MargenDerecho;
  const double arriba = MargenSuperior;
  const double abajo = alto - MargenInferior;

  s.Poner({"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ", Numero(ancho), " ",
           Numero(alto), "\" width=\"", Numero(ancho), "\" height=\"", Numero(alto),
           "\" role=\"img\" font-family=\"sans-serif\" font-size=\"11\" fill=\"", ColorTexto,
           "\">\n<title>", Texto(d.Nombre), "</title>\n"});

  // The grid on the ticks, and their values.
  s.Poner({"<g class=\"ejes\">\n"});
  for (const MarcaEscala& m : d.EjeX.Marcas) {
    s.Linea("rejilla", s.X(m.Valor), arriba, s.X(m.Valor), abajo, "#dddddd", "1", "");
    s.Rotulo(s.X(m.Valor), abajo + 14, "middle", m.Texto);
  }
  for (const MarcaEscala& m : d.EjeY.Marcas) {
    s.Linea("rejilla", izquierda, s.Y(m.Valor), derecha, s.Y(m.Valor), "#dddddd", "1", "");
    s.Rotulo(izquierda - 4, s.Y(m.Valor) + 4, "end", m.Texto);
  }
  s.Rotulo((izquierda + derecha) / 2, alto - 8, "middle", d.TituloX);
  s.Rotulo(14, (arriba + abajo) / 2, "middle", d.TituloY,
           " transform=\"rotate(-90 14 " + Numero((arriba + abajo) / 2) + ")\"");
  s.Poner({"</g>\n"});

  for (const TrazoDibujo& t : d.Trazos) {
    const Pluma pluma = PlumaDe(t.Estilo);
    const std::string clase = "trazo " + std::string(NombreEstilo(t.Estilo));
    s.Poner({"<g class=\"", clase, "\">\n<title>", Texto(t.Nombre), "</title>\n"});
    for (const auto& pieza : t.Piezas) {
      if (pieza.size() == 1) {
        const double x = s.X(pieza[0].X);
        const double y = s.Y(pieza[0].Y);
        s.Linea(clase, x - MedioGuion, y, x + MedioGuion, y, pluma.Color, pluma.Ancho, "");
        continue;
      }
      s.Poner({"<polyline points=\""});
      for (std::size_t i = 0; i < pieza.size(); ++i)
        s.Poner({i == 0 ? "" : " ", Numero(s.X(pieza[i].X)), ",", Numero(s.Y(pieza[i].Y))});
      s.Poner({"\" fill=\"none\" stroke=\"", pluma.Color, "\" stroke-width=\"", pluma.Ancho, "\""});
      if (!pluma.Guiones.empty())
        s.Poner({" stroke-dasharray=\"", pluma.Guiones, "\""});
      s.Poner({"/>\n"});
    }
    s.Poner({"</g>\n"});
  }

  // A section that breaks a limit, over the pipe in the warning's colour, its words as its title.
  for (const TramoDibujo& t : d.Tramos) {
    if (!t.FueraDeLimite || t.Numero >= d.Puntos.size())
      continue;
    const PuntoXY& a = d.Puntos[t.Numero - 1].EnTubo;
    const PuntoXY& b = d.Puntos[t.Numero].EnTubo;
    std::string avisos;
    for (const std::string& aviso : t.Avisos)
      avisos += (avisos.empty() ? "" : "\n") + aviso;
    s.Poner({"<g class=\"tramo fuera\">\n<title>", Texto(avisos), "</title>\n"});
    s.Linea("tramo fuera", s.X(a.X), s.Y(a.Y), s.X(b.X), s.Y(b.Y), ColorFuera, "5", "");
    s.Poner({"</g>\n"});
  }

  // Every point on the pipe, labelled slantwise above it so that near points' labels pass.
  for (const PuntoDibujo& p : d.Puntos) {
    const double x = s.X(p.EnTubo.X);
    const double y = s.Y(p.EnTubo.Y);
    std::string titulo = p.Rotulo;
    for (const std::string& aviso : p.Avisos)
      titulo += "\n" + aviso;
    s.Poner({"<g class=\"punto", p.FueraDeLimite ? " fuera" : "", "\">\n<title>", Texto(titulo),
             "</title>\n<circle cx=\"", Numero(x), "\" cy=\"", Numero(y), "\" r=\"",
             Numero(RadioPunto), "\" fill=\"", p.FueraDeLimite ? ColorFuera : ColorTexto,
             "\"/>\n"});
    // Past the middle the label leans left, so that the last points' stay inside the drawing.
    const bool aLaIzquierda = x > (izquierda + derecha) / 2;
    const double xRotulo = aLaIzquierda ? x - 4 : x + 4;
    std::string giro = " transform=\"rotate(";
    giro += aLaIzquierda ? "35 " : "-35 ";
    giro += Numero(xRotulo) + " " + Numero(y - 6) + ")\"";
    if (p.FueraDeLimite)
      giro += " fill=\"" + std::string(ColorFuera) + "\" font-weight=\"bold\"";
    s.Rotulo(xRotulo, y - 6, aLaIzquierda ? "end" : "start", p.Rotulo, giro);
    s.Poner({"</g>\n"});
  }

  // The legend, along the top: a stroke of each line's pen and its name.
  double x = izquierda;
  s.Poner({"<g class=\"leyenda\">\n"});
  for (const TrazoDibujo& t : d.Trazos) {
    const Pluma pluma = PlumaDe(t.Estilo);
    s.Linea("leyenda " + std::string(NombreEstilo(t.Estilo)), x, 12, x + 20, 12, pluma.Color,
            pluma.Ancho, pluma.Guiones);
    s.Rotulo(x + 24, 16, "start", t.Nombre);
    x += 24 + 7 * static_cast<double>(t.Nombre.size()) + 14;
  }
  s.Poner({"</g>\n</svg>\n"});
  return std::move(s).Fin();
}

}  // namespace tramo
