/*
 * Finds the x at which the gamma ratios take given values. The trivial cases are answered at once;
 * otherwise a start value comes from the caller or from formulas chosen by a and the tail, and
 * schroeder_iteration refines it with gamma_inc and rcomp. A start that carries a code skips the
 * iteration and is returned as it is. The iteration works on the smaller of p and q, and its
 * corrections are relative to x.
 */
#include "distributions/inverse_incomplete_gamma.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "distributions/constants.hpp"
#include "distributions/elementary_kernels.hpp"
#include "distributions/gamma_kernels.hpp"
#include "distributions/incomplete_gamma.hpp"
#include "distributions/polynomial.hpp"

namespace vantorix::distributions {
namespace {

constexpr double largest = std::numeric_limits<double>::max();

/// A first approximation. With an `ierr` it is the last one too.
struct Start {
  double xn;
  // Empty sends xn on to the iteration; 0 accepts it as final, and a negative code reports a
  // failure.
  std::optional<int> ierr{};
};

/// The start value far in the upper tail: a series in 1/y, where y = -ln(q Γ(a)).
double upper_tail_series(double a, double y) {
  const double s = 1 - a;
  const double c1 = -s * std::log(y);
  const double c2 = -s * (1 + c1);
  const double c3 = s * ((0.5 * c1 + (2 - a)) * c1 + (2.5 - 1.5 * a));
  const double c4 =
      -s * (((c1 / 3 + (2.5 - 1.5 * a)) * c1 + ((a - 6) * a + 7)) * c1 + ((11 * a - 46) * a + 47) / 6);
  const double c5 = -s * eval_pol(std::array{(((25 * a - 195) * a + 477) * a - 379) / 12,
                                             0.5 * (((2 * a - 25) * a + 72) * a - 61), (-3 * a + 13) * a - 13,
                                             (11 * a - 17) / 6, -0.25},
                                  c1);
  // The sum is y + c1 + c2/y + ... + c5/y^4. For a = 0.5 and y = 64.47, c1 is about -2.08 and x
  // about 62.4.
  return eval_pol(std::array{c1, c2, c3, c4, c5}, 1 / y) + y;
}

/// For a < 1 and b = q Γ(a) below 0.45.
Start small_shape_upper_start(double a, double b) {
  constexpr double bmin = 1e-28;
  const double y = -std::log(b);
  if (b <= bmin) return {upper_tail_series(a, y), 0};
  if (b <= 0.01) return {upper_tail_series(a, y)};
  const double s = 1 - a;
  // With b below 0.45, y exceeds 0.79, so its logarithm exists and t is positive.
  const double t = y - s * std::log(y);
  const double u =
      b >= 0.15 ? 1 + s / (t + 1) : ((t + 2 * (3 - a)) * t + (2 - a) * (3 - a)) / ((t + (5 - a)) * t + 2);
  return {y - s * std::log(t) - std::log(u)};
}

/// For a < 1.
Start small_shape_start(double a, double p, double q) {
  constexpr double c = std::numbers::egamma;
  // Going through Γ(a + 1), which stays between 0.88 and 1 here, avoids forming the huge Γ(a) of a
  // tiny a.
  const double g = std::tgamma(a + 1);
  const double b = q * g / a;
  if (b == 0) return {largest, -8};
  if (q * g <= 0.6 * a && a < 0.3 && b >= 0.35) {
    // Two steps of x = t exp(x) from x = t, which suits a small a: b = 0.5 gives t = 0.341 and x =
    // 0.55.
    const double t = std::exp(-(b + c));
    return {t * std::exp(t * std::exp(t))};
  }
  if (b < 0.45) return small_shape_upper_start(a, b);
  const double log_pg = p > 0.9 ? alnrel(-q) + gamma_ln1(a) : std::log(p * g);
  // For a small q/a the logarithm of p Γ(a + 1) is nearly -(q + c a), so dividing that form by a
  // avoids the cancellation.
  const double xn = std::exp(b * q <= 1e-8 ? -(q / a + c) : log_pg / a);
  if (xn == 0) return {0, -3};
  return {xn / (1 - xn / (a + 1))};
}

/// The Cornish-Fisher expansion of the quantile, not below 0.
double cornish_fisher(double a, double p, double q) {
  constexpr Rational<3, 4> normal_correction{
      {3.31125922108741, 11.6616720288968, 4.28342155967104, 0.213623493715853},
      {1, 6.61053765625462, 6.40691597760039, 1.27364489782223, 0.036117081018842}};
  // Taking the smaller tail keeps its digits; s then gets its sign from the side of the median.
  const double t = std::sqrt(-2 * std::log(q <= 0.5 ? q : p));
  const double s = (q <= 0.5 ? 1 : -1) * (t - normal_correction(t));
  const double s2 = s * s;
  const double rta = std::sqrt(a);
  // At p = q = 0.5, s is about 0, so a = 10 gives 10 - 1/3 + 16/8100, about 9.669.
  return std::max(0.0, a + s * rta + (s2 - 1) / 3 + s * (s2 - 7) / (36 * rta) -
                           ((3 * s2 + 7) * s2 - 16) / (810 * a) +
                           s * ((9 * s2 + 256) * s2 - 433) / (38880 * a * rta));
}

/// Improves an `xn` of 3a or more.
double refined_upper_start(double a, double q, double xn) {
  constexpr double ln10 = 2.302585;
  const double y = -(std::log(q) + gamma_log(a));
  if (y >= ln10 * std::max(2.0, a * (a - 1))) return upper_tail_series(a, y);
  // With x at 3a or more, (a - 1)/(x + 1) stays below 1/3, well inside the range of the logarithm.
  const auto improved = [=](double x) { return y + (a - 1) * std::log(x) - alnrel(-(a - 1) / (x + 1)); };
  return improved(improved(xn));
}

/// Four fixed-point steps from `x` on x^a exp(-x) (1 + x/(a + 1) + ...) = exp(w), with ever more of the
/// series.
double lower_tail_fixed_point(double a, double w, double x) {
  for (const int factors : {0, 2, 2, 3}) {
    double series = 1;
    // Nested from the inside out: two factors give 1 + x/(a + 1) (1 + x/(a + 2)), and none leaves
    // 1.
    for (int k = factors; k > 0; --k) series = 1 + x / (a + k) * series;
    x = std::exp((w + x - std::log(series)) / a);
  }
  return x;
}

/// Improves an `xn` of at most 0.7 (a + 1). The fixed-point steps, if any, begin at `seed`.
Start refined_lower_start(double a, double p, double xn, double seed) {
  constexpr double emin = 2e-3;
  constexpr float far_tail = 0.15f;  // Single precision on purpose.
  const double ap1 = a + 1;
  const double w = std::log(p) + gamma_log(ap1);
  if (xn <= far_tail * ap1) {
    xn = lower_tail_fixed_point(a, w, seed);
    if (xn <= emin * ap1) return {xn, 0};
    if (xn <= 0.01 * ap1) return {xn};
  }
  double term = xn / ap1;
  double sum = 1 + term;
  for (double k = 2; term > 1e-4; ++k) {
    term *= xn / (a + k);
    sum += term;
  }
  const double t = w - std::log(sum);
  xn = std::exp((xn + t) / a);
  // A Newton step on a ln(x) - x = t, with the series sum in t held fixed.
  return {xn * (1 - (a * std::log(xn) - xn - t) / (a - xn))};
}

/// For a > 1.
Start large_shape_start(double a, double p, double q) {
  constexpr double amin = 500;
  constexpr double dmin = 1e-6;
  const double xn = cornish_fisher(a, p, q);
  if (a >= amin && std::abs(1 - xn / a) <= dmin) return {xn, 0};
  if (p > 0.5) return {xn < 3 * a ? xn : refined_upper_start(a, q, xn)};
  return xn > 0.7 * (a + 1) ? Start{xn} : refined_lower_start(a, p, xn, a >= amin ? xn : 0);
}

/// Schröder's iteration from `xn`, on P if `on_p` and else on Q, toward the value `target` of that ratio.
GammaQuantile schroeder_iteration(double a, double xn, bool on_p, double target) {
  constexpr double eps = 1e-10;
  constexpr double tol = 1e-5;
  constexpr double amax = 4e-11 / (machine_epsilon * machine_epsilon);
  const double small_step = on_p ? 0.1 : 0.1f;  // Single precision on purpose.
  // So close to underflow a ratio has no relative accuracy to iterate on.
  if (target <= 1e10 * std::numeric_limits<double>::min()) return {xn, -8};
  for (int pass = 1;; ++pass) {
    if (a > amax && std::abs(1 - xn / a) <= 2 * machine_epsilon) return {xn, -8};
    if (pass > 20) return {xn, -6};
    const auto [pn, qn] = gamma_inc(a, xn, 0);
    const double r = rcomp(a, xn);
    if (pn == 0 || qn == 0 || r == 0) return {xn, -8};

    // Both forms equal P(xn) - p, so a positive excess means that xn is too large.
    const double excess = on_p ? pn - target : target - qn;
    const double t = excess / r;
    const double w = 0.5 * (a - 1 - xn);
    const bool second_order = std::abs(t) <= small_step && std::abs(w * t) <= small_step;
    // r is x times the density, so t is Newton's step relative to x. With a = 5, xn = 2, t = 0.05:
    // w = 1, h = 0.0525 and xn becomes 1.895.
    const double h = second_order ? t * (1 + w * t) : t;
    xn *= 1 - h;
    // Only a plain step can reach this, since a second-order h is at most about 0.11.
    if (xn <= 0) return {xn, -7};
    const bool error_is_negligible = second_order && std::abs(w) >= 1 && std::abs(w) * t * t <= eps;
    const bool settled = std::abs(h) <= eps || (std::abs(h) <= tol && std::abs(excess) <= tol * target);
    if (error_is_negligible || settled) return {xn, pass};
  }
}

}  // namespace

GammaQuantile gamma_inc_inv(double a, double x0, double p, double q) {
  if (!(a > 0)) return {0, -2};
  if (!(std::abs(p + q - 1) <= machine_epsilon)) return {0, -4};
  if (p == 0) return {0, 0};
  if (q == 0) return {largest, 0};
  // Here Q is exp(-x); near q = 1 the logarithm is taken from p, which holds the digits q has
  // lost.
  if (a == 1) return {q >= 0.9 ? -alnrel(-p) : -std::log(q), 0};

  Start start{x0};
  if (!(x0 > 0)) start = a < 1 ? small_shape_start(a, p, q) : large_shape_start(a, p, q);
  if (start.ierr) return {start.xn, *start.ierr};
  return schroeder_iteration(a, start.xn, p <= 0.5, p <= 0.5 ? p : q);
}

}  // namespace vantorix::distributions
