#include "linea/LineaLeida.h"

#include "orden/Blancos.h"
#include "orden/TextoNumero.h"

namespace tramo {

namespace {

bool EnBlanco(std::string_view texto) {
  return texto.find_first_not_of(Blancos) == std::string_view::npos;
}

std::optional<double> LeerLimite(std::string_view texto, std::string_view marcaDecimal) {
  if (EnBlanco(texto))
    return std::nullopt;
  return LeerNumero(texto, marcaDecimal);
}

std::string NombreTramo(std::size_t numero, std::string_view nombre) {
  std::string texto = "Tramo " + std::to_string(numero);
  if (!EnBlanco(nombre))
    texto += " (" + std::string(nombre) + ")";
  return texto;
}

}  // namespace

LineaLeida LeerLinea(const Linea& linea, std::string_view marcaDecimal) {
  LineaLeida leida;
  leida.Marca = marcaDecimal;
  leida.Unidad = linea.Unidad;
  leida.Fuente = LeerFuente(linea.Fuente, linea.Unidad, marcaDecimal);
  leida.CaudalFinal = linea.CaudalFinal;

  const LimitesLinea& limites = linea.Limites;
  LimitesLeidos& l = leida.Limites;
  l.PresionMinima = LeerLimite(limites.PresionMinima, marcaDecimal);
  l.PresionMinimaFinal = LeerLimite(limites.PresionMinimaFinal, marcaDecimal);
  l.PresionMaxima = LeerLimite(limites.PresionMaxima, marcaDecimal);
  l.VelocMinima = LeerLimite(limites.VelocMinima, marcaDecimal);
  l.VelocMaxima = LeerLimite(limites.VelocMaxima, marcaDecimal);
  l.ClaseContraEstatica = limites.ClaseContraEstatica;

  const std::size_t n = linea.Tramos.size();
  leida.Tramos.resize(n);
  // The draw-offs summed from the end back, each section's at its own end point and after it.
  SumaCaudales extracciones;
  for (std::size_t i = n; i-- > 0;) {
    const TramoLinea& tramo = linea.Tramos[i];
    TramoLeido& t = leida.Tramos[i];
    t.Nombre = NombreTramo(i + 1, tramo.Nombre);
    // CALCULAR's data as the section holds them; the water is the line's, and the flow is
    // left empty until the end flow is known.
    for (const Magnitud dato : DatosCalcular) {
      if (const CampoTramo* campo = CampoDe(dato))
        t.Textos[dato] = tramo.*campo->Texto;
    }
    t.Textos[Magnitud::ViscCinem] = linea.ViscCinem;
    t.Leidas = LeerTramo(t.Textos, marcaDecimal);
    extracciones.Sumar(tramo.Extraccion, marcaDecimal);
    t.Extracciones = extracciones;
    t.Long = t.Leidas[Magnitud::Long];
    t.CotaFinal = LeerNumero(tramo.CotaFinal, marcaDecimal);
    t.Clase = LeerLimite(tramo.Clase, marcaDecimal);
  }
  return leida;
}

std::string CaudalDelTramo(const LineaLeida& linea, std::size_t i, const CaudalFinal& final) {
  SumaCaudales suma = linea.Tramos[i].Extracciones;
  if (final.Centesimas.has_value())
    suma.SumarCentesimas(*final.Centesimas);
  else
    suma.Sumar(final.Texto, linea.Marca);
  return suma.Texto(linea.Marca);
}

}  // namespace tramo
