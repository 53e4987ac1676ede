#pragma once

namespace tramo {

// Whether LogNatural(x) takes its accurate path: its fast path's rounding test cannot vouch for
// the rounding. False where neither path runs (x ≤ 0, +∞, NaN). For the tests that measure how
// often it happens; the calculation never asks.
bool LogNaturalPorCaminoPreciso(double x) noexcept;

}  // namespace tramo
