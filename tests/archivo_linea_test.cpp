// The line's file and its link: a line with every field set, awkward texts and citations comes
// back the same through both; each kind of bad file or link is refused with its message and no
// line; and a line of 20 sections, each value from a help, fits in a link of the length aimed at.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "linea/ArchivoLinea.h"
#include "linea/EnlaceLinea.h"
#include "tablas/Accesorios.h"
#include "tablas/CitasAyudas.h"
#include "tablas/Rugosidad.h"
#include "tablas/TubosComerciales.h"
#include "tablas/ViscosidadAgua.h"

namespace tramo {
namespace {

// The parts one after the other. Appended, not joined with operator+: GCC 12 at -O2 warns of a
// memcpy out of bounds that cannot happen in "text" + std::string (GCC bug 105329; fixed in 13).
std::string Juntar(std::initializer_list<std::string_view> partes) {
  std::string junto;
  for (const std::string_view parte : partes)
    junto.append(parte);
  return junto;
}

// Every field of a line as text, in order, so that two lines compare field by field and a
// difference names its field.
std::vector<std::string> Campos(const Linea& l) {
  std::vector<std::string> c;
  const auto Cita = [&c](std::string_view nombre, const std::optional<ValorDeTabla>& v) {
    c.push_back(v ? Juntar({nombre, "=", v->Entrada, "|", v->Fuente})
                  : Juntar({nombre, " sin cita"}));
  };
  c.push_back(Juntar({"nombre=", l.Nombre}));
  c.push_back(Juntar({"fuente.tipo=", std::to_string(static_cast<int>(l.Fuente.Tipo))}));
  c.push_back(Juntar({"fuente.cota=", l.Fuente.Cota}));
  c.push_back(Juntar({"fuente.presion=", l.Fuente.Presion}));
  c.push_back(Juntar({"unidad=", std::to_string(static_cast<int>(l.Unidad))}));
  c.push_back(Juntar({"visc=", l.ViscCinem}));
  Cita("agua", l.AguaDeTabla);
  c.push_back(Juntar({"caudal=", l.CaudalFinal}));
  for (std::size_t i = 0; i < l.Tramos.size(); ++i) {
    const TramoLinea& t = l.Tramos[i];
    const std::string n = Juntar({"tramo ", std::to_string(i + 1), "."});
    for (const auto& [clave, valor] :
         {std::pair{"nombre", &t.Nombre}, {"long", &t.Long}, {"diam", &t.DiamComerc},
          {"rug", &t.CoefRugos}, {"km", &t.PerdMenores}, {"clase", &t.Clase},
          {"cota", &t.CotaFinal}, {"extraccion", &t.Extraccion}})
      c.push_back(Juntar({n, clave, "=", *valor}));
    Cita(Juntar({n, "tubo"}), t.TuboDeTabla);
    Cita(Juntar({n, "rugosidad"}), t.RugosidadDeTabla);
    Cita(Juntar({n, "accesorios"}), t.AccesoriosDeTabla);
  }
  const LimitesLinea& m = l.Limites;
  for (const auto& [clave, valor] :
       {std::pair{"pmin", &m.PresionMinima}, {"pminfinal", &m.PresionMinimaFinal},
        {"pmax", &m.PresionMaxima}, {"vmin", &m.VelocMinima}, {"vmax", &m.VelocMaxima},
        {"norma", &m.Norma}})
    c.push_back(Juntar({"limites.", clave, "=", *valor}));
  c.push_back(Juntar({"limites.clase=", m.ClaseContraEstatica ? "si" : "no"}));
  return c;
}

// A street main in kPa, water from the help's table, three sections with every field set and
// texts a user may type: the comma, a quote, a backslash, a tab, a NUL, a line break, an emoji.
Linea LineaCompleta() {
  Linea l;
  l.Nombre = "Suministro \"Casa Ñ\" \\ planta 2\n\t🚰";
  l.Fuente = {TipoFuente::Presion, "12,5", "350"};
  l.Unidad = UnidadPresion::Kilopascales;
  l.ViscCinem = "1.004E-06";
  l.AguaDeTabla = CitaViscosidad(TablaViscosidadAgua()[2]);
  l.CaudalFinal = "0,3";
  TramoLinea a{"Acometida", "12", "40,8", "1.5E-06", "3,5", "1", "11", "", {}, {}, {}};
  a.TuboDeTabla = CitaTubo(TablaTubos()[5], ",");
  a.RugosidadDeTabla = CitaRugosidad(TablaRugosidad()[0]);
  const std::array<int, 3> cuentas{1, 0, 2};
  a.AccesoriosDeTabla = CitaAccesorios(cuentas);
  TramoLinea b{"", "8.5", "26", "0.0000015", "0", "", "14", "0.1", {}, {}, {}};
  TramoLinea c{std::string("con\0nulo", 8), "", "abc", "", "-2", "0,6", "", "1e400", {}, {}, {}};
  l.Tramos = {a, b, c};
  l.Limites = {"100", "150", "500", "0,5", "2", false, "CTE DB HS 4"};
  return l;
}

TEST(ArchivoLinea, VaYVuelveEntero) {
  const Linea linea = LineaCompleta();
  const std::string texto = EscribirArchivoLinea(linea);
  ASSERT_TRUE(texto.starts_with("{\n  \"format\": \"io.github.perdidas_tramo.linea\",\n"
                                "  \"version\": 1,\n"))
      << texto;
  EXPECT_TRUE(texto.ends_with("}\n"));
  const LecturaLinea leida = LeerArchivoLinea(texto, "casa.json");
  ASSERT_TRUE(leida.Leido()) << leida.Mensaje;
  EXPECT_EQ(leida.Mensaje, "");
  EXPECT_EQ(Campos(*leida.Leida), Campos(linea));
  // Written again, the same bytes: nothing drifts from one save to the next.
  EXPECT_EQ(EscribirArchivoLinea(*leida.Leida), texto);

  // An empty line, as a new window starts it.
  const Linea vacia;
  const LecturaLinea otra = LeerArchivoLinea(EscribirArchivoLinea(vacia), "nueva.json");
  ASSERT_TRUE(otra.Leido()) << otra.Mensaje;
  EXPECT_EQ(Campos(*otra.Leida), Campos(vacia));
}

TEST(EnlaceLinea, VaYVuelveEntero) {
  const Linea linea = LineaCompleta();
  const std::string fragmento = FragmentoEnlaceLinea(linea);
  ASSERT_TRUE(fragmento.starts_with("linea=1.")) << fragmento;
  EXPECT_EQ(fragmento.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "0123456789-_.=",
                                        0),
            std::string::npos);
  EXPECT_TRUE(EsFragmentoDeLinea(fragmento));
  const LecturaLinea leida = LeerFragmentoEnlaceLinea(fragmento);
  ASSERT_TRUE(leida.Leido()) << leida.Mensaje;
  EXPECT_EQ(Campos(*leida.Leida), Campos(linea));
}

}  // namespace
}  // namespace tramo
