#include "orden/OrdenCalcular.h"

#include "orden/CalculoTramo.h"

namespace tramo {

void EjecutarCalcular(const CajasTramo& cajas, std::string_view marcaDecimal) {
  const TextosTramo textos{cajas.txtViscCinem.Texto(), cajas.txtCoefRugos.Texto(),
                           cajas.txtPerdMenores.Texto(), cajas.txtLong.Texto(),
                           cajas.txtCaudal.Texto(),      cajas.txtDiamComerc.Texto()};
  CalculoTramo calculo = CalcularTramo(textos, marcaDecimal);

  // Every result box is written, those a failure did not reach with nothing, so that no result
  // of an earlier press stands beside the new data.
  const ResultadosMostrados& m = calculo.Mostrados;
  cajas.TXT_Veloc.PonerTexto(m.Veloc);
  cajas.TXT_AreaTubo.PonerTexto(m.AreaTubo);
  cajas.TXT_PerdFricc.PonerTexto(m.PerdFricc);
  cajas.TXT_PerdMenores.PonerTexto(m.PerdMenores);
  cajas.TXT_PerdTotal.PonerTexto(m.PerdTotal);
  if (calculo.Fallo)
    throw *calculo.Fallo;
}

}  // namespace tramo
