// A line of 100 sections, as a village main or a long drip lateral has: recomputed after one
// cell is edited (what the window and the page do at every keystroke; under one frame, 16 ms,
// on a phone), and the flow it can carry (under 100 ms there).

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "linea/CalculoLinea.h"

namespace {

using namespace tramo;

// From a tank at 200 m down a valley: 100 sections of 60 to 140 m, the bore stepping down from
// 160 to 63 mm, the ground rising and falling a few metres on its way down, 0.1 l/s drawn off
// at every point and 1 l/s at the end; 10 m c.a. at every point, 15 at the end.
Linea LineaDeCien() {
  Linea linea;
  linea.Fuente = {TipoFuente::Deposito, "200", ""};
  linea.CaudalFinal = "1";
  const char* diametros[] = {"160", "125", "110", "90", "75", "63"};
  for (int i = 0; i < 100; ++i) {
    TramoLinea t;
    t.Long = std::to_string(60 + (i * 37) % 81);
    t.DiamComerc = diametros[i * 6 / 100];
    t.CoefRugos = "1.5E-06";
    t.PerdMenores = std::to_string(1 + i % 3);
    t.CotaFinal = std::to_string(180 - i - (i * 13) % 7);
    t.Extraccion = "0.1";
    linea.Tramos.push_back(t);
  }
  linea.Limites.PresionMinima = "10";
  linea.Limites.PresionMinimaFinal = "15";
  return linea;
}

void Recalcular(benchmark::State& state) {
  Linea linea = LineaDeCien();
  std::string otraLongitud = "101";
  for (auto _ : state) {
    // One keystroke in the middle of the line: a length changes, and back the next time.
    std::swap(linea.Tramos[50].Long, otraLongitud);
    CalculoLinea calculo = CalcularLinea(linea, ",");
    benchmark::DoNotOptimize(calculo);
  }
}
BENCHMARK(Recalcular)->Unit(benchmark::kMillisecond);

void CaudalQuePuedeLlevar(benchmark::State& state) {
  const Linea linea = LineaDeCien();
  for (auto _ : state) {
    CapacidadLinea capacidad = CalcularCapacidad(linea, ",");
    if (capacidad.Resultado != CapacidadLinea::Estado::Cumple) {
      state.SkipWithError(capacidad.Mensaje.Texto.c_str());
      break;
    }
    state.counters["l/s"] = static_cast<double>(capacidad.Centesimas) / 100;
    benchmark::DoNotOptimize(capacidad);
  }
}
BENCHMARK(CaudalQuePuedeLlevar)->Unit(benchmark::kMillisecond);

}  // namespace
