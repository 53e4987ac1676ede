#include "orden/OrdenCalcular.h"

#include "core/Flujo.h"
#include "core/Perdidas.h"
#include "core/Real.h"
#include "core/Tramo.h"
#include "orden/InformeFallo.h"
#include "orden/TextoNumero.h"

namespace tramo {

namespace {

constexpr double LitrosPorMetroCubico = 1000;
constexpr double MilimetrosPorMetro = 1000;
constexpr double CentimetrosCuadradosPorMetroCuadrado = 10000;

}  // namespace

void EjecutarCalcular(const CajasTramo& cajas, std::string_view marcaDecimal) {
  const auto leer = [marcaDecimal](const CajaTexto& caja) {
    return LeerNumero(caja.Texto(), marcaDecimal);
  };

  // All six are read and converted before anything is computed; what was read stays for the
  // report of a failure.
  LecturasTramo leidas;
  leidas.ViscCinem = leer(cajas.txtViscCinem);
  leidas.CoefRugos = leer(cajas.txtCoefRugos);
  leidas.CoefPerdMenores = leer(cajas.txtPerdMenores);
  leidas.Long = leer(cajas.txtLong);
  leidas.Caudal = leer(cajas.txtCaudal);
  leidas.DiamComerc = leer(cajas.txtDiamComerc);

  DatosTramo datos;
  datos.ViscCinem = leidas.ViscCinem;
  datos.CoefRugos = leidas.CoefRugos;
  datos.CoefPerdMenores = leidas.CoefPerdMenores;
  datos.Long = leidas.Long;
  datos.Caudal = leidas.Caudal / LitrosPorMetroCubico;
  datos.DiamComerc = leidas.DiamComerc / MilimetrosPorMetro;

  // Emptied first: a failure below leaves blank every box it did not reach.
  for (CajaTexto* caja : {&cajas.TXT_Veloc, &cajas.TXT_AreaTubo, &cajas.TXT_PerdFricc,
                          &cajas.TXT_PerdMenores, &cajas.TXT_PerdTotal}) {
    caja->PonerTexto("");
  }

  const auto escribir = [marcaDecimal](CajaTexto& caja, double valor) {
    caja.PonerTexto(MostrarNumero(RedondearCentesimas(valor), marcaDecimal));
  };

  // Rounding a result for its box belongs to that result's step.
  try {
    ResultadosTramo resultados;
    CalcularFlujo(datos, resultados);
    EnPaso(PasoCalculo::Veloc, [&] { escribir(cajas.TXT_Veloc, resultados.Veloc); });
    // To square centimetres before rounding, so the area shows two decimals of cm².
    EnPaso(PasoCalculo::AreaTubo, [&] {
      escribir(cajas.TXT_AreaTubo,
               (Real(resultados.AreaTubo) * CentimetrosCuadradosPorMetroCuadrado).Valor());
    });

    CalcularPerdidas(datos, resultados);
    EnPaso(PasoCalculo::PerdFricc, [&] { escribir(cajas.TXT_PerdFricc, resultados.PerdFricc); });
    EnPaso(PasoCalculo::PerdMenores,
           [&] { escribir(cajas.TXT_PerdMenores, resultados.PerdMenores); });
    EnPaso(PasoCalculo::PerdTotal, [&] { escribir(cajas.TXT_PerdTotal, resultados.PerdTotal); });
  } catch (const FalloAritmetico& fallo) {
    throw FalloTramo(fallo, leidas);
  }
}

}  // namespace tramo
