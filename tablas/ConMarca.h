#pragma once

#include <string>
#include <string_view>

namespace tramo {

// A value that the tables write with the point ("2.35", "4.6E-05"), written with the decimal
// mark the results are shown with instead: what a help shows, says and writes into a box.
std::string ConMarca(std::string_view conPunto, std::string_view marcaDecimal);

}  // namespace tramo
