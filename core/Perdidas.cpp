#include "core/Perdidas.h"

#include "core/Constantes.h"
#include "core/FalloAritmetico.h"
#include "core/PerdFricc.h"
#include "core/Real.h"

namespace tramo {

void CalcularPerdidas(const DatosTramo& datos, ResultadosTramo& resultados) {
  const Real Km = datos.CoefPerdMenores;
  const Real V = resultados.Veloc;
  const Real g = Gravedad;

  const Real hf =
      EnPaso(PasoCalculo::PerdFricc, [&]() -> Real { return CalcularPerdFricc(datos, V.Valor()); });
  const Real hm =
      EnPaso(PasoCalculo::PerdMenores, [&]() -> Real { return ((Km * Cuadrado(V)) / 2) / g; });
  // The sum of the unrounded losses, not of the shown ones.
  const Real HT = EnPaso(PasoCalculo::PerdTotal, [&]() -> Real { return hf + hm; });

  resultados.PerdFricc = hf.Valor();
  resultados.PerdMenores = hm.Valor();
  resultados.PerdTotal = HT.Valor();
}

}  // namespace tramo
