#include "linea/Presion.h"

#include "orden/TextoNumero.h"

namespace tramo {

double MetrosAguaAKilopascales(double metrosAgua) {
  return metrosAgua * KilopascalesPorMetroAgua;
}

double EnUnidad(double metrosAgua, UnidadPresion unidad) {
  switch (unidad) {
    case UnidadPresion::Kilopascales:
      return MetrosAguaAKilopascales(metrosAgua);
    case UnidadPresion::Bares:
      return MetrosAguaAKilopascales(metrosAgua) / KilopascalesPorBar;
    case UnidadPresion::MetrosAgua:
      break;
  }
  return metrosAgua;
}

double AMetrosAgua(double valor, UnidadPresion unidad) {
  switch (unidad) {
    case UnidadPresion::Kilopascales:
      return valor / KilopascalesPorMetroAgua;
    case UnidadPresion::Bares:
      return (valor * KilopascalesPorBar) / KilopascalesPorMetroAgua;
    case UnidadPresion::MetrosAgua:
      break;
  }
  return valor;
}

NombreUnidad NombreDe(UnidadPresion unidad) {
  switch (unidad) {
    case UnidadPresion::Kilopascales:
      return {"kPa", "kilopascales"};
    case UnidadPresion::Bares:
      return {"bar", "bares"};
    case UnidadPresion::MetrosAgua:
      break;
  }
  return {"m c.a.", "metros de columna de agua"};
}

CargaFuente LeerFuente(const FuenteLinea& fuente, UnidadPresion unidad,
                       std::string_view marcaDecimal) {
  const double cota = LeerNumero(fuente.Cota, marcaDecimal);
  if (fuente.Tipo == TipoFuente::Deposito)
    return {cota, cota};
  return {cota + AMetrosAgua(LeerNumero(fuente.Presion, marcaDecimal), unidad), cota};
}

}  // namespace tramo
