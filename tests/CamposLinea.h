#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "linea/Linea.h"

// Every field of a line as text, for the tests and the fuzzer that check that a line comes back
// the same from its file or its link.

namespace tramo {

// The parts one after the other. Appended, not joined with operator+: GCC 12 at -O2 warns of a
// memcpy out of bounds that cannot happen in "text" + std::string (GCC bug 105329; fixed in 13).
inline std::string UnirPartes(std::initializer_list<std::string_view> partes) {
  std::string junto;
  for (const std::string_view parte : partes)
    junto.append(parte);
  return junto;
}

// Every field of a line as text, in order, so that two lines compare field by field and a
// difference names its field.
inline std::vector<std::string> Campos(const Linea& l) {
  std::vector<std::string> c;
  const auto Cita = [&c](std::string_view nombre, const std::optional<ValorDeTabla>& v) {
    c.push_back(v ? UnirPartes({nombre, "=", v->Entrada, "|", v->Fuente})
                  : UnirPartes({nombre, " sin cita"}));
  };
  c.push_back(UnirPartes({"nombre=", l.Nombre}));
  c.push_back(UnirPartes({"fuente.tipo=", std::to_string(static_cast<int>(l.Fuente.Tipo))}));
  c.push_back(UnirPartes({"fuente.cota=", l.Fuente.Cota}));
  c.push_back(UnirPartes({"fuente.presion=", l.Fuente.Presion}));
  c.push_back(UnirPartes({"unidad=", std::to_string(static_cast<int>(l.Unidad))}));
  c.push_back(UnirPartes({"visc=", l.ViscCinem}));
  Cita("agua", l.AguaDeTabla);
  c.push_back(UnirPartes({"caudal=", l.CaudalFinal}));
  for (std::size_t i = 0; i < l.Tramos.size(); ++i) {
    const TramoLinea& t = l.Tramos[i];
    const std::string n = UnirPartes({"tramo ", std::to_string(i + 1), "."});
    for (const auto& [clave, valor] : {std::pair{"nombre", &t.Nombre},
                                       {"long", &t.Long},
                                       {"diam", &t.DiamComerc},
                                       {"rug", &t.CoefRugos},
                                       {"km", &t.PerdMenores},
                                       {"clase", &t.Clase},
                                       {"cota", &t.CotaFinal},
                                       {"extraccion", &t.Extraccion}})
      c.push_back(UnirPartes({n, clave, "=", *valor}));
    Cita(UnirPartes({n, "tubo"}), t.TuboDeTabla);
    Cita(UnirPartes({n, "rugosidad"}), t.RugosidadDeTabla);
    Cita(UnirPartes({n, "accesorios"}), t.AccesoriosDeTabla);
  }
  const LimitesLinea& m = l.Limites;
  for (const auto& [clave, valor] : {std::pair{"pmin", &m.PresionMinima},
                                     {"pminfinal", &m.PresionMinimaFinal},
                                     {"pmax", &m.PresionMaxima},
                                     {"vmin", &m.VelocMinima},
                                     {"vmax", &m.VelocMaxima},
                                     {"norma", &m.Norma}})
    c.push_back(UnirPartes({"limites.", clave, "=", *valor}));
  c.push_back(UnirPartes({"limites.clase=", m.ClaseContraEstatica ? "si" : "no"}));
  return c;
}

}  // namespace tramo
