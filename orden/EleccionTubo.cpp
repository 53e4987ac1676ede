#include "orden/EleccionTubo.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/FalloAritmetico.h"
#include "orden/AvisoLectura.h"
#include "orden/Blancos.h"
#include "orden/CalculoTramo.h"
#include "orden/InformeFallo.h"
#include "orden/TextoNumero.h"
#include "tablas/CitasAyudas.h"
#include "tablas/ConMarca.h"
#include "tablas/TubosComerciales.h"

namespace tramo {

namespace {

bool EnBlanco(std::string_view texto) {
  for (char c : texto) {
    if (!EsBlanco(c))
      return false;
  }
  return true;
}

// The figure a limit is compared with: as computed, not as rounded for its box.
double Calculado(const FilaEleccion& fila, Magnitud resultado) {
  return resultado == Magnitud::PerdTotal ? fila.Resultados.PerdTotal : fila.Resultados.Veloc;
}

// `valor` with as many decimals as show that it lies beyond `limite`: to hundredths, as its box
// shows it, where that is enough; 0,0016 against a limit of 0,001 m, not the 0 of the box.
std::string CifraQueLoMuestra(double valor, double limite, bool maximo,
                              std::string_view marcaDecimal) {
  double escala = 100;
  for (int decimales = 2; decimales <= 15; ++decimales, escala *= 10) {
    const double redondeado = std::floor(valor * escala + 0.5) / escala;
    if (!std::isfinite(redondeado))
      break;
    if (maximo ? redondeado > limite : redondeado < limite)
      return MostrarNumero(redondeado, marcaDecimal);
  }
  return MostrarNumero(valor, marcaDecimal);
}

// One limit: on which result, which way, and the value as read.
struct Limite {
  Magnitud resultado;        // PerdTotal or Veloc
  std::string_view simbolo;  // as the table's header names the result
  bool maximo;               // at most; otherwise at least
  double valor;

  bool Cumple(const FilaEleccion& fila) const {
    if (!fila.Calculada)
      return false;
    const double v = Calculado(fila, resultado);
    return maximo ? v <= valor : v >= valor;
  }

  // How a calculated row breaks it: "HT 1,19 > 0,5 m"; spoken, "la pérdida total es 1,19
  // metros, más que el máximo de 0,5".
  std::string Incumplido(const FilaEleccion& fila, std::string_view marcaDecimal,
                         bool hablado) const {
    const DescripcionMagnitud& magnitud = DescripcionDe(resultado);
    const std::string cifra =
        CifraQueLoMuestra(Calculado(fila, resultado), valor, maximo, marcaDecimal);
    const std::string limite = MostrarNumero(valor, marcaDecimal);
    if (hablado) {
      return std::string(magnitud.Sustantivo) + " es " + cifra + " " +
             std::string(magnitud.UnidadMagnitud.Palabras) +
             (maximo ? ", más que el máximo de " : ", menos que el mínimo de ") + limite;
    }
    return std::string(simbolo) + " " + cifra + (maximo ? " > " : " < ") + limite + " " +
           std::string(magnitud.UnidadMagnitud.Simbolo);
  }

  // "la pérdida total de 2 m como máximo"
  std::string Texto(std::string_view marcaDecimal, bool hablado) const {
    const DescripcionMagnitud& magnitud = DescripcionDe(resultado);
    std::string texto(magnitud.Sustantivo);
    texto += " de ";
    texto += MostrarNumero(valor, marcaDecimal);
    texto += ' ';
    texto += hablado ? magnitud.UnidadMagnitud.Palabras : magnitud.UnidadMagnitud.Simbolo;
    texto += maximo ? " como máximo" : " como mínimo";
    return texto;
  }

  // What its box tells of a text not read whole, as a data box does: "Límite de la pérdida
  // total como máximo: se lee 0; se ignora «dos». "; empty where the text is read whole.
  std::string Aviso(const std::string& tecleado, std::string_view marcaDecimal) const {
    std::string aviso = AvisoLectura(tecleado, marcaDecimal);
    if (aviso.empty())
      return aviso;
    aviso[0] = 's';  // "Se lee …", within the sentence
    return "Límite de " + std::string(DescripcionDe(resultado).Sustantivo) +
           (maximo ? " como máximo: " : " como mínimo: ") + aviso + ". ";
  }
};

// The limits given, and before the answer what their boxes tell of texts not read whole.
std::vector<Limite> LeerLimites(const LimitesEleccion& limites, std::string_view marcaDecimal,
                                std::string& avisos) {
  const std::array<std::pair<const std::string*, Limite>, 3> todos{{
      {&limites.PerdTotalMaxima, {Magnitud::PerdTotal, "HT", true, 0}},
      {&limites.VelocMinima, {Magnitud::Veloc, "V", false, 0}},
      {&limites.VelocMaxima, {Magnitud::Veloc, "V", true, 0}},
  }};
  std::vector<Limite> leidos;
  for (auto [texto, limite] : todos) {
    if (EnBlanco(*texto))
      continue;
    limite.valor = LeerNumero(*texto, marcaDecimal);
    avisos += limite.Aviso(*texto, marcaDecimal);
    leidos.push_back(limite);
  }
  return leidos;
}

// One size through CALCULAR; where it fails, `informe` takes the report the window would show.
FilaEleccion Calcular(TextosTramo textos, const TuboComercial& tubo, std::string_view marcaDecimal,
                      TextoInforme& informe) {
  FilaEleccion fila;
  fila.DiametroNominal = tubo.DiametroNominal;
  fila.Nominal = TextoMedida(tubo);
  fila.Medida = NombreMedida(tubo);
  fila.Espesor = ConMarca(TextoDecimas(tubo.EspesorDecimas), marcaDecimal);
  fila.Interior = ConMarca(TextoDiametroInterior(tubo), marcaDecimal);
  fila.DeTabla = CitaTubo(tubo, marcaDecimal);

  textos[Magnitud::DiamComerc] = fila.Interior;
  const CalculoTramo calculo = CalcularTramo(textos, marcaDecimal);
  fila.Calculada = calculo.Completo();
  std::string fallo;
  if (calculo.Fallo) {
    fallo = DescribirFallo(calculo.Fallo->Tipo());
    informe = RedactarInformeFallo(*calculo.Fallo, marcaDecimal);
  }
  fila.Resultados = calculo.Resultados;
  // What CALCULAR showed stays, save a 0 that hides a figure above it, which a designer would
  // read as no loss at all; what a failure left empty says why.
  const std::string menosDeUnaCentesima = "< " + MostrarNumero(0.01, marcaDecimal);
  const auto celda = [&](const std::string& mostrado, double calculado) {
    if (mostrado == "0" && calculado > 0)
      return menosDeUnaCentesima;
    if (!mostrado.empty())
      return mostrado;
    ++fila.CeldasConFallo;
    return fallo;
  };
  const ResultadosMostrados& m = calculo.Mostrados;
  const ResultadosTramo& r = calculo.Resultados;
  fila.Veloc = celda(m[Magnitud::Veloc], r.Veloc);
  fila.PerdFricc = celda(m[Magnitud::PerdFricc], r.PerdFricc);
  fila.PerdMenores = celda(m[Magnitud::PerdMenores], r.PerdMenores);
  fila.PerdTotal = celda(m[Magnitud::PerdTotal], r.PerdTotal);
  return fila;
}

// "a, b y c"
std::string Enumerar(const std::vector<std::string>& partes, std::string_view ultima) {
  std::string texto;
  for (std::size_t i = 0; i < partes.size(); ++i) {
    if (i > 0)
      texto += i + 1 == partes.size() ? ultima : std::string_view(", ");
    texto += partes[i];
  }
  return texto;
}

// Why no row meets the limits: those that no size meets alone, or else all of them together.
std::string Aviso(const Eleccion& eleccion, const std::vector<Limite>& limites,
                  std::string_view material, int presion, const TextoInforme& primerFallo,
                  std::string_view marcaDecimal, bool hablado) {
  if (eleccion.Filas.empty()) {
    return "No hay tubos de " + std::string(material) + " de la clase " +
           ConMarca(TextoPresionMPa(presion), marcaDecimal) +
           (hablado ? " megapascales." : " MPa.");
  }
  bool alguna = false;
  for (const FilaEleccion& fila : eleccion.Filas)
    alguna = alguna || fila.Calculada;
  // None computes: the smallest's report names what to check, as CALCULAR's would.
  if (!alguna)
    return "Ningún tamaño se pudo calcular. " +
           (hablado ? primerFallo.MensajeHablado : primerFallo.Mensaje) + ".";

  std::vector<std::string> solos, todos;
  for (const Limite& limite : limites) {
    bool alguno = false;
    for (const FilaEleccion& fila : eleccion.Filas)
      alguno = alguno || limite.Cumple(fila);
    todos.push_back(limite.Texto(marcaDecimal, hablado));
    if (!alguno)
      solos.push_back(todos.back());
  }
  if (!solos.empty())
    return "Ningún tamaño cumple " + Enumerar(solos, " ni ") + ".";
  return "Ningún tamaño cumple a la vez " + Enumerar(todos, " y ") + ".";
}

}  // namespace

Eleccion ElegirTubo(const TextosTramo& seccion, std::string_view material, int presionCentesimasMPa,
                    const LimitesEleccion& limites, std::string_view marcaDecimal) {
  std::string avisos;
  const std::vector<Limite> leidos = LeerLimites(limites, marcaDecimal, avisos);
  Eleccion eleccion;
  TextoInforme primerFallo, informe;
  for (const TuboComercial& tubo : TablaTubos()) {
    if (tubo.Material != material || tubo.ClaseCentesimasMPa != presionCentesimasMPa)
      continue;
    FilaEleccion fila = Calcular(seccion, tubo, marcaDecimal, informe);
    if (!fila.Calculada && primerFallo.Mensaje.empty())
      primerFallo = informe;
    fila.Cumple = fila.Calculada;
    for (const Limite& limite : leidos) {
      if (!fila.Calculada || limite.Cumple(fila))
        continue;
      fila.Cumple = false;
      fila.Incumplidos.push_back(limite.Incumplido(fila, marcaDecimal, false));
      fila.IncumplidosHablados.push_back(limite.Incumplido(fila, marcaDecimal, true));
    }
    if (fila.Cumple && !eleccion.Menor)
      eleccion.Menor = eleccion.Filas.size();
    eleccion.Filas.push_back(std::move(fila));
  }
  for (const bool hablado : {false, true}) {
    std::string resumen;
    if (eleccion.Menor) {
      const FilaEleccion& menor = eleccion.Filas[*eleccion.Menor];
      resumen = leidos.empty() ? "Sin límites: cumplen todos los tamaños calculados. " : "";
      resumen += "La menor que cumple: " + menor.Medida + ", diámetro interior " + menor.Interior +
                 (hablado ? " milímetros." : " mm.");
    } else {
      resumen = Aviso(eleccion, leidos, material, presionCentesimasMPa, primerFallo, marcaDecimal,
                      hablado);
    }
    (hablado ? eleccion.ResumenHablado : eleccion.Resumen) = avisos + resumen;
  }
  return eleccion;
}

namespace {

std::string Marca(const FilaEleccion& fila, const std::vector<std::string>& incumplidos,
                  std::string_view cumple, std::string_view noCumple) {
  if (fila.Cumple)
    return std::string(cumple);
  std::string texto(noCumple);
  for (std::size_t i = 0; i < incumplidos.size(); ++i)
    texto += (i == 0 ? ": " : "; ") + incumplidos[i];
  return texto;
}

}  // namespace

std::string TextoCumple(const FilaEleccion& fila) {
  return Marca(fila, fila.Incumplidos, "Cumple", "No cumple");
}

std::string TextoCumpleHablado(const FilaEleccion& fila) {
  return Marca(fila, fila.IncumplidosHablados, "Cumple", "No cumple");
}

std::string CifraHablada(std::string_view celda) {
  if (celda.starts_with("< "))
    return "menos de " + std::string(celda.substr(2));
  return std::string(celda);
}

std::string FilaHablada(const FilaEleccion& fila) {
  const DescripcionMagnitud& diametro = DescripcionDe(Magnitud::DiamComerc);
  const DescripcionMagnitud& total = DescripcionDe(Magnitud::PerdTotal);
  std::string texto = fila.Medida + ", diámetro interior " + fila.Interior + " " +
                      std::string(diametro.UnidadMagnitud.Palabras) + ", " +
                      std::string(total.Sustantivo.substr(total.Sustantivo.find(' ') + 1)) +
                      " ";  // the noun without its article
  texto += fila.Calculada
               ? CifraHablada(fila.PerdTotal) + " " + std::string(total.UnidadMagnitud.Palabras)
               : fila.PerdTotal;
  std::string marca = TextoCumpleHablado(fila);
  marca[0] = marca[0] == 'C' ? 'c' : 'n';  // within the sentence
  return texto + ", " + marca;
}

}  // namespace tramo
