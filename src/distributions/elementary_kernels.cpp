/*
 * Evaluates exp(x) - 1, ln(1 + x) and x - ln(1 + x) without subtracting nearly equal numbers close
 * to their zeros. Fitted forms serve there, and the plain formulas farther out. `rlog1` and `rlog`
 * share one series, and recentre at 0.7 or 4/3 when the argument lies just outside its range.
 */
#include "distributions/elementary_kernels.hpp"

#include "distributions/coefficients.hpp"

namespace vantorix::distributions {
namespace {

/// h - ln(1 + h) for |h| <= 0.18.
double rlog1_series(double h) {
  // As h = 2r/(1 - r) and ln(1 + h) = 2(r + r³/3 + ...), the terms in 2r cancel on paper, before
  // any rounding.
  const double r = h / (h + 2);
  const double t = r * r;
  return 2 * t * (1 / (1 - r) - r * coefficients::rlog_remainder(t));
}

/// `rlog` at 0.7 (1 + h).
double rlog_below_one(double h) {
  constexpr double rlog_at_centre = 0.0566749439387324;
  return rlog1_series(h) + (rlog_at_centre - 0.3 * h);
}

/// `rlog` at 4/3 (1 + h).
double rlog_above_one(double h) {
  constexpr double rlog_at_centre = 0.0456512608815524;
  return rlog1_series(h) + (rlog_at_centre + h / 3);
}

}  // namespace

double rexp(double x) {
  constexpr Rational<2, 4> near_zero{
      {1, 9.14041914819518e-10, 0.0238082361044469},
      {1, -0.499999999085958, 0.107141568980644, -0.0119041179760821, 0.000595130811860248}};
  if (std::abs(x) <= 0.15) return x * near_zero(x);
  const double w = std::exp(x);
  return x <= 0 ? w - 1 : w * (1 - 1 / w);
}

double alnrel(double a) {
  if (std::abs(a) > 0.375) return std::log(1 + a);
  const double t = a / (a + 2);
  return 2 * t * coefficients::alnrel_ratio(t * t);
}

double rlog1(double x) {
  if (x < -0.39 || x > 0.57) return x - std::log(1 + x);
  // Here h runs from -0.129 to 0.171, and in the next branch from -0.115 to 0.178, within the
  // series' limit of 0.18.
  if (x < -0.18) return rlog_below_one((x + 0.3) / 0.7);
  if (x > 0.18) return rlog_above_one(0.75 * x - 0.25);
  return rlog1_series(x);
}

double rlog(double x) {
  if (x < 0.61 || x >= 1.57) return (x - 1) - std::log(x);
  if (x < 0.82) return rlog_below_one((x - 0.7) / 0.7);
  if (x >= 1.18) return rlog_above_one(0.75 * x - 1);
  return rlog1_series(x - 1);
}

}  // namespace vantorix::distributions
