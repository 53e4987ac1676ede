#include "linea/TextoLinea.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tramo {

namespace {

using Json = nlohmann::ordered_json;

// The file's words for the line's choices.
constexpr std::pair<TipoFuente, std::string_view> NombresFuente[] = {
    {TipoFuente::Deposito, "deposito"},
    {TipoFuente::Presion, "presion"},
};
constexpr std::pair<UnidadPresion, std::string_view> NombresUnidad[] = {
    {UnidadPresion::MetrosAgua, "m c.a."},
    {UnidadPresion::Kilopascales, "kPa"},
    {UnidadPresion::Bares, "bar"},
};

// A line's file is four levels deep at most; a text nested deeper than this is no line, and is
// refused before it is parsed, so that a file of a million '[' costs no memory.
constexpr int ProfundidadMaxima = 16;

template <typename Enum, std::size_t N>
std::string_view NombreDe(const std::pair<Enum, std::string_view> (&nombres)[N], Enum valor) {
  for (const auto& [v, nombre] : nombres) {
    if (v == valor)
      return nombre;
  }
  return nombres[0].second;
}

// The key of a quantity the line holds once: the table's.
constexpr std::string_view ClaveDe(Magnitud magnitud) {
  return DescripcionDe(magnitud).Nombre;
}

Json CitaAJson(const ValorDeTabla& cita) {
  return Json{{"entrada", cita.Entrada}, {"fuente", cita.Fuente}};
}

void PonerCita(Json& objeto, const char* clave, const std::optional<ValorDeTabla>& cita) {
  if (cita)
    objeto[clave] = CitaAJson(*cita);
}

Json LineaAJson(const Linea& linea) {
  Json j;
  j["format"] = FormatoArchivoLinea;
  j["version"] = VersionArchivoLinea;
  j["nombre"] = linea.Nombre;
  j["fuente"] = Json{{"tipo", NombreDe(NombresFuente, linea.Fuente.Tipo)},
                     {"cota", linea.Fuente.Cota},
                     {"presion", linea.Fuente.Presion}};
  j["unidad_presion"] = NombreDe(NombresUnidad, linea.Unidad);
  Json agua{{std::string(ClaveDe(Magnitud::ViscCinem)), linea.ViscCinem}};
  PonerCita(agua, "de_tabla", linea.AguaDeTabla);
  j["agua"] = std::move(agua);
  j["caudal_final"] = linea.CaudalFinal;
  Json tramos = Json::array();
  for (const TramoLinea& t : linea.Tramos) {
    Json tramo{{"nombre", t.Nombre}};
    for (const CampoTramo& campo : CamposTramo)
      tramo[std::string(campo.Clave())] = t.*campo.Texto;
    PonerCita(tramo, "tubo_de_tabla", t.TuboDeTabla);
    PonerCita(tramo, "rugosidad_de_tabla", t.RugosidadDeTabla);
    PonerCita(tramo, "accesorios_de_tabla", t.AccesoriosDeTabla);
    tramos.push_back(std::move(tramo));
  }
  j["tramos"] = std::move(tramos);
  const LimitesLinea& l = linea.Limites;
  j["limites"] = Json{{"presion_minima", l.PresionMinima},
                      {"presion_minima_final", l.PresionMinimaFinal},
                      {"presion_maxima", l.PresionMaxima},
                      {"velocidad_minima", l.VelocMinima},
                      {"velocidad_maxima", l.VelocMaxima},
                      {"clase_contra_estatica", l.ClaseContraEstatica},
                      {"norma", l.Norma}};
  return j;
}

// What makes a file refused, with the words that say it; thrown inside the reader only.
struct Rechazo {
  FalloArchivo Fallo;
  std::string Razon;
};

// A value of the file as the message quotes it: as JSON writes it, so that no control
// character reaches the message, and cut short where long.
std::string Muestra(const Json& valor) {
  std::string texto = valor.dump(-1, ' ', false, Json::error_handler_t::replace);
  constexpr std::size_t Largo = 40;
  if (texto.size() > Largo) {
    std::size_t corte = Largo;
    while (corte > 0 && (static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80)
      --corte;  // not inside a character
    texto = texto.substr(0, corte) + "…";
  }
  return texto;
}

// "«clave»", and where it is: "«cota» (en «fuente»)", "«longitud» (tramo 3)".
std::string Clave(std::string_view clave, std::string_view donde) {
  std::string texto = "«" + std::string(clave) + "»";
  if (!donde.empty())
    texto += " (" + std::string(donde) + ")";
  return texto;
}

[[noreturn]] void Danado(std::string razon) {
  throw Rechazo{FalloArchivo::Danado, std::move(razon)};
}

// One object of the file read key by key: every key it must have, no key it cannot have.
class Objeto {
 public:
  Objeto(const Json& j, std::string donde) : j_(j), donde_(std::move(donde)) {}

  const Json& Valor(std::string_view clave) {
    const auto it = j_.find(std::string(clave));
    if (it == j_.end())
      Danado("falta " + Clave(clave, donde_));
    leidas_.push_back(clave);
    return *it;
  }

  std::string Texto(std::string_view clave) {
    const Json& v = Valor(clave);
    if (!v.is_string())
      Danado(Clave(clave, donde_) + " no es un texto entre comillas");
    return v.get<std::string>();
  }

  bool Booleano(std::string_view clave) {
    const Json& v = Valor(clave);
    if (!v.is_boolean())
      Danado(Clave(clave, donde_) + " no es true ni false");
    return v.get<bool>();
  }

  template <typename Enum, std::size_t N>
  Enum Eleccion(std::string_view clave, const std::pair<Enum, std::string_view> (&nombres)[N]) {
    const std::string texto = Texto(clave);
    std::string posibles;
    for (const auto& [valor, nombre] : nombres) {
      if (texto == nombre)
        return valor;
      posibles += std::string(posibles.empty() ? "" : ", ") + "«" + std::string(nombre) + "»";
    }
    Danado(Clave(clave, donde_) + " vale " + Muestra(texto) + ", que no es ninguno de " + posibles);
  }

  // A citation is optional: absent or null where the value was typed.
  std::optional<ValorDeTabla> Cita(std::string_view clave) {
    const auto it = j_.find(std::string(clave));
    if (it == j_.end())
      return std::nullopt;
    leidas_.push_back(clave);
    if (it->is_null())
      return std::nullopt;
    if (!it->is_object())
      Danado(Clave(clave, donde_) + " no es un objeto con «entrada» y «fuente»");
    Objeto cita(*it, Dentro(clave));
    ValorDeTabla valor{cita.Texto("entrada"), cita.Texto("fuente")};
    cita.Fin();
    return valor;
  }

  Objeto Hijo(std::string_view clave) {
    const Json& v = Valor(clave);
    if (!v.is_object())
      Danado(Clave(clave, donde_) + " no es un objeto entre llaves");
    return Objeto(v, Dentro(clave));
  }

  // A key the version does not have is a file altered, or a newer one that forgot to say so:
  // read as this version, its value would be lost at the next save.
  void Fin() const {
    for (const auto& [clave, valor] : j_.items()) {
      bool leida = false;
      for (const std::string_view l : leidas_)
        leida = leida || clave == l;
      if (!leida)
        Danado("sobra la clave " + Muestra(clave) + (donde_.empty() ? "" : " (" + donde_ + ")") +
               ", que esta versión no conoce");
    }
  }

 private:
  std::string Dentro(std::string_view clave) const {
    return donde_.empty() ? "en «" + std::string(clave) + "»"
                          : donde_ + ", en «" + std::string(clave) + "»";
  }

  const Json& j_;
  std::string donde_;
  std::vector<std::string_view> leidas_;  // literals and the tables' keys, never a temporary
};

Linea JsonALinea(const Json& j) {
  if (!j.is_object())
    throw Rechazo{FalloArchivo::Ajeno,
                  "no es una línea de este programa (su JSON no empieza con «{»)"};
  const auto formato = j.find("format");
  if (formato == j.end())
    throw Rechazo{FalloArchivo::Ajeno, "no es una línea de este programa (no dice «format»)"};
  if (!formato->is_string() || formato->get<std::string>() != FormatoArchivoLinea)
    throw Rechazo{FalloArchivo::Ajeno, "no es una línea de este programa (su «format» es " +
                                           Muestra(*formato) + ", no «" +
                                           std::string(FormatoArchivoLinea) + "»)"};
  const auto version = j.find("version");
  if (version == j.end())
    Danado("falta «version»");
  if (!version->is_number_unsigned() || version->get<std::uint64_t>() < 1)
    Danado("«version» vale " + Muestra(*version) + ", que no es un número de versión");
  if (version->get<std::uint64_t>() > static_cast<std::uint64_t>(VersionArchivoLinea))
    throw Rechazo{FalloArchivo::MasNuevo,
                  "lo escribió una versión más nueva del programa (formato versión " +
                      Muestra(*version) + "; esta lee hasta la versión " +
                      std::to_string(VersionArchivoLinea) + "): ábralo con una versión al día"};

  Objeto raiz(j, "");
  raiz.Valor("format");
  raiz.Valor("version");
  Linea linea;
  linea.Nombre = raiz.Texto("nombre");
  {
    Objeto fuente = raiz.Hijo("fuente");
    linea.Fuente.Tipo = fuente.Eleccion("tipo", NombresFuente);
    linea.Fuente.Cota = fuente.Texto("cota");
    linea.Fuente.Presion = fuente.Texto("presion");
    fuente.Fin();
  }
  linea.Unidad = raiz.Eleccion("unidad_presion", NombresUnidad);
  {
    Objeto agua = raiz.Hijo("agua");
    linea.ViscCinem = agua.Texto(ClaveDe(Magnitud::ViscCinem));
    linea.AguaDeTabla = agua.Cita("de_tabla");
    agua.Fin();
  }
  linea.CaudalFinal = raiz.Texto("caudal_final");
  const Json& tramos = raiz.Valor("tramos");
  if (!tramos.is_array())
    Danado("«tramos» no es una lista entre corchetes");
  for (std::size_t i = 0; i < tramos.size(); ++i) {
    const std::string donde = "tramo " + std::to_string(i + 1);
    if (!tramos[i].is_object())
      Danado("el tramo " + std::to_string(i + 1) + " no es un objeto entre llaves");
    Objeto o(tramos[i], donde);
    TramoLinea t;
    t.Nombre = o.Texto("nombre");
    for (const CampoTramo& campo : CamposTramo)
      t.*campo.Texto = o.Texto(campo.Clave());
    t.TuboDeTabla = o.Cita("tubo_de_tabla");
    t.RugosidadDeTabla = o.Cita("rugosidad_de_tabla");
    t.AccesoriosDeTabla = o.Cita("accesorios_de_tabla");
    o.Fin();
    linea.Tramos.push_back(std::move(t));
  }
  {
    Objeto o = raiz.Hijo("limites");
    LimitesLinea& l = linea.Limites;
    l.PresionMinima = o.Texto("presion_minima");
    l.PresionMinimaFinal = o.Texto("presion_minima_final");
    l.PresionMaxima = o.Texto("presion_maxima");
    l.VelocMinima = o.Texto("velocidad_minima");
    l.VelocMaxima = o.Texto("velocidad_maxima");
    l.ClaseContraEstatica = o.Booleano("clase_contra_estatica");
    l.Norma = o.Texto("norma");
    o.Fin();
  }
  raiz.Fin();
  return linea;
}

// The deepest nesting of brackets and braces outside strings, stopping once past the most.
int Profundidad(std::string_view texto) {
  int profundidad = 0;
  int mayor = 0;
  bool enTexto = false;
  bool escape = false;
  for (const char c : texto) {
    if (enTexto) {
      if (escape)
        escape = false;
      else if (c == '\\')
        escape = true;
      else if (c == '"')
        enTexto = false;
    } else if (c == '"') {
      enTexto = true;
    } else if (c == '[' || c == '{') {
      if (++profundidad > mayor && (mayor = profundidad) > ProfundidadMaxima)
        break;
    } else if (c == ']' || c == '}') {
      --profundidad;
    }
  }
  return mayor;
}

// Line and column (from 1) of the byte after the first `bytes` of `texto`.
std::pair<std::size_t, std::size_t> LineaColumna(std::string_view texto, std::size_t bytes) {
  std::size_t linea = 1;
  std::size_t columna = 1;
  for (std::size_t i = 0; i < bytes && i < texto.size(); ++i) {
    if (texto[i] == '\n') {
      ++linea;
      columna = 1;
    } else if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) {
      ++columna;  // a character, not the continuation of one
    }
  }
  return {linea, columna};
}

Json Analizar(std::string_view texto) {
  if (texto.find_first_not_of(" \t\r\n") == std::string_view::npos)
    throw Rechazo{FalloArchivo::Vacio, "está vacío"};
  if (texto.size() > LargoMaximoArchivoLinea)
    throw Rechazo{FalloArchivo::Ajeno, "no es una línea de este programa (pasa de " +
                                           std::to_string(LargoMaximoArchivoLinea / 1024 / 1024) +
                                           " MB)"};
  // A line of this program, cut short or altered, still says what it is near its start.
  const bool nuestro =
      texto.find("\"" + std::string(FormatoArchivoLinea) + "\"") != std::string_view::npos;
  if (Profundidad(texto) > ProfundidadMaxima) {
    if (nuestro)
      Danado("tiene listas u objetos anidados más hondo de lo que una línea lleva");
    throw Rechazo{FalloArchivo::Ajeno, "no es una línea de este programa"};
  }
  try {
    return Json::parse(texto);
  } catch (const Json::parse_error& e) {
    const auto [linea, columna] = LineaColumna(texto, e.byte == 0 ? 0 : e.byte - 1);
    const std::string lugar =
        "línea " + std::to_string(linea) + ", columna " + std::to_string(columna);
    if (nuestro)
      Danado("el texto se corta o está alterado en la " + lugar);
    throw Rechazo{FalloArchivo::Ajeno,
                  "no es una línea de este programa (no es JSON: error en la " + lugar + ")"};
  } catch (const Json::exception&) {
    // A number beyond the double range: JSON, but none that a line writes.
    if (nuestro)
      Danado("tiene un número fuera de rango");
    throw Rechazo{FalloArchivo::Ajeno, "no es una línea de este programa"};
  }
}

}  // namespace

std::string TextoJsonLinea(const Linea& linea, int sangria) {
  return LineaAJson(linea).dump(sangria, ' ', false, Json::error_handler_t::replace);
}

LecturaLinea LeerTextoJsonLinea(std::string_view texto, std::string_view sujeto) {
  LecturaLinea lectura;
  try {
    lectura.Leida = JsonALinea(Analizar(texto));
  } catch (const Rechazo& r) {
    lectura.Fallo = r.Fallo;
    lectura.Mensaje = std::string(sujeto) +
                      " no se abrió: " + (r.Fallo == FalloArchivo::Danado ? "está dañado: " : "") +
                      r.Razon + ".";
  }
  return lectura;
}

std::string EscribirArchivoLinea(const Linea& linea) {
  return TextoJsonLinea(linea, 2) + "\n";
}

LecturaLinea LeerArchivoLinea(std::string_view texto, std::string_view nombreArchivo) {
  return LeerTextoJsonLinea(texto, "«" + std::string(nombreArchivo) + "»");
}

}  // namespace tramo
