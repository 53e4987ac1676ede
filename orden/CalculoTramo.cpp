#include "orden/CalculoTramo.h"

#include "core/FalloAritmetico.h"
#include "core/Flujo.h"
#include "core/Perdidas.h"
#include "core/Real.h"
#include "orden/TextoNumero.h"

namespace tramo {

namespace {

constexpr double LitrosPorMetroCubico = 1000;
constexpr double MilimetrosPorMetro = 1000;
constexpr double CentimetrosCuadradosPorMetroCuadrado = 10000;

}  // namespace

LecturasTramo LeerTramo(const TextosTramo& textos, std::string_view marcaDecimal) {
  LecturasTramo leidas;
  for (const Magnitud dato : DatosCalcular)
    leidas[dato] = LeerNumero(textos[dato], marcaDecimal);
  return leidas;
}

DatosTramo ConvertirTramo(const LecturasTramo& leidas) {
  DatosTramo datos;
  datos.ViscCinem = leidas[Magnitud::ViscCinem];
  datos.CoefRugos = leidas[Magnitud::CoefRugos];
  datos.CoefPerdMenores = leidas[Magnitud::CoefPerdMenores];
  datos.Long = leidas[Magnitud::Long];
  datos.Caudal = leidas[Magnitud::Caudal] / LitrosPorMetroCubico;
  datos.DiamComerc = leidas[Magnitud::DiamComerc] / MilimetrosPorMetro;
  return datos;
}

std::string MostrarResultado(double valor, std::string_view marcaDecimal) {
  return MostrarNumero(RedondearCentesimas(valor), marcaDecimal);
}

double AreaEnCentimetrosCuadrados(double areaMetrosCuadrados) {
  return (Real(areaMetrosCuadrados) * CentimetrosCuadradosPorMetroCuadrado).Valor();
}

CalculoTramo CalcularTramo(const TextosTramo& textos, std::string_view marcaDecimal) {
  CalculoTramo calculo;
  // All six are read and converted before anything is computed; what was read stays for the
  // report of a failure.
  calculo.Leidas = LeerTramo(textos, marcaDecimal);
  const DatosTramo datos = ConvertirTramo(calculo.Leidas);

  ResultadosTramo& r = calculo.Resultados;
  ResultadosMostrados& m = calculo.Mostrados;
  const auto mostrar = [marcaDecimal](double valor) {
    return MostrarResultado(valor, marcaDecimal);
  };
  try {
    CalcularFlujo(datos, r);
    m[Magnitud::Veloc] = EnPaso(PasoCalculo::Veloc, [&] { return mostrar(r.Veloc); });
    m[Magnitud::AreaTubo] = EnPaso(PasoCalculo::AreaTubo,
                                   [&] { return mostrar(AreaEnCentimetrosCuadrados(r.AreaTubo)); });

    CalcularPerdidas(datos, r);
    m[Magnitud::PerdFricc] = EnPaso(PasoCalculo::PerdFricc, [&] { return mostrar(r.PerdFricc); });
    m[Magnitud::PerdMenores] =
        EnPaso(PasoCalculo::PerdMenores, [&] { return mostrar(r.PerdMenores); });
    m[Magnitud::PerdTotal] = EnPaso(PasoCalculo::PerdTotal, [&] { return mostrar(r.PerdTotal); });
  } catch (const FalloAritmetico& fallo) {
    calculo.Fallo.emplace(fallo, calculo.Leidas);
  }
  return calculo;
}

}  // namespace tramo
