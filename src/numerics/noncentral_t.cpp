#include "numerics/noncentral_t.hpp"

#include <algorithm>
#include <cmath>

#include "numerics/log_gamma.hpp"
#include "numerics/machine_constants.hpp"
#include "numerics/normal_tails.hpp"

namespace vantorix::numerics {
namespace {

/// I_x(p, q) for an `x` at or below the mean; `cx` is 1 - x. NaN if the series does not settle.
double soper_reduction(double x, double cx, double p, double q, double beta) {
  constexpr double acu = 1e-15;
  // The terms hardly fall when x is within rounding of 1.
  constexpr int most_terms = 10'000'000;
  // The first terms come from integrating by parts, which raises p and lowers q; the rest raise p alone.
  const double by_parts = std::trunc(q + cx * (p + q));
  const double odds = x / cx;
  const auto growth = [&](double i) {
    if (i <= by_parts) return (q - i) * odds;
    return (i == by_parts + 1 ? q - i : p + q + (i - by_parts - 2)) * x;
  };
  double term = 1;
  double sum = 1;
  for (int i = 1; i <= most_terms && std::isfinite(sum); ++i) {
    term *= growth(i) / (p + i);
    sum += term;
    if (std::abs(term) <= acu * std::min(1.0, sum)) {
      return sum * std::exp(p * std::log(x) + (q - 1) * std::log(cx) - beta) / p;
    }
  }
  return not_a_number;
}

/// The same at any `x`, from the end that is on its side of the mean.
double beta_ratio(double x, double cx, double p, double q, double beta) {
  return p < (p + q) * x ? 1 - soper_reduction(cx, x, q, p, beta) : soper_reduction(x, cx, p, q, beta);
}

/// P(0 < T <= |t|): beta ratios of odd and of even order under Poisson weights.
CheckedProbability twin_series(double t, double df, double del) {
  // Single precision on purpose: √(2/π) and ln √π.
  constexpr float r2pi = 0.7978846f;
  constexpr float alnrpi = 0.5723649f;
  constexpr double errmax = 1e-9;
  constexpr int itrmax = 10000;

  // Beyond this the two log-gammas of `albeta` cancel to fewer than eight digits.
  if (df > 1e7 && t != 0) return {0, 1};
  const double x = std::isinf(t * t) ? 1 : t * t / (t * t + df);
  if (x == 0) return {0, 0};
  // Not 1 - x, which far out has no digits left, while its power of df/2 may still be large.
  const double cx = df / (t * t + df);
  if (cx < uflow && df < 0.1 && std::isfinite(t)) return {0, 1};

  const double lambda = del * del;
  double p = 0.5 * std::exp(-0.5 * lambda);
  // Every later weight is a multiple of this one, and would share its loss of digits.
  if (p < uflow) return {0, 1};
  double q = r2pi * p * del;
  double s = 0.5 - p;
  double a = 0.5;
  const double b = 0.5 * df;
  const double rxb = std::pow(cx, b);
  // Likewise the steps between the ratios, which matter once the weights reach to where the ratios fall.
  if (rxb < uflow && lambda * cx > b * x) return {0, 1};
  const double albeta = alnrpi + alngam(b).value - alngam(a + b).value;
  double xodd = beta_ratio(x, cx, a, b, albeta);
  double godd = 2 * rxb * std::sqrt(x) * std::exp(-albeta);
  double xeven = 1 - rxb;
  double geven = b * x * rxb;
  double sum = p * xodd + q * xeven;
  for (int en = 1; en < itrmax; ++en) {
    a += 1;
    xodd -= godd;
    xeven -= geven;
    godd *= x * (a + b - 1) / a;
    geven *= x * (a + b - 0.5) / (a + 0.5);
    p *= lambda / (2 * en);
    q *= lambda / (2 * en + 1);
    s -= p;
    sum += q * xeven + p * xodd;
    const double errbd = 2 * s * (xodd - godd);
    if (errbd <= errmax) return {sum, 0};
  }
  return {sum, 1};
}

}  // namespace

CheckedProbability tnc(double t, double df, double delta) {
  if (df <= 0) return {0, 2};
  if (std::isnan(t) || std::isnan(delta) || !std::isfinite(df)) return {not_a_number, 1};
  const bool negdel = t < 0;
  const double del = negdel ? -delta : delta;
  const CheckedProbability series = twin_series(t, df, del);
  if (series.ifault != 0) return series;
  const double sum = series.value + alnorm(del, true);
  return {negdel ? 1 - sum : sum, 0};
}

CheckedProbability betain(double x, double p, double q, double beta) {
  if (!(p > 0 && q > 0 && std::isfinite(p + q))) return {x, 1};
  if (!(x >= 0 && x <= 1)) return {x, 2};
  if (x == 0 || x == 1) return {x, 0};
  const double ratio = beta_ratio(x, 1 - x, p, q, beta);
  return {ratio, std::isfinite(ratio) ? 0 : 3};
}

}  // namespace vantorix::numerics
