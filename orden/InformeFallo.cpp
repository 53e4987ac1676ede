#include "orden/InformeFallo.h"

#include <vector>

#include "orden/TextoNumero.h"

namespace tramo {

namespace {

// The quantity the step gives, named as the report names it: "la velocidad".
std::string_view QueSeCalculaba(PasoCalculo paso) {
  switch (paso) {
    case PasoCalculo::AreaTubo:
      return DescripcionDe(Magnitud::AreaTubo).Sustantivo;
    case PasoCalculo::Veloc:
      return DescripcionDe(Magnitud::Veloc).Sustantivo;
    case PasoCalculo::PerdFricc:
      return DescripcionDe(Magnitud::PerdFricc).Sustantivo;
    case PasoCalculo::PerdMenores:
      return DescripcionDe(Magnitud::PerdMenores).Sustantivo;
    case PasoCalculo::PerdTotal:
      return DescripcionDe(Magnitud::PerdTotal).Sustantivo;
    case PasoCalculo::Ninguno:
      break;
  }
  return {};
}

// What a datum must be for a pipe to have it: more than 0, or at least 0.
enum class Signo { Positivo, NoNegativo };

// A datum as the report names it (its quantity's noun and unit), and what the user is asked to
// write where the value read cannot be the pipe's.
struct Dato {
  Magnitud magnitud;
  Signo signo;
  std::string_view escriba;  // "escriba una longitud positiva"

  const DescripcionMagnitud& descripcion() const { return DescripcionDe(magnitud); }
};

constexpr Dato ViscCinem{Magnitud::ViscCinem, Signo::Positivo,
                         "escriba la viscosidad del líquido, mayor que 0"};
constexpr Dato CoefRugos{Magnitud::CoefRugos, Signo::NoNegativo,
                         "escriba una rugosidad de 0 o más"};
constexpr Dato CoefPerdMenores{Magnitud::CoefPerdMenores, Signo::NoNegativo,
                               "escriba una suma de los K de 0 o más"};
constexpr Dato Long{Magnitud::Long, Signo::Positivo, "escriba una longitud positiva"};
constexpr Dato Caudal{Magnitud::Caudal, Signo::Positivo, "escriba un caudal positivo"};
constexpr Dato DiamComerc{Magnitud::DiamComerc, Signo::Positivo,
                          "escriba el diámetro interior, mayor que 0"};

// The data each step reads, directly or through the quantities before it, in CALCULAR's order.
std::vector<Dato> DatosQueLee(PasoCalculo paso) {
  switch (paso) {
    case PasoCalculo::AreaTubo:
      return {DiamComerc};
    case PasoCalculo::Veloc:
      return {Caudal, DiamComerc};
    case PasoCalculo::PerdFricc:
      return {ViscCinem, CoefRugos, Long, Caudal, DiamComerc};
    case PasoCalculo::PerdMenores:
      return {CoefPerdMenores, Caudal, DiamComerc};
    case PasoCalculo::PerdTotal:
      return {ViscCinem, CoefRugos, CoefPerdMenores, Long, Caudal, DiamComerc};
    case PasoCalculo::Ninguno:
      break;
  }
  return {};
}

// "0 mm", "2,5 l/s", "2": a value read with its quantity's unit, in words for a screen reader.
std::string ConUnidad(const Dato& dato, double valor, std::string_view marcaDecimal, bool hablado) {
  std::string texto = MostrarNumero(valor, marcaDecimal);
  const Unidad& unidad = dato.descripcion().UnidadMagnitud;
  const std::string_view nombre = hablado ? unidad.Palabras : unidad.Simbolo;
  // Km has no unit, and no blank after its value.
  if (!nombre.empty()) {
    texto += ' ';
    texto += nombre;
  }
  return texto;
}

// "Revise el caudal (1 l/s) y el diámetro (0 mm)"; without the values read, the names alone.
std::string Revise(PasoCalculo paso, const LecturasTramo* leidas, std::string_view marcaDecimal,
                   bool hablado) {
  const std::vector<Dato> datos = DatosQueLee(paso);
  std::string texto = "Revise ";
  for (std::size_t i = 0; i < datos.size(); ++i) {
    if (i > 0)
      texto += i + 1 == datos.size() ? " y " : ", ";
    texto += datos[i].descripcion().Sustantivo;
    if (leidas != nullptr)
      texto +=
          " (" + ConUnidad(datos[i], (*leidas)[datos[i].magnitud], marcaDecimal, hablado) + ")";
  }
  return texto;
}

// Beyond these, in its box's unit, a datum is no pipe's: a flow of 1E+306 l/s overflows the
// velocity, a bore of 1E-160 mm leaves an area of 0. The pipes, liquids and lengths of a network
// lie many orders of magnitude inside.
constexpr double MayorConSentido = 1e15;
constexpr double MenorConSentido = 1e-15;

std::string_view Comprobar(const Dato& dato) {
  return dato.descripcion().UnidadMagnitud.Simbolo.empty() ? "compruebe el número"
                                                           : "compruebe el número y su unidad";
}

// What the user can do, said first and in the user's words: for each datum the failed step reads
// whose value cannot be the pipe's, what it holds and what to write instead. "El diámetro es 0
// mm: escriba el diámetro interior, mayor que 0. La longitud es negativa (-5 m): escriba una
// longitud positiva. " Empty where every value read could be a pipe's.
std::string QueHacer(PasoCalculo paso, const LecturasTramo& leidas, std::string_view marcaDecimal,
                     bool hablado) {
  std::string texto;
  for (const Dato& dato : DatosQueLee(paso)) {
    const double valor = leidas[dato.magnitud];
    const std::string_view sustantivo = dato.descripcion().Sustantivo;
    const bool femenino = sustantivo.starts_with("la ");
    const std::string leido = ConUnidad(dato, valor, marcaDecimal, hablado);
    const double magnitud = valor < 0 ? -valor : valor;
    std::string estado;
    std::string_view escriba = dato.escriba;
    if (valor == 0 && dato.signo == Signo::Positivo) {
      estado = "es " + leido;
    } else if (valor < 0) {
      estado = std::string(femenino ? "es negativa (" : "es negativo (") + leido + ")";
    } else if (magnitud > MayorConSentido) {
      estado = std::string(femenino ? "es demasiado grande para calcular con ella ("
                                    : "es demasiado grande para calcular con él (") +
               leido + ")";
      escriba = Comprobar(dato);
    } else if (magnitud != 0 && magnitud < MenorConSentido && dato.signo == Signo::Positivo) {
      estado = std::string(femenino ? "es demasiado pequeña para calcular con ella ("
                                    : "es demasiado pequeño para calcular con él (") +
               leido + ")";
      escriba = Comprobar(dato);
    } else {
      continue;
    }
    std::string frase(sustantivo);
    // The nouns begin with a lowercase ASCII article.
    frase[0] = static_cast<char>(frase[0] - 'a' + 'A');
    texto += frase + " " + estado + ": " + std::string(escriba) + ". ";
  }
  return texto;
}

}  // namespace

TextoInforme RedactarInformeFallo(const FalloAritmetico& fallo, std::string_view marcaDecimal) {
  TextoInforme informe{"Error de cálculo", "", ""};
  const PasoCalculo paso = fallo.Paso();
  const auto* conLecturas = dynamic_cast<const FalloTramo*>(&fallo);
  const LecturasTramo* leidas = conLecturas != nullptr ? &conLecturas->Leidas() : nullptr;
  std::string& mensaje = informe.Mensaje;
  std::string& hablado = informe.MensajeHablado;

  // First what to do, then the failure as it arose, for whoever checks the calculation: its
  // kind, its step and the values read.
  if (leidas != nullptr && paso != PasoCalculo::Ninguno) {
    mensaje = QueHacer(paso, *leidas, marcaDecimal, false);
    hablado = QueHacer(paso, *leidas, marcaDecimal, true);
    if (mensaje.empty() && fallo.Tipo() == TipoFallo::NoConverge) {
      // No value is out of place; what the user can act on is why.
      mensaje = hablado =
          "El flujo está probablemente muy lejos del régimen turbulento para el que sirve el "
          "método de cálculo: revise los datos y sus unidades. ";
    }
  }
  std::string detalle = "No se pudo calcular el tramo: ";
  detalle += DescribirFallo(fallo.Tipo());
  if (paso != PasoCalculo::Ninguno) {
    if (fallo.Tipo() != TipoFallo::NoConverge) {
      // The kind "no converge" already names its step.
      detalle += " al calcular ";
      detalle += QueSeCalculaba(paso);
    }
    detalle += ". ";
  }
  mensaje += detalle;
  hablado += detalle;
  if (paso != PasoCalculo::Ninguno) {
    mensaje += Revise(paso, leidas, marcaDecimal, false);
    hablado += Revise(paso, leidas, marcaDecimal, true);
  }
  return informe;
}

}  // namespace tramo
