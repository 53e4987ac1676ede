#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/FalloAritmetico.h"
#include "core/LogNatural.h"

namespace tramo {

// The checked arithmetic of the formulas. A step of a formula (one named quantity, one
// comparison, one value handed out) is written just as it reads on paper, and C++ keeps its
// grouping, which decides the last bits of every result.
//
// Which fault a step reports must not depend on the compiler: it is the first one met reading
// the step as written, an operation's operands before the operation itself and its left operand
// before its right one, whatever order the compiler evaluates operands in. So nothing is raised
// inside a step: its faults are looked for where it ends, when a Real is made from it, when it is
// compared, or when its double is taken.
//
// The operators compute nothing where they are written: they build the step's expression, a
// tree whose shape the compiler knows, and the step is computed where it ends, in two ways:
// - First on plain doubles, as the bare formula is, noting only whether a fault may have been
//   met. IEEE arithmetic leaves a non-finite value wherever a fault arises (an overflow, x/0, the
//   root of a negative number, the logarithm of zero or less), and every operation here hands a
//   non-finite operand on as a non-finite result except one: dividing by an infinity gives zero.
//   So a step meets no fault when its result is finite and so is every divisor computed inside
//   it. That is all this pass checks, and nearly every step ends here, at the formula's speed.
// - Only when it saw a non-finite value, the step is computed again with every operation
//   checked (Parcial), which finds the first fault in reading order and raises it. It does the
//   same operations in the same order, so where it finds no fault the value is the same to the
//   bit.

// The value of an expression with the first fault met in it, if any (the slow pass). Its double
// means nothing once it carries a fault.
struct Parcial {
  using Codigo = unsigned char;  // 0 for none, else 1 + the kind
  static constexpr Codigo Ninguno = 0;

  double valor;
  Codigo fallo = Ninguno;

  // Where the value leaves the arithmetic: the step's first fault is raised here.
  double Valor() const {
    if (fallo != Ninguno)
      Fallar(static_cast<TipoFallo>(fallo - 1));
    return valor;
  }
};

// The operations, each twice: plain, and checked with its own fault. The checked one computes
// its value with the plain one, so both give the same bits.
namespace operacion {

using Codigo = Parcial::Codigo;

constexpr Codigo De(TipoFallo tipo) noexcept {
  return static_cast<Codigo>(1 + static_cast<int>(tipo));
}
// The earlier fault in reading order, else the later one. Both operands are evaluated in full
// before the operation, so the order in which the compiler evaluated them changes nothing.
constexpr Codigo Primero(Codigo antes, Codigo despues) noexcept {
  return antes != Parcial::Ninguno ? antes : despues;
}
// Every operation's own check of its result: beyond the double range is an overflow.
inline Codigo Desborda(double resultado) noexcept {
  return std::isfinite(resultado) ? Parcial::Ninguno : De(TipoFallo::Desbordamiento);
}

// + − ×: the left operand's fault, then the right one's, then an overflow.
template <class Plana>
struct Aritmetica {
  static constexpr bool Divide = false;
  static double Valor(double a, double b) noexcept { return Plana{}(a, b); }
  static Parcial Comprobada(const Parcial& a, const Parcial& b) noexcept {
    const double r = Valor(a.valor, b.valor);
    return {r, Primero(Primero(a.fallo, b.fallo), Desborda(r))};
  }
};
struct Suma : Aritmetica<std::plus<double>> {};
struct Resta : Aritmetica<std::minus<double>> {};
struct Producto : Aritmetica<std::multiplies<double>> {};

// A zero divisor is a division by zero whatever the dividend.
struct Cociente {
  static constexpr bool Divide = true;
  static double Valor(double a, double b) noexcept { return a / b; }
  static Parcial Comprobada(const Parcial& a, const Parcial& b) noexcept {
    const double r = Valor(a.valor, b.valor);
    const Codigo propio = b.valor == 0 ? De(TipoFallo::DivisionPorCero) : Desborda(r);
    return {r, Primero(Primero(a.fallo, b.fallo), propio)};
  }
};

// −x, |x| and ⌊x⌋ cannot fail: they pass their operand's fault on.
struct Opuesto {
  static double Valor(double x) noexcept { return -x; }
  static Parcial Comprobada(const Parcial& x) noexcept { return {Valor(x.valor), x.fallo}; }
};
struct Absoluto {
  static double Valor(double x) noexcept { return std::fabs(x); }
  static Parcial Comprobada(const Parcial& x) noexcept { return {Valor(x.valor), x.fallo}; }
};
struct Suelo {
  static double Valor(double x) noexcept { return std::floor(x); }
  static Parcial Comprobada(const Parcial& x) noexcept { return {Valor(x.valor), x.fallo}; }
};
struct RaizCuadrada {
  static double Valor(double x) noexcept { return std::sqrt(x); }
  static Parcial Comprobada(const Parcial& x) noexcept {
    const Codigo propio = x.valor < 0 ? De(TipoFallo::RaizNegativa) : Parcial::Ninguno;
    return {Valor(x.valor), Primero(x.fallo, propio)};
  }
};
// The project's own correctly rounded logarithm, the same bits on every platform; outside its
// domain it gives what the C library's would (−∞ or NaN), and the step carries the fault.
struct Logaritmo {
  static double Valor(double x) noexcept { return LogNatural(x); }
  static Parcial Comprobada(const Parcial& x) noexcept {
    const Codigo propio = x.valor > 0 ? Parcial::Ninguno : De(TipoFallo::LogaritmoNoPositivo);
    return {Valor(x.valor), Primero(x.fallo, propio)};
  }
};
// x·x with x computed once.
struct Cuadrado {
  static double Valor(double x) noexcept { return x * x; }
  static Parcial Comprobada(const Parcial& x) noexcept {
    const double r = Valor(x.valor);
    return {r, Primero(x.fallo, Desborda(r))};
  }
};

}  // namespace operacion

// What an operator takes: a step's expression (a Real among them) or a plain number.
template <class T>
concept Expresion = requires {
  typename T::EsExpresion;
};
template <class T>
concept Operando = Expresion<T> || std::is_arithmetic_v<T>;

// Where a step ends, the plain pass is written out in place, and the checked pass is a call kept
// apart, out of the plain one's way.
#if defined(_MSC_VER) && !defined(__clang__)
#define TRAMO_EN_LINEA __forceinline
#define TRAMO_APARTE __declspec(noinline)
#else
#define TRAMO_EN_LINEA [[gnu::always_inline]] inline
#define TRAMO_APARTE [[gnu::noinline, gnu::cold]]
#endif

// A step's value: the plain pass, then the checked one where the plain one saw a non-finite
// value. Named quantities and numbers carry no fault and are taken as they are.
template <Expresion E>
TRAMO_EN_LINEA double Terminar(const E& paso);

// Every part of an expression can
// - Rapido: give its value on plain doubles, noting in `sospecha` a non-finite divisor;
// - Copiar: write out the numbers it reads, the named quantities and the constants, in reading
//   order, so that the checked pass can be handed them one by one, in registers;
// - Comprobado: from those numbers, give its value and first fault with every operation checked.
// Handed the expression itself instead, the compiler keeps all of it in memory on the plain way
// too, and the plain pass is no longer the bare formula.

// A named quantity of a formula: a double that carries no fault. Made from a step's
// expression, it raises the first fault of that step.
class Real {
 public:
  using EsExpresion = void;
  static constexpr bool EsHoja = true;
  static constexpr std::size_t Numeros = 1;

  // Both implicit: literals mix with the quantities, and a step reads `const Real x = …`.
  constexpr Real(double valor) noexcept : valor_(valor) {}  // NOLINT
  template <Expresion E>
  requires(!std::same_as<E, Real>) Real(const E& paso) : valor_(Terminar(paso)) {}  // NOLINT

  constexpr double Valor() const noexcept { return valor_; }

  double Rapido(bool& /*sospecha*/) const noexcept { return valor_; }
  void Copiar(double*& numeros) const noexcept { *numeros++ = valor_; }
  static Parcial Comprobado(const double*& numeros) noexcept { return {*numeros++}; }

 private:
  double valor_;
};

// A number written in a formula.
struct Constante {
  using EsExpresion = void;
  static constexpr bool EsHoja = true;
  static constexpr std::size_t Numeros = 1;

  double valor;

  double Valor() const noexcept { return valor; }

  double Rapido(bool& /*sospecha*/) const noexcept { return valor; }
  void Copiar(double*& numeros) const noexcept { *numeros++ = valor; }
  static Parcial Comprobado(const double*& numeros) noexcept { return {*numeros++}; }
};

// An operation and its operands, computed where the step ends. Left unused, it would never be
// computed, and its faults never seen.
template <class Op, class A, class B>
struct [[nodiscard]] Binaria {
  using EsExpresion = void;
  static constexpr bool EsHoja = false;
  static constexpr std::size_t Numeros = A::Numeros + B::Numeros;

  A a;
  B b;

  double Valor() const { return Terminar(*this); }

  double Rapido(bool& sospecha) const noexcept {
    const double x = a.Rapido(sospecha);
    const double y = b.Rapido(sospecha);
    // An infinite divisor leaves a finite quotient: the one place a fault can vanish. A named
    // quantity or a constant carries none.
    if constexpr (Op::Divide && !B::EsHoja)
      sospecha = sospecha || !std::isfinite(y);
    return Op::Valor(x, y);
  }
  void Copiar(double*& numeros) const noexcept {
    a.Copiar(numeros);
    b.Copiar(numeros);
  }
  static Parcial Comprobado(const double*& numeros) noexcept {
    const Parcial x = A::Comprobado(numeros);
    const Parcial y = B::Comprobado(numeros);
    return Op::Comprobada(x, y);
  }
};

template <class Op, class A>
struct [[nodiscard]] Unaria {
  using EsExpresion = void;
  static constexpr bool EsHoja = false;
  static constexpr std::size_t Numeros = A::Numeros;

  A a;

  double Valor() const { return Terminar(*this); }

  double Rapido(bool& sospecha) const noexcept { return Op::Valor(a.Rapido(sospecha)); }
  void Copiar(double*& numeros) const noexcept { a.Copiar(numeros); }
  static Parcial Comprobado(const double*& numeros) noexcept {
    return Op::Comprobada(A::Comprobado(numeros));
  }
};

// A plain number enters an expression as a Constante; an expression as itself.
template <Operando T>
using NodoDe = std::conditional_t<Expresion<T>, T, Constante>;

template <Operando T>
constexpr NodoDe<T> Nodo(const T& x) noexcept {
  if constexpr (Expresion<T>)
    return x;
  else
    return Constante{static_cast<double>(x)};
}

template <class A, class B>
concept Operandos = Operando<A> && Operando<B> &&(Expresion<A> || Expresion<B>);

template <class A, class B>
requires Operandos<A, B>
constexpr Binaria<operacion::Suma, NodoDe<A>, NodoDe<B>> operator+(const A& a, const B& b) {
  return {Nodo(a), Nodo(b)};
}
template <class A, class B>
requires Operandos<A, B>
constexpr Binaria<operacion::Resta, NodoDe<A>, NodoDe<B>> operator-(const A& a, const B& b) {
  return {Nodo(a), Nodo(b)};
}
template <class A, class B>
requires Operandos<A, B>
constexpr Binaria<operacion::Producto, NodoDe<A>, NodoDe<B>> operator*(const A& a, const B& b) {
  return {Nodo(a), Nodo(b)};
}
template <class A, class B>
requires Operandos<A, B>
constexpr Binaria<operacion::Cociente, NodoDe<A>, NodoDe<B>> operator/(const A& a, const B& b) {
  return {Nodo(a), Nodo(b)};
}
template <Expresion A>
constexpr Unaria<operacion::Opuesto, A> operator-(const A& a) {
  return {a};
}

template <Operando A>
constexpr Unaria<operacion::RaizCuadrada, NodoDe<A>> Raiz(const A& x) {
  return {Nodo(x)};
}
template <Operando A>
constexpr Unaria<operacion::Logaritmo, NodoDe<A>> Ln(const A& x) {
  return {Nodo(x)};
}
template <Operando A>
constexpr Unaria<operacion::Absoluto, NodoDe<A>> Abs(const A& x) {
  return {Nodo(x)};
}
template <Operando A>
constexpr Unaria<operacion::Suelo, NodoDe<A>> Piso(const A& x) {
  return {Nodo(x)};
}
template <Operando A>
constexpr Unaria<operacion::Cuadrado, NodoDe<A>> Cuadrado(const A& x) {
  return {Nodo(x)};
}

// A comparison ends a step on each side: the left side's first fault, else the right side's, is
// raised.
template <class A, class B>
requires Operandos<A, B>
bool operator<(const A& a, const B& b) {
  const double izquierda = Terminar(Nodo(a));
  return izquierda < Terminar(Nodo(b));
}

// The checked pass: it runs only for a step whose plain pass saw a non-finite value, and raises
// the step's first fault. A step handed a non-finite number may still have none: then it gives
// the value, the same as the plain pass's.
template <Expresion E, std::same_as<double>... Leidos>
TRAMO_APARTE double Repasar(const Leidos... leidos) {
  const std::array<double, sizeof...(Leidos)> numeros{leidos...};
  const double* leido = numeros.data();
  return E::Comprobado(leido).Valor();
}

template <Expresion E, std::size_t... I>
double Repasar(const E& paso, std::index_sequence<I...> /*orden*/) {
  std::array<double, E::Numeros> numeros;
  double* escrito = numeros.data();
  paso.Copiar(escrito);
  return Repasar<E>(numeros[I]...);
}

template <Expresion E>
TRAMO_EN_LINEA double Terminar(const E& paso) {
  if constexpr (E::EsHoja) {
    return paso.Valor();
  } else {
    bool sospecha = false;
    const double valor = paso.Rapido(sospecha);
    if (sospecha || !std::isfinite(valor)) [[unlikely]]
      return Repasar(paso, std::make_index_sequence<E::Numeros>{});
    return valor;
  }
}

#undef TRAMO_EN_LINEA
#undef TRAMO_APARTE

}  // namespace tramo
