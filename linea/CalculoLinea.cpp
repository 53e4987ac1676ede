#include "linea/CalculoLinea.h"

#include <cmath>

#include "core/Flujo.h"
#include "core/Perdidas.h"
#include "linea/FrasesLinea.h"
#include "linea/LineaLeida.h"
#include "orden/TextoNumero.h"

namespace tramo {

namespace {

// Every limit is checked on the figure its cell shows, so that what is said and what is shown
// agree: a pressure of 9.996 m c.a. shows as 10 and meets a least pressure of 10.

// The velocity's limits; with `todos` false, only the highest, which a larger flow can only
// break more.
void AvisosVelocidad(const LineaLeida& linea, std::size_t i, double veloc, bool todos,
                     std::vector<AvisoLinea>& avisos) {
  const LimitesLeidos& limites = linea.Limites;
  const std::string& nombre = linea.Tramos[i].Nombre;
  const double mostrada = EnCentesimas(std::fabs(veloc));
  if (todos && limites.VelocMinima.has_value() && mostrada < *limites.VelocMinima) {
    avisos.push_back({TipoAviso::VelocMinima, true, i + 1,
                      FraseVelocidad(TipoAviso::VelocMinima, nombre, mostrada, *limites.VelocMinima,
                                     linea.Marca)});
  }
  if (limites.VelocMaxima.has_value() && mostrada > *limites.VelocMaxima) {
    avisos.push_back({TipoAviso::VelocMaxima, true, i + 1,
                      FraseVelocidad(TipoAviso::VelocMaxima, nombre, mostrada, *limites.VelocMaxima,
                                     linea.Marca)});
  }
}

// A point's pressure [m c.a.], at point `punto` (from 1); with `todos` false, only the limits
// that a larger flow can only break more. Below the atmosphere, nothing else is said of it.
void AvisosPresion(const LineaLeida& linea, std::size_t punto, double presion, bool todos,
                   std::vector<AvisoLinea>& avisos) {
  const LimitesLeidos& limites = linea.Limites;
  const double mostrada = EnCentesimas(EnUnidad(presion, linea.Unidad));
  const std::string nombre = NombrePunto(punto);
  const auto avisar = [&](TipoAviso tipo, double limite) {
    avisos.push_back({tipo, false, punto,
                      FrasePresion(tipo, nombre, mostrada, limite, linea.Unidad, linea.Marca)});
  };
  if (mostrada < 0) {
    avisar(TipoAviso::BajoAtmosfera, 0);
    return;
  }
  if (limites.PresionMinima.has_value() && mostrada < *limites.PresionMinima)
    avisar(TipoAviso::PresionMinima, *limites.PresionMinima);
  if (punto == linea.Tramos.size() && limites.PresionMinimaFinal.has_value() &&
      mostrada < *limites.PresionMinimaFinal)
    avisar(TipoAviso::PresionMinimaFinal, *limites.PresionMinimaFinal);
  if (todos && limites.PresionMaxima.has_value() && mostrada > *limites.PresionMaxima)
    avisar(TipoAviso::PresionMaxima, *limites.PresionMaxima);
}

// A section's class against the larger static pressure of its two ends [m c.a.].
void AvisoClase(const LineaLeida& linea, std::size_t i, double estatica,
                std::vector<AvisoLinea>& avisos) {
  const std::optional<double>& clase = linea.Tramos[i].Clase;
  if (!linea.Limites.ClaseContraEstatica || !clase.has_value())
    return;
  if (*clase * KilopascalesPorMegapascal < EnCentesimas(MetrosAguaAKilopascales(estatica))) {
    avisos.push_back({TipoAviso::ClaseInsuficiente, true, i + 1,
                      FraseClase(linea.Tramos[i].Nombre, *clase, estatica, linea.Marca)});
  }
}

AvisoLinea AvisoFallo(std::size_t i, const FalloTramoLinea& fallo) {
  return {TipoAviso::FalloTramo, true, i + 1, fallo.Informe};
}

// A head or a pressure beyond the double range: an overflow, said as the section's failure.
FalloTramoLinea FalloDesbordamiento(const LineaLeida& linea, std::size_t i,
                                    const CalculoTramo& calculo) {
  return DescribirFalloTramo(linea.Tramos[i].Nombre, linea.Tramos[i].Textos,
                             FalloTramo(FalloAritmetico(TipoFallo::Desbordamiento), calculo.Leidas),
                             linea.Marca);
}

TextosTramo TextosDelTramo(const LineaLeida& linea, std::size_t i, const CaudalFinal& final,
                           std::string& caudal) {
  caudal = CaudalDelTramo(linea, i, final);
  TextosTramo textos = linea.Tramos[i].Textos;
  textos[Magnitud::Caudal] = caudal;
  return textos;
}

}  // namespace

CalculoLinea CalcularLineaLeida(const LineaLeida& linea, const CaudalFinal& final) {
  const std::string_view marca = linea.Marca;
  const std::size_t n = linea.Tramos.size();
  CalculoLinea calculo;
  calculo.Tramos.resize(n);
  calculo.Puntos.resize(n + 1);

  std::vector<AvisoLinea> fallos;
  std::vector<AvisoLinea> avisos;

  const double cargaFuente = linea.Fuente.Carga;
  PuntoCalculado& origen = calculo.Puntos[0];
  origen.Nombre = NombrePunto(0);
  origen.Cota = linea.Fuente.Cota;
  origen.Piezometrica = cargaFuente;

  for (std::size_t i = 0; i < n; ++i) {
    const TramoLeido& leido = linea.Tramos[i];
    TramoCalculado& tramo = calculo.Tramos[i];
    tramo.Numero = i + 1;
    tramo.Nombre = leido.Nombre;
    tramo.Textos = TextosDelTramo(linea, i, final, tramo.CaudalTexto);
    tramo.Calculo = CalcularTramo(tramo.Textos, marca);
    tramo.CaudalMostrado = Cifra(tramo.Calculo.Leidas[Magnitud::Caudal], marca);
    if (tramo.Calculo.Fallo.has_value())
      tramo.Fallo = DescribirFalloTramo(tramo.Nombre, tramo.Textos, *tramo.Calculo.Fallo, marca);

    const PuntoCalculado& antes = calculo.Puntos[i];
    PuntoCalculado& punto = calculo.Puntos[i + 1];
    punto.Numero = i + 1;
    punto.Nombre = NombrePunto(i + 1);
    punto.Distancia = antes.Distancia + leido.Long;
    punto.Cota = leido.CotaFinal;
    if (tramo.Calculado() && antes.Piezometrica.has_value()) {
      // On the unrounded values: the head before it less the section's HT.
      const double carga = *antes.Piezometrica - tramo.Calculo.Resultados.PerdTotal;
      const double presion = carga - punto.Cota;
      if (std::isfinite(carga) && std::isfinite(presion)) {
        punto.Piezometrica = carga;
        punto.Presion = presion;
      } else {
        tramo.Fallo = FalloDesbordamiento(linea, i, tramo.Calculo);
      }
    }
    if (tramo.Fallo.has_value())
      fallos.push_back(AvisoFallo(i, *tramo.Fallo));
  }

  for (std::size_t i = 0; i <= n; ++i) {
    PuntoCalculado& punto = calculo.Puntos[i];
    punto.CargaEstatica = cargaFuente;
    punto.Estatica = cargaFuente - punto.Cota;
    if (punto.Piezometrica.has_value())
      punto.Presion = *punto.Piezometrica - punto.Cota;
    TextosPunto& t = punto.Mostrados;
    t.Distancia = Cifra(punto.Distancia, marca);
    t.Cota = Cifra(punto.Cota, marca);
    // The line's unit is one of the two shown beside it, or bar.
    const auto enLaUnidad = [&](double metrosAgua, const std::string& mca, const std::string& kpa) {
      switch (linea.Unidad) {
        case UnidadPresion::MetrosAgua:
          return mca;
        case UnidadPresion::Kilopascales:
          return kpa;
        case UnidadPresion::Bares:
          break;
      }
      return Cifra(EnUnidad(metrosAgua, linea.Unidad), marca);
    };
    if (punto.Presion.has_value()) {
      t.Piezometrica = Cifra(*punto.Piezometrica, marca);
      t.PresionMca = Cifra(*punto.Presion, marca);
      t.PresionKPa = Cifra(MetrosAguaAKilopascales(*punto.Presion), marca);
      t.Presion = enLaUnidad(*punto.Presion, t.PresionMca, t.PresionKPa);
      punto.BajoAtmosfera = EnCentesimas(EnUnidad(*punto.Presion, linea.Unidad)) < 0;
    }
    t.EstaticaMca = Cifra(punto.Estatica, marca);
    t.EstaticaKPa = Cifra(MetrosAguaAKilopascales(punto.Estatica), marca);
    t.Estatica = enLaUnidad(punto.Estatica, t.EstaticaMca, t.EstaticaKPa);
  }

  // Along the line: each section, then the point where it ends.
  for (std::size_t i = 0; i < n; ++i) {
    const TramoCalculado& tramo = calculo.Tramos[i];
    if (tramo.Calculado())
      AvisosVelocidad(linea, i, tramo.Calculo.Resultados.Veloc, true, avisos);
    AvisoClase(linea, i, std::fmax(calculo.Puntos[i].Estatica, calculo.Puntos[i + 1].Estatica),
               avisos);
    const PuntoCalculado& punto = calculo.Puntos[i + 1];
    if (punto.Presion.has_value())
      AvisosPresion(linea, i + 1, *punto.Presion, true, avisos);
  }
  calculo.Avisos = std::move(fallos);
  calculo.Avisos.insert(calculo.Avisos.end(), avisos.begin(), avisos.end());

  TotalesLinea& totales = calculo.Totales;
  totales.PresionFinal = calculo.Puntos.back().Presion;
  totales.PresionFinalFrase = FrasePresionFinal(totales.PresionFinal, linea.Unidad, marca);
  for (std::size_t i = 1; i <= n; ++i) {
    const std::optional<double>& presion = calculo.Puntos[i].Presion;
    if (presion.has_value() &&
        (!totales.PresionMasBaja.has_value() || *presion < *totales.PresionMasBaja)) {
      totales.PresionMasBaja = presion;
      totales.PuntoPresionMasBaja = i;
    }
  }
  totales.PresionMasBajaFrase = FrasePresionMasBaja(
      totales.PresionMasBaja, totales.PuntoPresionMasBaja.value_or(0), linea.Unidad, marca);
  return calculo;
}

CalculoLinea CalcularLinea(const Linea& linea, std::string_view marcaDecimal) {
  const LineaLeida leida = LeerLinea(linea, marcaDecimal);
  return CalcularLineaLeida(leida, {leida.CaudalFinal, std::nullopt});
}

std::optional<AvisoLinea> PrimerLimiteQueEndurece(const LineaLeida& linea,
                                                  std::int64_t centesimas) {
  const CaudalFinal final{{}, centesimas};
  std::vector<AvisoLinea> avisos;
  double carga = linea.Fuente.Carga;
  std::string caudal;
  for (std::size_t i = 0; i < linea.Tramos.size(); ++i) {
    // CALCULAR's reading and arithmetic, as CalcularTramo does them, without showing: the
    // texts that do not change with the flow were read once.
    const TextosTramo textos = TextosDelTramo(linea, i, final, caudal);
    LecturasTramo leidas = linea.Tramos[i].Leidas;
    leidas[Magnitud::Caudal] = LeerNumero(caudal, linea.Marca);
    const DatosTramo datos = ConvertirTramo(leidas);
    ResultadosTramo r;
    try {
      CalcularFlujo(datos, r);
      CalcularPerdidas(datos, r);
    } catch (const FalloAritmetico&) {
      // Said as the window says it, with its step: the whole section again, once.
      const CalculoTramo calculo = CalcularTramo(textos, linea.Marca);
      if (calculo.Fallo.has_value()) {
        return AvisoFallo(
            i, DescribirFalloTramo(linea.Tramos[i].Nombre, textos, *calculo.Fallo, linea.Marca));
      }
    }
    AvisosVelocidad(linea, i, r.Veloc, false, avisos);
    if (!avisos.empty())
      return avisos.front();
    carga = carga - r.PerdTotal;
    const double presion = carga - linea.Tramos[i].CotaFinal;
    if (!std::isfinite(carga) || !std::isfinite(presion)) {
      return AvisoFallo(i, FalloDesbordamiento(linea, i, CalcularTramo(textos, linea.Marca)));
    }
    AvisosPresion(linea, i + 1, presion, false, avisos);
    if (!avisos.empty())
      return avisos.front();
  }
  return std::nullopt;
}

}  // namespace tramo
