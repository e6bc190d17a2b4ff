/*
 * Computes Γ by two routes: up to |x| = 10 a Chebyshev series on one unit interval carried to x by
 * recurrence, and beyond that Stirling's formula with the correction from `d9lgmc`, reflected for
 * negative x. The range limits come from `dgamlm`, solved once at the first call of `dgamma`.
 * Fatal reports do not return, so the code after them may rely on the condition they checked.
 */
#include "numerics/gamma_function.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "numerics/chebyshev_series.hpp"
#include "numerics/digamma.hpp"
#include "numerics/error_messages.hpp"
#include "numerics/log_gamma.hpp"
#include "numerics/machine_constants.hpp"
#include "numerics/series_tables.hpp"

namespace vantorix::numerics {
namespace {

using std::numbers::pi;

void report_negative_integer() { xerror("DGAMMA  X IS A NEGATIVE INTEGER", 4, ErrorLevel::fatal); }

/// Γ(x) for |x| <= 10.
double gamma_by_recurrence(double x) {
  static const auto gamcs = needed_terms(tables::gamcs, 0.1 * d1mach(3));
  if (x == 0) xerror("DGAMMA  X IS 0", 4, ErrorLevel::fatal);
  if (x < 0 && x == std::trunc(x)) report_negative_integer();
  if (is_near_negative_integer(x)) {
    xerror("DGAMMA  ANSWER LT HALF PRECISION BECAUSE X TOO NEAR NEGATIVE INTEGER", 1,
           ErrorLevel::recoverable);
  }
  const auto n = static_cast<int>(std::floor(x));
  const double y = x - n;
  // This is Γ(1 + y) with y in [0, 1). For x = 3.5 it is multiplied by 1.5 and 2.5; for x = -1.5
  // it is divided by -1.5, -0.5 and 0.5.
  double gamma = 0.9375 + dcsevl(2 * y - 1, gamcs);
  for (int i = 1; i < n; ++i) gamma *= y + i;
  for (int i = 0; i <= -n; ++i) gamma /= x + i;
  return gamma;
}

/// Solves (x + shift) ln x - x + offset = size by Newton's method.
double solve_stirling(double shift, double offset, double size, std::string_view failure, int nerr) {
  double x = size;
  for (int i = 0; i < 10; ++i) {
    const double step = x * ((x + shift) * std::log(x) - x + offset - size) / (x * std::log(x) + shift);
    x -= step;
    // The tolerance is half the 0.01 by which `dgamlm` then moves each limit inward.
    if (std::abs(step) < 0.005) return x;
  }
  xerror(failure, nerr, ErrorLevel::fatal);
  return x;
}

}  // namespace

double dgamma(double x) {
  static const GammaRange range = dgamlm();
  const double y = std::abs(x);
  if (y <= 10) return gamma_by_recurrence(x);
  if (x > range.xmax) xerror("DGAMMA  X SO BIG GAMMA OVERFLOWS", 3, ErrorLevel::fatal);
  if (x < range.xmin) {
    xerror("DGAMMA  X SO SMALL GAMMA UNDERFLOWS", 2, ErrorLevel::recoverable);
    return 0;
  }
  const double gamma = std::exp((y - 0.5) * std::log(y) - y + sq2pil + d9lgmc(y));
  if (x > 0) return gamma;
  if (is_near_negative_integer(x)) {
    xerror("DGAMMA  ANSWER LT HALF PRECISION, X TOO NEAR NEGATIVE INTEGER", 1, ErrorLevel::recoverable);
  }
  // The rounded `pi * y` does not give a sine of exactly 0 at an integer, so the pole has to be
  // tested for explicitly.
  if (x == std::trunc(x)) report_negative_integer();
  return -pi / (y * std::sin(pi * y) * gamma);
}

double d9lgmc(double x) {
  static const auto algmcs = needed_terms(tables::algmcs, d1mach(3));
  // Past this point the next term of the expansion, smaller than 1/(12x) by a factor of about
  // 30x², is lost in rounding.
  static const double xbig = 1 / std::sqrt(d1mach(3));
  static const double xmax = std::exp(std::min(std::log(oflow / 12), -std::log(12 * uflow)));
  if (x < 10) xerror("D9LGMC  X MUST BE GE 10", 1, ErrorLevel::fatal);
  if (x >= xmax) {
    xerror("D9LGMC  X SO BIG D9LGMC UNDERFLOWS", 2, ErrorLevel::recoverable);
    return 0;
  }
  return x < xbig ? dcsevl(2 * (10 / x) * (10 / x) - 1, algmcs) / x : 1 / (12 * x);
}

GammaRange dgamlm() {
  const double xmin = 0.01 - solve_stirling(0.5, -0.2258, -std::log(uflow), "DGAMLM  UNABLE TO FIND XMIN", 1);
  const double xmax = solve_stirling(-0.5, 0.9189, std::log(oflow), "DGAMLM  UNABLE TO FIND XMAX", 2) - 0.01;
  // Reflection divides by y·Γ(y) = Γ(y + 1) with y = -x, so y + 1 must not exceed `xmax` either.
  return {std::max(xmin, 1 - xmax), xmax};
}

}  // namespace vantorix::numerics
