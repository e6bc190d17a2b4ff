// One application of a Gauss-Kronrod rule. That of 2n + 1 points is exact up to degree 3n + 1, and judges its
// error by the n-point Gauss rule that it contains.
#pragma once

#include "numerics/real_function.hpp"

namespace vantorix::numerics {

/// What a rule finds on one interval.
struct RuleEstimate {
  double result;  ///< The integral of f.
  double abserr;  ///< Its estimated error, never below what rounding can cause.
  double resabs;  ///< The integral of |f|.
  double resasc;  ///< The integral of |f - mean of f|; an `abserr` equal to it means that f is not resolved.
};

/// Any of the six rules. None evaluates `f` at the ends; with b < a the result changes its sign.
using KronrodRule = RuleEstimate (*)(RealFunction f, double a, double b);

/// The 15-point rule on [a, b].
[[nodiscard]] RuleEstimate dqk15(RealFunction f, double a, double b);

/// The 21-point rule on [a, b].
[[nodiscard]] RuleEstimate dqk21(RealFunction f, double a, double b);

/// The 31-point rule on [a, b].
[[nodiscard]] RuleEstimate dqk31(RealFunction f, double a, double b);

/// The 41-point rule on [a, b].
[[nodiscard]] RuleEstimate dqk41(RealFunction f, double a, double b);

/// The 51-point rule on [a, b].
[[nodiscard]] RuleEstimate dqk51(RealFunction f, double a, double b);

/// The 61-point rule on [a, b].
[[nodiscard]] RuleEstimate dqk61(RealFunction f, double a, double b);

}  // namespace vantorix::numerics
