#include "tablas/CitasAyudas.h"

#include <cstddef>
#include <string>

#include "tablas/Accesorios.h"
#include "tablas/Centesimas.h"
#include "tablas/ConMarca.h"

namespace tramo {

ValorDeTabla CitaViscosidad(const ViscosidadAgua& fila) {
  return {"Agua a " + TextoEntero(fila.Celsius) + " °C", std::string(FuenteViscosidad)};
}

ValorDeTabla CitaRugosidad(const RugosidadMaterial& fila) {
  return {std::string(fila.Material), std::string(fila.Fuente->Cita)};
}

ValorDeTabla CitaAccesorios(std::span<const int> cuentas) {
  const auto filas = TablaAccesorios();
  std::string contados;
  for (std::size_t i = 0; i < cuentas.size() && i < filas.size(); ++i) {
    if (cuentas[i] == 0)
      continue;
    if (!contados.empty())
      contados += "; ";
    contados += TextoEntero(cuentas[i]) + " × " + std::string(filas[i].Nombre);
  }
  return {contados.empty() ? "ningún accesorio" : contados, std::string(FuenteAccesorios)};
}

ValorDeTabla CitaTubo(const TuboComercial& tubo, std::string_view marcaDecimal) {
  std::string_view norma;
  for (const MaterialTubo& m : MaterialesTubo()) {
    if (m.Material == tubo.Material)
      norma = m.Norma;
  }
  return {std::string(tubo.Material) + ", " + NombreMedida(tubo) + ", " +
              ConMarca(TextoClase(tubo), marcaDecimal) + ", pared " +
              ConMarca(TextoDecimas(tubo.EspesorDecimas), marcaDecimal) +
              " mm, diámetro interior medio",
          std::string(norma)};
}

}  // namespace tramo
