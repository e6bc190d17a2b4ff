/*
 * Computes ψ from a Chebyshev series on one unit interval, moved by recurrence for |x| up to 10,
 * and from an asymptotic series beyond. Large negative arguments are reflected through the
 * cotangent, which reduces its angle to the first quadrant. The coefficient tables are cut to
 * working precision once, at first use.
 */
#include "numerics/digamma.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numerics/chebyshev_series.hpp"
#include "numerics/error_messages.hpp"
#include "numerics/machine_constants.hpp"
#include "numerics/series_tables.hpp"

namespace vantorix::numerics {
namespace {

using std::numbers::pi;

/// ψ(x) for |x| > 10.
double asymptotic_digamma(double x) {
  static const auto apsics = needed_terms(tables::apsics, 0.1 * d1mach(3));
  static const double xbig = 1 / std::sqrt(d1mach(3));
  const double y = std::abs(x);
  // The argument runs from 1 at y = 10 down towards -1, which keeps it inside the range of the
  // series.
  const double aux = y < xbig ? dcsevl(2 * (10 / y) * (10 / y) - 1, apsics) : 0;
  const double psi = std::log(y) - 0.5 / x + aux;
  // For negative x, the term -0.5 / x has already turned ln y into ψ(1 + y), which is what the
  // reflection formula needs.
  return x > 0 ? psi : psi - pi * dcot(pi * x);
}

void report_digamma_poles(double x) {
  if (x == 0) xerror("DPSI    X IS 0", 2, ErrorLevel::fatal);
  if (x == std::trunc(x)) xerror("DPSI    X IS A NEGATIVE INTEGER", 3, ErrorLevel::fatal);
  if (is_near_negative_integer(x)) {
    xerror("DPSI    ANSWER LT HALF PRECISION BECAUSE X TOO NEAR NEGATIVE INTEGER", 1,
           ErrorLevel::recoverable);
  }
}

/// An angle in right angles.
struct QuarterTurns {
  double whole;
  double fraction;
};

QuarterTurns quarter_turns(double angle) {
  // 2/π is split into 0.625, whose product with a whole number is exact, and a small rest.
  constexpr double pi2rec = 0.011619772367581343;
  const double ainty = std::trunc(angle);
  const double prodbg = 0.625 * ainty;
  // For the angle 10, `prodbg` is 6.25 and the rest 0.25 + 0 + 0.1162, giving 6 whole turns and
  // 0.3662.
  const double rest = (prodbg - std::trunc(prodbg)) + 0.625 * (angle - ainty) + pi2rec * angle;
  // The rest can itself exceed 1, so its whole part is carried over.
  return {std::trunc(prodbg) + std::trunc(rest), rest - std::trunc(rest)};
}

/// cot(πy/2) for y in (0, 1].
double first_quadrant_cotangent(double y) {
  static const auto cotcs = needed_terms(tables::cotcs, 0.1 * d1mach(3));
  if (y <= 0.25) return (0.5 + dcsevl(32 * y * y - 1, cotcs)) / y;
  // Uses cot 2a = (cot² a - 1) / (2 cot a). At most two halvings bring y from 1 to 0.25, where the
  // series holds.
  const double r = first_quadrant_cotangent(y / 2);
  return (r * r - 1) * 0.5 / r;
}

}  // namespace

double dpsi(double x) {
  static const auto psics = needed_terms(tables::psics, 0.1 * d1mach(3));
  // The negated comparison also catches NaN, which must not reach the conversion to int.
  if (!(std::abs(x) <= 10)) return std::isnan(x) ? x : asymptotic_digamma(x);
  if (x <= 0) report_digamma_poles(x);
  const auto n = static_cast<int>(std::floor(x));
  const double y = x - n;
  double psi = dcsevl(2 * y - 1, psics);
  // The series gives ψ on [1, 2). For x = 3.5 this adds 1/1.5 and 1/2.5 to ψ(1.5).
  for (int i = 1; i < n; ++i) psi += 1 / (y + i);
  // Below 1 the recurrence runs downward: x = -0.5 has n = -1 and subtracts 1/(-0.5) and 1/0.5
  // from ψ(1.5).
  for (int i = 0; i <= -n; ++i) psi -= 1 / (x + i);
  return psi;
}

double dcot(double x) {
  static const double xmin = std::exp(std::max(std::log(uflow), -std::log(oflow)) + 0.01);
  static const double xsml = std::sqrt(3 * d1mach(3));
  constexpr double xmax = 1 / epmach;
  if (std::isnan(x)) return x;
  const double size = std::abs(x);
  if (size < xmin) xerror("DCOT    DABS(X) IS ZERO OR SO SMALL DCOT OVERFLOWS", 2, ErrorLevel::fatal);
  if (size > xmax) xerror("DCOT    NO PRECISION BECAUSE DABS(X) IS BIG", 3, ErrorLevel::fatal);

  const QuarterTurns turns = quarter_turns(size);
  const bool second_quadrant = std::fmod(turns.whole, 2) == 1;
  // Two right angles are a full period, so only the parity of `whole` matters. In the second
  // quadrant the angle is mirrored and the sign flipped below.
  const double y = second_quadrant ? 1 - turns.fraction : turns.fraction;
  if (size > 0.5 && y < size * std::sqrt(epmach)) {
    xerror("DCOT    ANSWER LT HALF PRECISION, ABS(X) TOO BIG OR X NEAR N*PI (N.NE.0)", 1,
           ErrorLevel::recoverable);
  }
  // The reduction used |x|; since the cotangent is odd, the sign of x is put back here.
  const double cot = std::copysign(y > xsml ? first_quadrant_cotangent(y) : 1 / x, x);
  return second_quadrant ? -cot : cot;
}

bool is_near_negative_integer(double x) {
  const double dxrel = std::sqrt(epmach);
  // Truncating x - 0.5 rounds a negative x to the nearest integer: -2.9 becomes -3.4, then -3. The
  // bound -0.5 keeps 0 from being that integer.
  return x < -0.5 && std::abs((x - std::trunc(x - 0.5)) / x) < dxrel;
}

}  // namespace vantorix::numerics
