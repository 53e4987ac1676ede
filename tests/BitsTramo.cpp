#include "tests/BitsTramo.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "core/BitCast.h"
#include "core/FalloAritmetico.h"
#include "core/Flujo.h"
#include "core/PerdFricc.h"
#include "core/Perdidas.h"

namespace tramo {

namespace {

const char* NombreFallo(TipoFallo tipo) {
  switch (tipo) {
    case TipoFallo::DivisionPorCero:
      return "DivisionPorCero";
    case TipoFallo::Desbordamiento:
      return "Desbordamiento";
    case TipoFallo::RaizNegativa:
      return "RaizNegativa";
    case TipoFallo::LogaritmoNoPositivo:
      return "LogaritmoNoPositivo";
    case TipoFallo::NoConverge:
      return "NoConverge";
  }
  return "?";
}

// All 16 digits, so that the text is the bits and nothing else: signs, zeros and subnormals
// included.
void Bits(std::string& linea, double x) {
  const std::uint64_t bits = bit_cast<std::uint64_t>(x);
  for (int desplazamiento = 60; desplazamiento >= 0; desplazamiento -= 4)
    linea += "0123456789abcdef"[(bits >> desplazamiento) & 0xF];
}

}  // namespace

std::string LineaTramo(const DatosTramo& datos) {
  std::string linea;
  for (const double x : {datos.ViscCinem, datos.CoefRugos, datos.CoefPerdMenores, datos.Long,
                         datos.Caudal, datos.DiamComerc}) {
    if (!linea.empty())
      linea += ' ';
    Bits(linea, x);
  }

  // Stage by stage, as the command runs them; the iteration on its own as well, for its count.
  ResultadosTramo r;
  try {
    linea += " | ";
    CalcularFlujo(datos, r);
    Bits(linea, r.AreaTubo);
    linea += ' ';
    Bits(linea, r.Veloc);

    linea += " | ";
    const IteracionPerdFricc iteracion = IterarPerdFricc(datos, r.Veloc);
    Bits(linea, iteracion.PerdFricc);
    linea += ' ' + std::to_string(iteracion.Evaluaciones);

    linea += " | ";
    CalcularPerdidas(datos, r);
    Bits(linea, r.PerdMenores);
    linea += ' ';
    Bits(linea, r.PerdTotal);
  } catch (const FalloAritmetico& fallo) {
    linea += NombreFallo(fallo.Tipo());
  }
  return linea;
}

std::optional<DatosTramo> LeerDatosTramo(std::string_view linea) {
  double valores[6];
  const char* p = linea.data();
  const char* const fin = p + linea.size();
  for (double& valor : valores) {
    std::uint64_t bits = 0;
    const std::from_chars_result leido = std::from_chars(p, fin, bits, 16);
    if (leido.ec != std::errc() || leido.ptr - p != 16)
      return std::nullopt;
    valor = bit_cast<double>(bits);
    p = leido.ptr;
    while (p != fin && *p == ' ')
      ++p;
  }
  return DatosTramo{.ViscCinem = valores[0],
                    .CoefRugos = valores[1],
                    .CoefPerdMenores = valores[2],
                    .Long = valores[3],
                    .Caudal = valores[4],
                    .DiamComerc = valores[5]};
}

}  // namespace tramo
