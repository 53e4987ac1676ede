// The report's sentences apart from a press of CALCULAR (whose cases, with what each step read,
// are in orden_calcular_test): a failure without the values read, one raised outside every
// step, and the marking of the step itself.

#include <gtest/gtest.h>

#include <limits>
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
            "El diámetro es 0 mm: escriba el diámetro interior, mayor que 0. "
            "No se pudo calcular el tramo: División por cero al calcular la velocidad. Revise el "
            "caudal (2.5 l/s) y el diámetro (0 mm)");
}

// What to do comes first, in the user's words, for each box the step reads whose value no pipe
// has; the failure as it arose follows whole. A value that a pipe may have is not named first,
// and zero is out of place only where the datum must be more than 0.
TEST(RedactarInformeFallo, PrimeroQueHacer) {
  const LecturasTramo ejemplo{1.007E-06, 1.5E-06, 2, 10, 1, 25};
  const auto Con = [&](auto cambio) {
    LecturasTramo leidas = ejemplo;
    cambio(leidas);
    return leidas;
  };
  struct Caso {
    const char* nombre;
    FalloAritmetico fallo;
    LecturasTramo leidas;
    const char* primero;  // the message up to "No se pudo calcular el tramo"
    const char* hablado;  // the same, heard
  };
  const Caso casos[] = {
      {"diámetro vacío", FalloAritmetico(TipoFallo::DivisionPorCero, PasoCalculo::Veloc),
       Con([](auto& l) { l[Magnitud::DiamComerc] = 0; }),
       "El diámetro es 0 mm: escriba el diámetro interior, mayor que 0. ",
       "El diámetro es 0 milímetros: escriba el diámetro interior, mayor que 0. "},
      {"longitud negativa", FalloAritmetico(TipoFallo::RaizNegativa, PasoCalculo::PerdFricc),
       Con([](auto& l) { l[Magnitud::Long] = -5; }),
       "La longitud es negativa (-5 m): escriba una longitud positiva. ",
       "La longitud es negativa (-5 metros): escriba una longitud positiva. "},
      // "1e999" reads as the largest double.
      {"caudal desbordado", FalloAritmetico(TipoFallo::Desbordamiento, PasoCalculo::Veloc),
       Con([](auto& l) { l[Magnitud::Caudal] = std::numeric_limits<double>::max(); }),
       "El caudal es demasiado grande para calcular con él (1,798E+308 l/s): "
       "compruebe el número y su unidad. ",
       "El caudal es demasiado grande para calcular con él (1,798E+308 litros por "
       "segundo): compruebe el número y su unidad. "},
      // Both empty, as the window opens: both said, in the window's order.
      {"caudal y diámetro vacíos", FalloAritmetico(TipoFallo::DivisionPorCero, PasoCalculo::Veloc),
       Con([](auto& l) { l[Magnitud::Caudal] = l[Magnitud::DiamComerc] = 0; }),
       "El caudal es 0 l/s: escriba un caudal positivo. El diámetro es 0 mm: escriba el "
       "diámetro interior, mayor que 0. ",
       "El caudal es 0 litros por segundo: escriba un caudal positivo. El diámetro es 0 "
       "milímetros: escriba el diámetro interior, mayor que 0. "},
      // A wall may be perfectly smooth and a section have no fittings; the viscosity is 0 only
      // by a slip. Km has no unit to check.
      {"viscosidad y rugosidad 0",
       FalloAritmetico(TipoFallo::LogaritmoNoPositivo, PasoCalculo::PerdFricc),
       Con([](auto& l) { l[Magnitud::ViscCinem] = l[Magnitud::CoefRugos] = 0; }),
       "La viscosidad cinemática es 0 m²/s: escriba la viscosidad del líquido, mayor que 0. ",
       "La viscosidad cinemática es 0 metros cuadrados por segundo: escriba la viscosidad del "
       "líquido, mayor que 0. "},
      {"Km negativo y enorme", FalloAritmetico(TipoFallo::Desbordamiento, PasoCalculo::PerdMenores),
       Con([](auto& l) { l[Magnitud::CoefPerdMenores] = -1e307; }),
       "El coeficiente de pérdidas menores es negativo (-1E+307): escriba una suma de los K de "
       "0 o más. ",
       "El coeficiente de pérdidas menores es negativo (-1E+307): escriba una suma de los K de "
       "0 o más. "},
      {"Km enorme", FalloAritmetico(TipoFallo::Desbordamiento, PasoCalculo::PerdMenores),
       Con([](auto& l) { l[Magnitud::CoefPerdMenores] = 1e307; }),
       "El coeficiente de pérdidas menores es demasiado grande para calcular con él (1E+307): "
       "compruebe el número. ",
       "El coeficiente de pérdidas menores es demasiado grande para calcular con él (1E+307): "
       "compruebe el número. "},
      // A box the step does not read is not named, whatever it holds.
      {"longitud vacía, área", FalloAritmetico(TipoFallo::Desbordamiento, PasoCalculo::AreaTubo),
       Con([](auto& l) { l[Magnitud::Long] = 0; }), "", ""},
  };
  for (const Caso& caso : casos) {
    const TextoInforme informe = RedactarInformeFallo(FalloTramo(caso.fallo, caso.leidas), ",");
    const std::string detalle =
        std::string("No se pudo calcular el tramo: ") + DescribirFallo(caso.fallo.Tipo()) + " al ";
    EXPECT_EQ(informe.Mensaje.substr(0, informe.Mensaje.find(detalle)), caso.primero)
        << caso.nombre;
    EXPECT_EQ(informe.MensajeHablado.substr(0, informe.MensajeHablado.find(detalle)), caso.hablado)
        << caso.nombre;
    EXPECT_NE(informe.Mensaje.find(detalle), std::string::npos) << caso.nombre;
  }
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
