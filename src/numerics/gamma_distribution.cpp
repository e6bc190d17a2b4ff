#include "numerics/gamma_distribution.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "numerics/log_gamma.hpp"
#include "numerics/machine_constants.hpp"
#include "numerics/normal_distribution.hpp"
#include "runtime/console.hpp"

namespace vantorix::numerics {
namespace {

using runtime::console;

/// Where the series and the continued fraction stop; single precision on purpose.
constexpr double eps = 3e-12f;

/// The shapes between which the normal approximation takes over.
constexpr std::array alim{1e6, 1.1e6};

double twenty_deviations_up(double a) { return a + 20 * std::sqrt(a); }

/// x^a e^-x / Γ(a).
double leading_factor(double a, double x, double gln) { return std::exp(a * std::log(x) - x - gln); }

double incomplete_ratio(double a, double x, double gln) {
  return x < a + 1 ? gser(a, x, gln) : 1 - gcf(a, x, gln);
}

double wilson_hilferty_probability(double a, double x) {
  return dnordf((9 * std::pow(a, 2.0 / 3) * std::pow(x, 1.0 / 3) - (9 * a - 1)) / (3 * std::sqrt(a)));
}

double wilson_hilferty_quantile(double b, double prob) {
  const double root =
      std::pow(b, 1.0 / 3) + (dnorin(prob) / (3 * std::pow(b, 1.0 / 6)) - 1 / (9 * std::pow(b, 2.0 / 3)));
  return root * root * root;
}

/// P(a, x) for x >= 0, with its whole upper tail.
double uncut_probability(double a, double x, double gln) {
  if (a <= alim[0]) return incomplete_ratio(a, x, gln);
  const double normal = wilson_hilferty_probability(a, x);
  if (a >= alim[1]) return normal;
  const double w = (a - alim[0]) / (alim[1] - alim[0]);
  return (1 - w) * incomplete_ratio(a, x, gln) + w * normal;
}

/// An interval known to hold a quantile.
struct Bracket {
  double lower;
  double upper;

  /// Takes in a point at which the distribution function exceeds the probability by `excess`.
  void narrow(double x, double excess) {
    if (holds(x)) (excess < 0 ? lower : upper) = x;
  }

  [[nodiscard]] bool holds(double x) const { return lower < x && x < upper; }

  /// A point between the ends. The quantiles of small shapes spread over hundreds of decades, so ends far
  /// apart are split by ratio.
  [[nodiscard]] double split() const {
    if (lower == 0) return upper / 10;
    return upper > 4 * lower ? std::sqrt(lower) * std::sqrt(upper) : lower + (upper - lower) / 2;
  }
};

/// Secant steps from the Wilson-Hilferty quantile; one that would leave the bracket splits it instead.
std::optional<double> search_quantile(double b, double prob) {
  constexpr double delta = 1e-5;
  constexpr double tol = 1e-9;
  constexpr int most_points = 998;
  // In a flat tail the secant can creep inside the bracket for ever.
  constexpr int most_secant_steps = 50;
  const double gln = gammln(b);
  // High quantiles of small shapes lie where `dgamdf` is cut to 1. Past this bracket every tail is below
  // 1e-17.
  Bracket bracket{0, twenty_deviations_up(b) + 40};
  const auto excess = [&, far_end = bracket.upper](double x) {
    const double f = (x > far_end ? 1 : uncut_probability(b, x, gln)) - prob;
    bracket.narrow(x, f);
    return f;
  };

  const double xn = wilson_hilferty_quantile(b, prob);
  double x_before = std::max(xn + delta * (xn + 1), delta);
  double f_before = excess(x_before);
  double x = std::max(xn, delta / 10);
  for (int point = 0; point < most_points; ++point) {
    const double f = excess(x);
    if (std::isnan(f)) break;
    if (std::abs(f) <= tol * prob) return x;
    double next = std::max(x - f * (x - x_before) / (f - f_before), x / 10);
    if (point >= most_secant_steps || !bracket.holds(next)) next = bracket.split();
    if (!bracket.holds(next)) return next;
    x_before = x;
    f_before = f;
    x = next;
  }
  return std::nullopt;
}

}  // namespace

double dgamdf(double x, double a) {
  if (a <= 0) {
    console().write_free("DGAMDF:  A = ", a);
    return 1;
  }
  if (std::isnan(x) || std::isnan(a)) return not_a_number;
  if (x > twenty_deviations_up(a)) return 1;
  return uncut_probability(a, std::max(x, 0.0), gammln(a));
}

double gammp(double a, double x) {
  if (x < 0) {
    console().write_free("GAMMP: X < 0");
    return 0;
  }
  if (a <= 0 || x > twenty_deviations_up(a)) {
    console().write_free("GAMMP: A ", a, " X ", x);
    return 1;
  }
  return incomplete_ratio(a, x, gammln(a));
}

double gser(double a, double x, double gln) {
  constexpr int itmax = 10000;
  if (x < 0) console().write_free("GSER: X < 0", x, " A", a);
  if (x <= 0) return 0;
  double ap = a;
  double del = 1 / a;
  double sum = del;
  bool converged = false;
  for (int n = 1; n <= itmax && !converged; ++n) {
    ap += 1;
    // Dividing first keeps the slow division out of the chain from one term to the next.
    del *= x / ap;
    sum += del;
    converged = std::abs(del) < std::abs(sum) * eps;
  }
  if (!converged) console().write_free("GSER: A,X,ITMAX", a, x, itmax);
  return sum * leading_factor(a, x, gln);
}

double gcf(double a, double x, double gln) {
  constexpr int itmax = 100000;
  // Two successive convergents b0/a0 and b1/a1, rescaled by `fac` in each round so that they cannot overflow.
  double a0 = 1;
  double a1 = x;
  double b0 = 0;
  double b1 = 1;
  double fac = 1;
  double g = 0;
  for (int n = 1; n <= itmax; ++n) {
    a0 = (a1 + a0 * (n - a)) * fac;
    b0 = (b1 + b0 * (n - a)) * fac;
    a1 = x * a0 + n * fac * a1;
    b1 = x * b0 + n * fac * b1;
    if (a1 == 0) continue;
    const double gold = g;
    fac = 1 / a1;
    g = b1 * fac;
    if (std::abs(g - gold) < eps * std::abs(g)) return leading_factor(a, x, gln) * g;
  }
  console().write_free("GCF: A,X,ITMAX", a, x, itmax);
  console().write_free("A too large, ITMAX too small");
  return leading_factor(a, x, gln) * g;
}

GammaQuantile mgaminv(double b, double prob) {
  constexpr double zm = 1e-9;
  if (prob >= zm && prob <= 1 - zm && b > 0 && b < infinity) {
    if (const std::optional<double> xt = search_quantile(b, prob)) return {*xt, 0};
  }
  console().write_free("ERROR IN MGAMINV: P = ", prob);
  return {prob * 1e99, 129};
}

double dchiin(double p, double nu) {
  if (p <= 0) return 0;
  if (p >= 1) return 1e99;
  return 2 * mgaminv(nu / 2, p).xt;
}

double dchidf(double x, double d) { return dgamdf(x / 2, d / 2); }

}  // namespace vantorix::numerics
