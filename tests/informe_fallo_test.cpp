// The report's sentences apart from a press of CALCULAR (whose cases, with what each step read,
// are in orden_calcular_test): a failure without the values read, one raised outside every
// step, and the marking of the step itself.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "core/FalloAritmetico.h"
#include "orden/InformeFallo.h"

namespace tramo {
namespace {

TEST(RedactarInformeFallo, SinLoLeidoNombraLasCajas) {
  const std::tuple<FalloAritmetico, const char*> casos[] = {
      {FalloAritmetico(TipoFallo::DivisionPorCero),
       "No se pudo calcular el tramo: División por cero"},
      {FalloAritmetico(TipoFallo::Desbordamiento, PasoCalculo::AreaTubo),
       "No se pudo calcular el tramo: Desbordamiento al calcular el área. Revise el diámetro"},
      {FalloAritmetico(TipoFallo::Desbordamiento, PasoCalculo::PerdMenores),
       "No se pudo calcular el tramo: Desbordamiento al calcular la pérdida por accesorios. "
       "Revise el coeficiente de pérdidas menores, el caudal y el diámetro"},
      {FalloAritmetico(TipoFallo::Desbordamiento, PasoCalculo::PerdTotal),
       "No se pudo calcular el tramo: Desbordamiento al calcular la pérdida total. Revise la "
       "viscosidad cinemática, el coeficiente de rugosidad, el coeficiente de pérdidas menores, "
       "la longitud, el caudal y el diámetro"},
  };
  for (const auto& [fallo, mensaje] : casos) {
    const TextoInforme informe = RedactarInformeFallo(fallo, ",");
    EXPECT_EQ(informe.Titulo, "Error de cálculo");
    EXPECT_EQ(informe.Mensaje, mensaje);
  }
}

// Under the point the values show with the point, as the results do.
TEST(RedactarInformeFallo, ConLaMarcaDada) {
  LecturasTramo leidas;
  leidas[tramo::Magnitud::Caudal] = 2.5;
  leidas[tramo::Magnitud::DiamComerc] = 0;
  const FalloTramo fallo(FalloAritmetico(TipoFallo::DivisionPorCero, PasoCalculo::Veloc), leidas);
  EXPECT_EQ(RedactarInformeFallo(fallo, ".").Mensaje,
            "No se pudo calcular el tramo: División por cero al calcular la velocidad. Revise el "
            "caudal (2.5 l/s) y el diámetro (0 mm)");
}

// Spoken, every unit is in words: a screen reader would say "barra" for the slash.
TEST(RedactarInformeFallo, HabladoConLasUnidadesEnPalabras) {
  LecturasTramo leidas{1.007E-06, 1.5E-06, 2, 10, 1, 25};
  const TextoInforme informe = RedactarInformeFallo(
      FalloTramo(FalloAritmetico(TipoFallo::Desbordamiento, PasoCalculo::PerdTotal), leidas), ",");
  EXPECT_EQ(informe.MensajeHablado,
            "No se pudo calcular el tramo: Desbordamiento al calcular la pérdida total. Revise la "
            "viscosidad cinemática (1,007E-06 metros cuadrados por segundo), el coeficiente de "
            "rugosidad (1,5E-06 metros), el coeficiente de pérdidas menores (2), la longitud "
            "(10 metros), el caudal (1 litros por segundo) y el diámetro (25 milímetros)");
  // Without a step there is nothing to put in words.
  const FalloAritmetico sinPaso(TipoFallo::RaizNegativa);
  EXPECT_EQ(RedactarInformeFallo(sinPaso, ",").MensajeHablado,
            RedactarInformeFallo(sinPaso, ",").Mensaje);
}

std::optional<PasoCalculo> PasoDe(void (*llamada)()) {
  try {
    llamada();
  } catch (const FalloAritmetico& fallo) {
    return fallo.Paso();
  }
  return std::nullopt;
}

// A quantity computed inside another's step keeps its own step; the kind is kept whole.
TEST(EnPaso, MarcaElPasoMasInterno) {
  EXPECT_EQ(PasoDe([] { EnPaso(PasoCalculo::Veloc, [] { Fallar(TipoFallo::RaizNegativa); }); }),
            PasoCalculo::Veloc);
  EXPECT_EQ(PasoDe([] {
              EnPaso(PasoCalculo::PerdTotal,
                     [] { EnPaso(PasoCalculo::PerdFricc, [] { Fallar(TipoFallo::NoConverge); }); });
            }),
            PasoCalculo::PerdFricc);
  try {
    EnPaso(PasoCalculo::AreaTubo, [] { Fallar(TipoFallo::LogaritmoNoPositivo); });
    ADD_FAILURE() << "no failure";
  } catch (const FalloAritmetico& fallo) {
    EXPECT_EQ(fallo.Tipo(), TipoFallo::LogaritmoNoPositivo);
  }
  EXPECT_EQ(EnPaso(PasoCalculo::Veloc, [] { return 2.5; }), 2.5);
}

}  // namespace
}  // namespace tramo
