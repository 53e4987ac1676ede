#pragma once

#include <version>

// The bits of a double as an integer and back: std::bit_cast where the C++ library has it.
// The libc++ of Emscripten 3.1.6 (Debian 12) has not; its clang has the builtin that libc++
// itself implements std::bit_cast with. The stand-in can go with that Emscripten.

#if defined(__cpp_lib_bit_cast)

#include <bit>

namespace tramo {
using std::bit_cast;
}  // namespace tramo

#else

#include <type_traits>

namespace tramo {

template <class A, class De>
constexpr A bit_cast(const De& de) noexcept {
  static_assert(sizeof(A) == sizeof(De) && std::is_trivially_copyable_v<A> &&
                std::is_trivially_copyable_v<De>);
  return __builtin_bit_cast(A, de);
}

}  // namespace tramo

#endif
