// A line of sections: the worked line point by point, each section as CALCULAR gives it on the
// same texts, the flow's text, a point below the atmosphere, the limits in words, the flow the
// line can carry, and a section that fails among others that do not.
//
// The worked figures come from the same formulas evaluated in Python on IEEE doubles (its
// math.log), not from this code; docs/linea.md lays them out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linea/CalculoLinea.h"
#include "linea/SumaCaudales.h"
#include "orden/TextoNumero.h"

namespace tramo {

namespace {

TramoLinea Tramo(std::string nombre, std::string longitud, std::string diametro, std::string km,
                 std::string cota, std::string extraccion = "") {
  TramoLinea t;
  t.Nombre = std::move(nombre);
  t.Long = std::move(longitud);
  t.DiamComerc = std::move(diametro);
  t.CoefRugos = "1.5E-06";
  t.PerdMenores = std::move(km);
  t.CotaFinal = std::move(cota);
  t.Extraccion = std::move(extraccion);
  return t;
}

// A tank at 100 m; 500 m of 100 mm down to 60 m, where 2 l/s are drawn off; 300 m of 75 mm on
// the level; 200 m of 75 mm up to 70 m, where 3 l/s leave the line.
Linea LineaTrabajada() {
  Linea linea;
  linea.Fuente = {TipoFuente::Deposito, "100", ""};
  linea.CaudalFinal = "3";
  linea.Tramos = {Tramo("Aducción", "500", "100", "2", "60", "2"),
                  Tramo("Ramal", "300", "75", "1", "60"), Tramo("Subida", "200", "75", "3", "70")};
  return linea;
}

struct PuntoTrabajado {
  double distancia, cota, carga, presion, kilopascales, estatica;
  const char* presionMostrada;  // m c.a., decimal comma
};

TEST(LineaTrabajada, CargaYPresionEnCadaPunto) {
  const PuntoTrabajado esperados[] = {
      {0, 100, 100, 0, 0, 0, "0"},
      {500, 60, 97.9030759620, 37.9030759620, 371.7021998829, 40, "37,9"},
      {800, 60, 95.9134743761, 35.9134743761, 352.1908734906, 40, "35,91"},
      {1000, 70, 94.5322269663, 24.5322269663, 240.5789635791, 30, "24,53"},
  };
  const CalculoLinea calculo = CalcularLinea(LineaTrabajada(), ",");
  ASSERT_EQ(calculo.Puntos.size(), std::size(esperados));
  for (std::size_t i = 0; i < calculo.Puntos.size(); ++i) {
    SCOPED_TRACE("punto " + std::to_string(i));
    const PuntoCalculado& punto = calculo.Puntos[i];
    const PuntoTrabajado& e = esperados[i];
    EXPECT_EQ(punto.Distancia, e.distancia);
    EXPECT_EQ(punto.Cota, e.cota);
    ASSERT_TRUE(punto.Presion.has_value());
    EXPECT_NEAR(*punto.Piezometrica, e.carga, 1e-9);
    EXPECT_NEAR(*punto.Presion, e.presion, 1e-9);
    EXPECT_EQ(punto.Estatica, e.estatica);
    EXPECT_EQ(punto.Mostrados.PresionMca, e.presionMostrada);
    EXPECT_EQ(punto.Mostrados.Presion, e.presionMostrada);  // the line's unit is m c.a.
    EXPECT_EQ(punto.Mostrados.PresionKPa, MostrarNumero(RedondearCentesimas(e.kilopascales), ","));
    EXPECT_FALSE(punto.BajoAtmosfera);
  }
  EXPECT_EQ(calculo.Puntos[3].Mostrados.PresionKPa, "240,58");
  EXPECT_EQ(calculo.Puntos[1].Mostrados.Piezometrica, "97,9");
  EXPECT_TRUE(calculo.Avisos.empty());
  EXPECT_EQ(calculo.Totales.PresionFinalFrase.Texto,
            "Presión en el final: 24,53 m c.a. (240,58 kPa)");
  EXPECT_EQ(calculo.Totales.PresionFinalFrase.Hablado,
            "Presión en el final: 24,53 metros de columna de agua (240,58 kilopascales)");
  EXPECT_EQ(calculo.Totales.PuntoPresionMasBaja, 3U);
  EXPECT_EQ(calculo.Totales.PresionMasBajaFrase.Texto,
            "Presión más baja: 24,53 m c.a. (240,58 kPa), en el punto 3");
}

// The sections' own figures, worked the same way: the flow of the first carries the draw-off.
TEST(LineaTrabajada, CadaTramoConSuCaudal) {
  struct {
    const char* caudal;
    double veloc, perdFricc, perdMenores, perdTotal;
  } const esperados[] = {
      {"5", 0.6366199048, 2.0556055379, 0.0413185000, 2.0969240380},
      {"3", 0.6790612318, 1.9660959503, 0.0235056356, 1.9896015859},
      {"3", 0.6790612318, 1.3107305031, 0.0705169067, 1.3812474098},
  };
  const CalculoLinea calculo = CalcularLinea(LineaTrabajada(), ".");
  ASSERT_EQ(calculo.Tramos.size(), std::size(esperados));
  for (std::size_t i = 0; i < calculo.Tramos.size(); ++i) {
    SCOPED_TRACE("tramo " + std::to_string(i + 1));
    const ResultadosTramo& r = calculo.Tramos[i].Calculo.Resultados;
    EXPECT_EQ(calculo.Tramos[i].CaudalTexto, esperados[i].caudal);
    EXPECT_NEAR(r.Veloc, esperados[i].veloc, 1e-9);
    EXPECT_NEAR(r.PerdFricc, esperados[i].perdFricc, 1e-9);
    EXPECT_NEAR(r.PerdMenores, esperados[i].perdMenores, 1e-9);
    EXPECT_NEAR(r.PerdTotal, esperados[i].perdTotal, 1e-9);
  }
  EXPECT_EQ(calculo.Tramos[0].Nombre, "Tramo 1 (Aducción)");
}

// Every section is what typing its texts into the window gives: the same texts handed to
// CALCULAR, and the same bits and texts back.
TEST(LineaTrabajada, CadaTramoEsCalcularSobreSusTextos) {
  Linea linea = LineaTrabajada();
  linea.ViscCinem = "1.31E-06";
  linea.Tramos[1].CoefRugos = "0,00015";
  linea.Tramos[2].Extraccion = "0,35";
  const CalculoLinea calculo = CalcularLinea(linea, ",");
  for (std::size_t i = 0; i < linea.Tramos.size(); ++i) {
    SCOPED_TRACE("tramo " + std::to_string(i + 1));
    const TramoLinea& t = linea.Tramos[i];
    const TramoCalculado& tramo = calculo.Tramos[i];
    EXPECT_EQ(tramo.Textos[Magnitud::ViscCinem], linea.ViscCinem);
    EXPECT_EQ(tramo.Textos[Magnitud::CoefRugos], t.CoefRugos);
    EXPECT_EQ(tramo.Textos[Magnitud::CoefPerdMenores], t.PerdMenores);
    EXPECT_EQ(tramo.Textos[Magnitud::Long], t.Long);
    EXPECT_EQ(tramo.Textos[Magnitud::Caudal], tramo.CaudalTexto);
    EXPECT_EQ(tramo.Textos[Magnitud::DiamComerc], t.DiamComerc);

    const CalculoTramo enLaVentana = CalcularTramo(tramo.Textos, ",");
    EXPECT_EQ(tramo.Calculo.Resultados.Veloc, enLaVentana.Resultados.Veloc);
    EXPECT_EQ(tramo.Calculo.Resultados.AreaTubo, enLaVentana.Resultados.AreaTubo);
    EXPECT_EQ(tramo.Calculo.Resultados.PerdFricc, enLaVentana.Resultados.PerdFricc);
    EXPECT_EQ(tramo.Calculo.Resultados.PerdMenores, enLaVentana.Resultados.PerdMenores);
    EXPECT_EQ(tramo.Calculo.Resultados.PerdTotal, enLaVentana.Resultados.PerdTotal);
    EXPECT_EQ(tramo.Calculo.Mostrados[Magnitud::Veloc], enLaVentana.Mostrados[Magnitud::Veloc]);
    EXPECT_EQ(tramo.Calculo.Mostrados[Magnitud::PerdTotal],
              enLaVentana.Mostrados[Magnitud::PerdTotal]);
    // Each head falls by exactly the section's HT, unrounded.
    EXPECT_EQ(*calculo.Puntos[i + 1].Piezometrica,
              *calculo.Puntos[i].Piezometrica - enLaVentana.Resultados.PerdTotal);
  }
  // 3 + 0,35 at the end; 3,35 + 2 in the first section, summed as decimals.
  EXPECT_EQ(calculo.Tramos[0].CaudalTexto, "5,35");
  EXPECT_EQ(calculo.Tramos[2].CaudalTexto, "3,35");
  EXPECT_EQ(calculo.Tramos[0].CaudalMostrado, "5,35");
}

// The flow of a section as a text: the decimal sum of what was read, which reads back as that
// sum rounded once, as typing it would.
TEST(SumaCaudales, ElTextoSeLeeComoLaSumaDecimal) {
  struct Caso {
    std::vector<const char*> textos;
    const char* marca;
    const char* texto;
    double leido;
  };
  const Caso casos[] = {
      {{"0.1", "0.2"}, ".", "0.3", 0.3},  // not 0.30000000000000004
      {{"0,1", "0,2"}, ",", "0,3", 0.3},
      {{"0.7", "0.1"}, ".", "0.8", 0.8},  // not 0.7999999999999999
      {{"1 000", "+2.50", "0.0500"}, ".", "1002.55", 1002.55},
      {{"0.1000000000000000001", "0.2"}, ".", "0.3", 0.3},  // the double read is 0.1
      {{"123456789012345", "0.1"}, ".", "123456789012345.1", 123456789012345.1},
      {{"3", "", "abc", "  "}, ".", "3", 3},
      {{"12abc", "0.005"}, ".", "12.005", 12.005},
      {{"3", "-1.5"}, ".", "1.5", 1.5},
      {{"1.5", "-1.5"}, ".", "0", 0},
      {{"250", "750"}, ".", "1000", 1000},
      {{"0.00002", "0.00001"}, ".", "3E-5", 3e-5},
      {{"1E15", "0.001"}, ".", "1000000000000000.001", 1e15},
      // Beyond 64 bits of digits, the shortest text of the sum in doubles.
      {{"1E20", "1"}, ".", "1E+20", 1e20},
      {{"1E300", "1E-300"}, ".", "1E+300", 1e300},
      {{"0.1", "1E30"}, ",", "1E+30", 1e30},
  };
  for (const Caso& caso : casos) {
    SumaCaudales suma;
    std::string nombre;
    for (const char* texto : caso.textos) {
      suma.Sumar(texto, caso.marca);
      nombre += std::string(texto) + " + ";
    }
    SCOPED_TRACE(nombre);
    const std::string texto = suma.Texto(caso.marca);
    EXPECT_EQ(texto, caso.texto);
    EXPECT_EQ(LeerNumero(texto, caso.marca), caso.leido);
  }
  SumaCaudales centesimas;
  centesimas.Sumar("2", ",");
  centesimas.SumarCentesimas(441);
  EXPECT_EQ(centesimas.Texto(","), "6,41");
}

// The second point raised above the head line: its pressure is below the atmosphere's, which is
// said apart; the line goes on to the points after it.
TEST(LineaLimites, PuntoAltoBajoLaAtmosfera) {
  Linea linea = LineaTrabajada();
  linea.Tramos[1].CotaFinal = "99";
  const CalculoLinea calculo = CalcularLinea(linea, ",");
  const PuntoCalculado& alto = calculo.Puntos[2];
  ASSERT_TRUE(alto.Presion.has_value());
  EXPECT_NEAR(*alto.Presion, 95.9134743761 - 99, 1e-9);
  EXPECT_EQ(alto.Mostrados.Presion, "-3,09");
  EXPECT_TRUE(alto.BajoAtmosfera);
  EXPECT_EQ(alto.Estatica, 1);
  EXPECT_FALSE(calculo.Puntos[3].BajoAtmosfera);
  ASSERT_EQ(calculo.Avisos.size(), 1U);
  const AvisoLinea& aviso = calculo.Avisos[0];
  EXPECT_EQ(aviso.Tipo, TipoAviso::BajoAtmosfera);
  EXPECT_FALSE(aviso.EnTramo);
  EXPECT_EQ(aviso.Numero, 2U);
  EXPECT_EQ(aviso.Mensaje.Texto,
            "Punto 2: presión -3,09 m c.a., por debajo de la atmosférica: ahí la tubería no va "
            "llena y el cálculo deja de valer");
  EXPECT_EQ(calculo.Totales.PuntoPresionMasBaja, 2U);
}

// Every kind of limit broken once, said where it breaks, in the line's unit, in order along
// the line.
TEST(LineaLimites, CadaLimiteDichoDondeSeRompe) {
  Linea linea = LineaTrabajada();
  linea.Unidad = UnidadPresion::Kilopascales;
  linea.Limites.PresionMinima = "250";       // point 3 has 240,58 kPa
  linea.Limites.PresionMinimaFinal = "245";  // and it is the end
  linea.Limites.PresionMaxima = "360";       // point 1 has 371,7 kPa
  linea.Limites.VelocMinima = "0.65";        // section 1 runs at 0,64 m/s
  linea.Limites.VelocMaxima = "0.67";        // sections 2 and 3 at 0,68 m/s
  linea.Tramos[0].Clase = "0.35";            // bears 40 m c.a. static, 392,27 kPa
  linea.Tramos[1].Clase = "0.4";             // 400 kPa: holds
  const CalculoLinea calculo = CalcularLinea(linea, ",");
  struct Esperado {
    TipoAviso tipo;
    bool enTramo;
    std::size_t numero;
    const char* texto;
  };
  const Esperado esperados[] = {
      {TipoAviso::VelocMinima, true, 1,
       "Tramo 1 (Aducción): velocidad 0,64 m/s, por debajo de la mínima de 0,65 m/s"},
      {TipoAviso::ClaseInsuficiente, true, 1,
       "Tramo 1 (Aducción): la clase 0,35 MPa no resiste la presión estática de 392,27 kPa "
       "(40 m c.a.) que soporta"},
      {TipoAviso::PresionMaxima, false, 1,
       "Punto 1: presión 371,7 kPa, por encima de la máxima de 360 kPa"},
      {TipoAviso::VelocMaxima, true, 2,
       "Tramo 2 (Ramal): velocidad 0,68 m/s, por encima de la máxima de 0,67 m/s"},
      {TipoAviso::VelocMaxima, true, 3,
       "Tramo 3 (Subida): velocidad 0,68 m/s, por encima de la máxima de 0,67 m/s"},
      {TipoAviso::PresionMinima, false, 3,
       "Punto 3: presión 240,58 kPa, por debajo de la mínima de 250 kPa"},
      {TipoAviso::PresionMinimaFinal, false, 3,
       "Final de la línea (Punto 3): presión 240,58 kPa, por debajo de la mínima en el final "
       "de 245 kPa"},
  };
  ASSERT_EQ(calculo.Avisos.size(), std::size(esperados));
  for (std::size_t i = 0; i < calculo.Avisos.size(); ++i) {
    SCOPED_TRACE(esperados[i].texto);
    EXPECT_EQ(calculo.Avisos[i].Tipo, esperados[i].tipo);
    EXPECT_EQ(calculo.Avisos[i].EnTramo, esperados[i].enTramo);
    EXPECT_EQ(calculo.Avisos[i].Numero, esperados[i].numero);
    EXPECT_EQ(calculo.Avisos[i].Mensaje.Texto, esperados[i].texto);
  }
  EXPECT_EQ(calculo.Avisos[2].Mensaje.Hablado,
            "Punto 1: presión 371,7 kilopascales, por encima de la máxima de 360 kilopascales");
  EXPECT_EQ(calculo.Puntos[1].Mostrados.Presion, "371,7");
  EXPECT_EQ(calculo.Totales.PresionFinalFrase.Texto,
            "Presión en el final: 240,58 kPa (24,53 m c.a.)");
}

// The building code's figures, in each unit, on the safe side where the unit cannot hold them
// exactly.
TEST(LineaLimites, CifrasDelCodigoTecnico) {
  struct {
    AparatoCte aparato;
    MaterialCte material;
    UnidadPresion unidad;
    const char *minima, *minimaFinal, *maxima, *velocMaxima;
  } const casos[] = {
      {AparatoCte::GrifoComun, MaterialCte::Metalico, UnidadPresion::Kilopascales, "100", "100",
       "500", "2.00"},
      {AparatoCte::FluxorOCalentador, MaterialCte::TermoplasticoOMulticapa, UnidadPresion::Bares,
       "1", "1.5", "5", "3.50"},
      {AparatoCte::FluxorOCalentador, MaterialCte::Metalico, UnidadPresion::MetrosAgua, "10.2",
       "15.3", "50.98", "2.00"},
  };
  for (const auto& caso : casos) {
    const LimitesLinea l = LimitesCte(caso.aparato, caso.material, caso.unidad);
    EXPECT_EQ(l.PresionMinima, caso.minima);
    EXPECT_EQ(l.PresionMinimaFinal, caso.minimaFinal);
    EXPECT_EQ(l.PresionMaxima, caso.maxima);
    EXPECT_EQ(l.VelocMinima, "0.50");
    EXPECT_EQ(l.VelocMaxima, caso.velocMaxima);
    EXPECT_EQ(l.Norma, "CTE DB HS 4");
  }
}

// The line at a given end flow, as the user would type it into the end flow's box.
CalculoLinea ConCaudalFinal(Linea linea, const std::string& caudal) {
  linea.CaudalFinal = caudal;
  return CalcularLinea(linea, ",");
}

// With 20 m c.a. at every point, the worked line carries 4,41 l/s at its end (Python, walking
// every hundredth up from 3: the end keeps 20,01 m c.a., and 19,97 with 4,42).
TEST(CapacidadLinea, CumpleEnLaRespuestaYFallaUnaCentesimaMas) {
  Linea linea = LineaTrabajada();
  linea.Limites.PresionMinima = "20";
  const CapacidadLinea capacidad = CalcularCapacidad(linea, ",");
  ASSERT_EQ(capacidad.Resultado, CapacidadLinea::Estado::Cumple);
  EXPECT_EQ(capacidad.Centesimas, 441);
  EXPECT_EQ(capacidad.CaudalMostrado, "4,41");
  EXPECT_TRUE(ConCaudalFinal(linea, "4,41").Avisos.empty());
  const CalculoLinea encima = ConCaudalFinal(linea, "4,42");
  ASSERT_FALSE(encima.Avisos.empty());
  EXPECT_EQ(encima.Avisos[0].Tipo, TipoAviso::PresionMinima);
  EXPECT_EQ(encima.Avisos[0].Numero, 3U);
  EXPECT_EQ(encima.Puntos[3].Mostrados.Presion, "19,97");
  ASSERT_TRUE(capacidad.Limite.has_value());
  EXPECT_EQ(capacidad.Limite->Mensaje.Texto, encima.Avisos[0].Mensaje.Texto);
  EXPECT_EQ(capacidad.Mensaje.Texto,
            "Caudal que puede llevar: 4,41 l/s en el final; con 4,42 l/s, Punto 3: presión "
            "19,97 m c.a., por debajo de la mínima de 20 m c.a.");
  // The answer does not hang on where the search starts.
  for (const char* tipeado : {"", "0.01", "4.41", "4.42", "900"}) {
    linea.CaudalFinal = tipeado;
    EXPECT_EQ(CalcularCapacidad(linea, ",").Centesimas, 441) << tipeado;
  }
}

// The highest velocity stops it too, and then one hundredth more breaks that.
TEST(CapacidadLinea, LaVelocidadMaximaTambienFrena) {
  Linea linea = LineaTrabajada();
  linea.Limites.VelocMaxima = "1";
  const CapacidadLinea capacidad = CalcularCapacidad(linea, ".");
  ASSERT_EQ(capacidad.Resultado, CapacidadLinea::Estado::Cumple);
  const std::string respuesta = MostrarNumero(static_cast<double>(capacidad.Centesimas) / 100, ",");
  EXPECT_TRUE(ConCaudalFinal(linea, respuesta).Avisos.empty());
  const std::string encima =
      MostrarNumero(static_cast<double>(capacidad.Centesimas + 1) / 100, ",");
  const CalculoLinea mas = ConCaudalFinal(linea, encima);
  ASSERT_FALSE(mas.Avisos.empty());
  EXPECT_EQ(mas.Avisos[0].Tipo, TipoAviso::VelocMaxima);
}

// The end above the tank's level: not a trickle reaches it, and the point that stops it is
// named.
TEST(CapacidadLinea, NiUnHiloYQuienLoImpide) {
  Linea linea = LineaTrabajada();
  linea.Tramos[2].CotaFinal = "100.5";
  const CapacidadLinea capacidad = CalcularCapacidad(linea, ",");
  ASSERT_EQ(capacidad.Resultado, CapacidadLinea::Estado::NiUnHilo);
  ASSERT_TRUE(capacidad.Limite.has_value());
  EXPECT_EQ(capacidad.Limite->Tipo, TipoAviso::BajoAtmosfera);
  EXPECT_EQ(capacidad.Limite->Numero, 3U);
  EXPECT_EQ(capacidad.Mensaje.Texto.rfind("Ni un hilo de agua: con 0,01 l/s en el final", 0), 0U)
      << capacidad.Mensaje.Texto;
  EXPECT_NE(capacidad.Mensaje.Hablado.find("0,01 litros por segundo"), std::string::npos);
  EXPECT_NE(capacidad.Mensaje.Hablado.find("Punto 3"), std::string::npos);
}

// A highest pressure that only more flow could relieve, where the least pressure caps the flow
// first: no flow meets both, and the one that stops it is said.
TEST(CapacidadLinea, NingunCaudalCumpleTodos) {
  Linea linea = LineaTrabajada();
  linea.Limites.PresionMinima = "20";
  linea.Limites.PresionMaxima = "30";  // point 1 keeps more than 36 m c.a. up to 4,41 l/s
  const CapacidadLinea capacidad = CalcularCapacidad(linea, ",");
  ASSERT_EQ(capacidad.Resultado, CapacidadLinea::Estado::NiUnHilo);
  EXPECT_EQ(capacidad.Centesimas, 441);
  ASSERT_TRUE(capacidad.Limite.has_value());
  EXPECT_EQ(capacidad.Limite->Tipo, TipoAviso::PresionMaxima);
  EXPECT_EQ(capacidad.Limite->Numero, 1U);
}

// A bore of 0 in the second section, and a letter for the third's length: each named with its
// boxes, the first keeping its figures; no head after the first failure.
TEST(LineaFallo, ElTramoQueFallaSeNombraYLosDemasSiguen) {
  Linea linea = LineaTrabajada();
  linea.Tramos[1].DiamComerc = "0";
  linea.Tramos[2].Long = "abc";
  const CalculoLinea calculo = CalcularLinea(linea, ",");

  const TramoCalculado& primero = calculo.Tramos[0];
  EXPECT_TRUE(primero.Calculado());
  EXPECT_NEAR(primero.Calculo.Resultados.PerdTotal, 2.0969240380, 1e-9);
  EXPECT_NEAR(*calculo.Puntos[1].Presion, 37.9030759620, 1e-9);

  const TramoCalculado& segundo = calculo.Tramos[1];
  ASSERT_TRUE(segundo.Fallo.has_value());
  EXPECT_EQ(segundo.Fallo->Tipo, TipoFallo::DivisionPorCero);
  EXPECT_EQ(segundo.Fallo->Paso, PasoCalculo::Veloc);
  EXPECT_EQ(segundo.Fallo->Cajas,
            (std::vector<CajaLinea>{CajaLinea::CaudalFinal, CajaLinea::Extraccion,
                                    CajaLinea::DiamComerc}));
  EXPECT_EQ(segundo.Fallo->Informe.Texto,
            "Tramo 2 (Ramal): El diámetro es 0 mm: escriba el diámetro interior, mayor que 0. "
            "No se pudo calcular el tramo: División por cero al calcular la velocidad. Revise el "
            "caudal (3 l/s) y el diámetro (0 mm)");
  EXPECT_EQ(segundo.Fallo->Informe.Hablado,
            "Tramo 2 (Ramal): El diámetro es 0 milímetros: escriba el diámetro interior, mayor "
            "que 0. No se pudo calcular el tramo: División por cero al calcular la velocidad. "
            "Revise el caudal (3 litros por segundo) y el diámetro (0 milímetros)");

  // The third is computed on its own texts (its length reads 0, and the iteration divides by
  // zero), whatever happened before it.
  const TramoCalculado& tercero = calculo.Tramos[2];
  ASSERT_TRUE(tercero.Fallo.has_value());
  EXPECT_EQ(tercero.Fallo->Paso, PasoCalculo::PerdFricc);
  EXPECT_EQ(tercero.Calculo.Mostrados[Magnitud::Veloc], "0,68");
  EXPECT_NE(tercero.Fallo->Informe.Texto.find("la longitud (0 m)"), std::string::npos);
  EXPECT_NE(tercero.Fallo->Informe.Texto.find(". En la longitud, se lee 0; se ignora «abc»"),
            std::string::npos)
      << tercero.Fallo->Informe.Texto;

  EXPECT_FALSE(calculo.Puntos[2].Presion.has_value());
  EXPECT_FALSE(calculo.Puntos[3].Presion.has_value());
  EXPECT_EQ(calculo.Puntos[2].Mostrados.Presion, "");
  EXPECT_EQ(calculo.Puntos[3].Mostrados.Estatica, "30");  // the static level needs no flow
  EXPECT_EQ(calculo.Puntos[3].Distancia, 800);            // the letters read as 0 m

  ASSERT_EQ(calculo.Avisos.size(), 2U);
  EXPECT_EQ(calculo.Avisos[0].Tipo, TipoAviso::FalloTramo);
  EXPECT_EQ(calculo.Avisos[0].Numero, 2U);
  EXPECT_EQ(calculo.Avisos[1].Numero, 3U);
  EXPECT_EQ(calculo.Totales.PresionFinalFrase.Texto, "Presión en el final: sin calcular");
  EXPECT_EQ(calculo.Totales.PuntoPresionMasBaja, 1U);
}

// A pressure at a known height as the source: the head is that height plus the pressure in
// metres of water, in the unit the line is typed in.
TEST(LineaFuente, PresionEnUnaCotaConocida) {
  struct {
    UnidadPresion unidad;
    const char* presion;
    double carga;
  } const casos[] = {
      {UnidadPresion::MetrosAgua, "40", 60 + 40.0},
      {UnidadPresion::Kilopascales, "392.266", 60 + 392.266 / 9.80665},
      {UnidadPresion::Bares, "3,5", 60 + (3.5 * 100) / 9.80665},
  };
  for (const auto& caso : casos) {
    Linea linea = LineaTrabajada();
    linea.Fuente = {TipoFuente::Presion, "60", caso.presion};
    linea.Unidad = caso.unidad;
    const CalculoLinea calculo = CalcularLinea(linea, ",");
    EXPECT_EQ(*calculo.Puntos[0].Piezometrica, caso.carga) << caso.presion;
    EXPECT_EQ(calculo.Puntos[0].Cota, 60);
    EXPECT_EQ(calculo.Puntos[0].CargaEstatica, caso.carga);
    EXPECT_EQ(*calculo.Puntos[1].Piezometrica,
              caso.carga - calculo.Tramos[0].Calculo.Resultados.PerdTotal);
  }
}

}  // namespace

}  // namespace tramo
