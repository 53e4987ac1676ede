#include "orden/CalculoTramo.h"

#include <cmath>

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
  // The page's MostrarNumero writes the shortest digits of a double by exact decimal
  // arithmetic (its library has no to_chars for them), some ten microseconds each in
  // WebAssembly: a line of a hundred sections shows more than a thousand results. A result
  // rounded to hundredths is k/100 for a whole k; below 10^15 in magnitude that decimal has at
  // most 15 significant digits, so no shorter decimal reads as the same double, and it is the
  // very text MostrarNumero writes: k's digits, the mark before the last two, the zeros at the
  // end left off. k is RedondearCentesimas's own floor(x × 100 + 0.5) on the same operations;
  // where it overflows, or is 10^15 or more, the general way below says so.
  const double centesimas = std::floor(valor * 100 + 0.5);
  if (std::fabs(centesimas) < 1e15) {
    const auto k = static_cast<long long>(centesimas);
    if (k == 0)
      return "0";
    const unsigned long long magnitud =
        k < 0 ? 0ULL - static_cast<unsigned long long>(k) : static_cast<unsigned long long>(k);
    std::string texto = k < 0 ? "-" : "";
    texto.append(std::to_string(magnitud / 100));
    const unsigned long long resto = magnitud % 100;
    if (resto != 0) {
      texto.append(marcaDecimal);
      texto.push_back(static_cast<char>('0' + resto / 10));
      if (resto % 10 != 0)
        texto.push_back(static_cast<char>('0' + resto % 10));
    }
    return texto;
  }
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
