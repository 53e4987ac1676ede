#include "linea/DibujoLinea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "linea/LineaLeida.h"
#include "linea/Presion.h"

namespace tramo {

namespace {

// Enough ticks to read a height to a metre or two on a screen, few enough for a phone.
constexpr int MarcasX = 8;
constexpr int MarcasY = 7;

// What a warning says beside its point or section, in a word or two.
std::string_view Breve(TipoAviso tipo) {
  switch (tipo) {
    case TipoAviso::FalloTramo:
      return "sin calcular";
    case TipoAviso::BajoAtmosfera:
      return "bajo la atmosférica";
    case TipoAviso::PresionMinima:
    case TipoAviso::PresionMinimaFinal:
      return "bajo la mínima";
    case TipoAviso::PresionMaxima:
      return "sobre la máxima";
    case TipoAviso::VelocMinima:
      return "velocidad baja";
    case TipoAviso::VelocMaxima:
      return "velocidad alta";
    case TipoAviso::ClaseInsuficiente:
      return "clase insuficiente";
  }
  return "fuera de límite";
}

void Anadir(std::string& breves, std::string_view breve) {
  if (breves.find(breve) != std::string::npos)
    return;
  if (!breves.empty())
    breves += ", ";
  breves += breve;
}

}  // namespace

std::string_view NombreEstilo(EstiloTrazo estilo) {
  switch (estilo) {
    case EstiloTrazo::Perfil:
      return "perfil";
    case EstiloTrazo::Piezometrica:
      return "piezometrica";
    case EstiloTrazo::Estatica:
      return "estatica";
    case EstiloTrazo::PresionMinima:
      return "presion-minima";
  }
  return "perfil";
}

DibujoLinea DescribirDibujo(const Linea& linea, const CalculoLinea& calculo,
                            std::string_view marcaDecimal) {
  DibujoLinea d;
  d.TituloX = "Distancia desde el origen [m]";
  d.TituloY = "Cota [m]";
  const std::vector<PuntoCalculado>& puntos = calculo.Puntos;

  TrazoDibujo perfil{EstiloTrazo::Perfil, "Perfil del tubo", {{}}};
  TrazoDibujo estatica{EstiloTrazo::Estatica, "Nivel estático", {{}}};
  TrazoDibujo piezometrica{EstiloTrazo::Piezometrica, "Línea piezométrica", {}};
  TrazoDibujo minima{EstiloTrazo::PresionMinima, "Presión mínima", {}};
  bool piezaAbierta = false;
  for (const PuntoCalculado& p : puntos) {
    perfil.Piezas[0].push_back({p.Distancia, p.Cota});
    estatica.Piezas[0].push_back({p.Distancia, p.CargaEstatica});
    if (p.Piezometrica) {
      if (!piezaAbierta)
        piezometrica.Piezas.emplace_back();
      piezometrica.Piezas.back().push_back({p.Distancia, *p.Piezometrica});
    }
    piezaAbierta = p.Piezometrica.has_value();
  }

  // The least pressure that applies at each point fed by the line (from 1): the one at every
  // point, and at the end the greater of it and the one at the end.
  const LimitesLeidos limites = LeerLinea(linea, marcaDecimal).Limites;
  const auto EnMetros = [&linea](const std::optional<double>& presion) -> std::optional<double> {
    if (!presion)
      return std::nullopt;
    return AMetrosAgua(*presion, linea.Unidad);
  };
  const std::optional<double> enCada = EnMetros(limites.PresionMinima);
  const std::optional<double> enFinal = EnMetros(limites.PresionMinimaFinal);
  if (puntos.size() > 1 && (enCada || enFinal)) {
    minima.Piezas.emplace_back();
    for (std::size_t i = enCada ? 1 : puntos.size() - 1; i < puntos.size(); ++i) {
      double presion = enCada.value_or(0);
      if (i + 1 == puntos.size() && enFinal)
        presion = enCada ? std::max(*enCada, *enFinal) : *enFinal;
      minima.Piezas[0].push_back({puntos[i].Distancia, puntos[i].Cota + presion});
    }
  }

  // Painted from the ground up: the pipe, the levels above it, the head on top.
  for (TrazoDibujo* t : {&perfil, &estatica, &minima, &piezometrica}) {
    if (!t->Piezas.empty() && !t->Piezas[0].empty())
      d.Trazos.push_back(std::move(*t));
  }

  double xMaximo = 0;
  double yMinimo = std::numeric_limits<double>::infinity();
  double yMaximo = -std::numeric_limits<double>::infinity();
  for (const TrazoDibujo& t : d.Trazos) {
    for (const auto& pieza : t.Piezas) {
      for (const PuntoXY& p : pieza) {
        xMaximo = std::fmax(xMaximo, p.X);
        yMinimo = std::fmin(yMinimo, p.Y);
        yMaximo = std::fmax(yMaximo, p.Y);
      }
    }
  }
  d.EjeX = EscalaRedonda(0, xMaximo, MarcasX, marcaDecimal);
  d.EjeY = EscalaRedonda(yMinimo, yMaximo, MarcasY, marcaDecimal);

  const std::string_view unidad = NombreDe(linea.Unidad).Simbolo;
  for (const PuntoCalculado& p : puntos) {
    PuntoDibujo punto;
    punto.Numero = p.Numero;
    punto.EnTubo = {p.Distancia, p.Cota};
    punto.YPiezometrica = p.Piezometrica;
    punto.Rotulo = p.Nombre + ": " +
                   (p.Mostrados.Presion.empty() ? std::string("sin calcular")
                                                : p.Mostrados.Presion + " " + std::string(unidad));
    std::string breves;
    for (const AvisoLinea& aviso : calculo.Avisos) {
      if (aviso.EnTramo || aviso.Numero != p.Numero)
        continue;
      punto.FueraDeLimite = true;
      punto.Avisos.push_back(aviso.Mensaje.Texto);
      Anadir(breves, Breve(aviso.Tipo));
    }
    if (!breves.empty())
      punto.Rotulo += " (" + breves + ")";
    d.Puntos.push_back(std::move(punto));
  }

  for (std::size_t i = 1; i < puntos.size(); ++i) {
    TramoDibujo tramo{i, puntos[i - 1].Distancia, puntos[i].Distancia, false, {}};
    for (const AvisoLinea& aviso : calculo.Avisos) {
      if (aviso.EnTramo && aviso.Numero == i) {
        tramo.FueraDeLimite = true;
        tramo.Avisos.push_back(aviso.Mensaje.Texto);
      }
    }
    d.Tramos.push_back(std::move(tramo));
  }

  d.Nombre = "Perfil y línea piezométrica";
  if (!linea.Nombre.empty())
    d.Nombre += " de «" + linea.Nombre + "»";
  const std::string& masBaja = calculo.Totales.PresionMasBajaFrase.Texto;
  d.Nombre +=
      ". " + (masBaja.empty() ? std::string("Ningún punto con presión calculada") : masBaja);
  return d;
}

}  // namespace tramo
