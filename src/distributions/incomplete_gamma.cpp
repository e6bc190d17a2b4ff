#include "distributions/incomplete_gamma.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "distributions/coefficients.hpp"
#include "distributions/constants.hpp"
#include "distributions/elementary_kernels.hpp"
#include "distributions/error_function.hpp"
#include "distributions/gamma_kernels.hpp"
#include "distributions/small_shape_gamma.hpp"

namespace vantorix::distributions {
namespace {

/// How many coefficients of each of C0(z) to C7(z) Temme's expansion takes.
using TemmeLengths = std::array<std::size_t, 8>;

/// The settings that go with a requested accuracy.
struct AccuracyLevel {
  double acc;  ///< The accuracy.
  double big;  ///< From this a on, the methods for a large shape apply.
  double e0;   ///< x/a counts as near 1 within e0/√a.
  double x0;   ///< From this x on, the asymptotic series replaces the continued fraction.
  TemmeLengths near_one;
  TemmeLengths general;
};

constexpr std::array<AccuracyLevel, 3> levels{{
    {5e-15, 20, 0.00025, 31, {8, 7, 6, 5, 3, 3, 2, 1}, {14, 13, 11, 9, 7, 5, 3, 1}},
    {5e-7, 14, 0.025, 17, {3, 2, 1}, {7, 5, 2}},
    {5e-4, 10, 0.14, 9.7, {2}, {4}},
}};

/// The ratios where all the mass lies on one side of x.
Tails saturated(double a, double x) { return from_lower(x <= a ? 0 : 1); }

/// `rcomp` for a large shape by Stirling's series, given y = a rlog(x/a).
double stirling_prefactor(double a, double y) {
  const double t = 1 / (a * a);
  return rt2pin * std::sqrt(a) * std::exp((((0.75 * t - 1) * t + 3.5) * t - 105) / (a * 1260) - y);
}

/// 1 + ratio(1) + ratio(1) ratio(2) + ..., up to the first term of at most `tolerance`.
/// The large leading terms are held back and added last, to keep the rounding small.
template <class Ratio>
double sum_of_products(Ratio ratio, double tolerance) {
  std::array<double, 20> wk{};
  std::size_t held = 0;
  double k = 1;
  double term = ratio(k);
  do {
    wk[held++] = term;
    term *= ratio(++k);
  } while (held < wk.size() && std::abs(term) > 1e-3);
  double sum = term;
  while (std::abs(term) > tolerance) {
    term *= ratio(++k);
    sum += term;
  }
  while (held > 0) sum += wk[--held];
  return 1 + sum;
}

Tails by_continued_fraction(double a, double x, double r, const AccuracyLevel& level) {
  return from_upper(r * gamma_continued_fraction(a, x, std::max(5 * machine_epsilon, level.acc)));
}

/// The ratios for a >= 1 as multiples of r = `rcomp`(a, x).
Tails from_prefactor(double a, double x, double r, const AccuracyLevel& level) {
  if (r == 0) return saturated(a, x);
  if (x <= std::max(a, std::numbers::ln10)) {
    return from_lower(r / a * sum_of_products([=](double k) { return x / (a + k); }, 0.5 * level.acc));
  }
  if (x < level.x0) return by_continued_fraction(a, x, r, level);
  return from_upper(r / x * sum_of_products([=](double k) { return (a - k) / x; }, level.acc));
}

Tails with_shape_below_one(double a, double x, const AccuracyLevel& level) {
  if (a == 0.5) return gamma_ratio_of_half(x);
  if (x < 1.1) return gamma_ratio_near_zero(a, x, 3 * level.acc);
  const double r = rcomp(a, x);
  return r == 0 ? saturated(a, x) : by_continued_fraction(a, x, r, level);
}

/// Q for a whole or half-whole a >= 1, by Q(c + 1, x) = Q(c, x) + exp(-x) x^c/Γ(c + 1).
double finite_sum(double a, double x) {
  const bool whole = a == std::floor(a);
  double term = whole ? std::exp(-x) : std::exp(-x) * std::numbers::inv_sqrtpi / std::sqrt(x);
  double sum = whole ? term : error_fc(0, std::sqrt(x));
  for (double c = whole ? 1 : 0.5; c < a; ++c) {
    term *= x / c;
    sum += term;
  }
  return sum;
}

/// Σ Ck(z)/a^k.
double temme_sum(double a, double z, const TemmeLengths& lengths) {
  using namespace coefficients;
  constexpr std::array<std::span<const double>, 8> tables{d0, d1, d2, d3, d4, d5, d6, d7};
  std::array<double, 8> c{};
  for (std::size_t k = 0; k < c.size() && lengths[k] > 0; ++k) {
    c[k] = eval_pol(tables[k].first(lengths[k]), z);
  }
  return eval_pol(c, 1 / a);
}

/// Temme's expansion about erfc(√y)/2 with y = a z, z = rlog(x/a). `c` is exp(-y), and `c` `w` that leading
/// term.
Tails temme_expansion(double a, double z, bool below_mean, double c, double w, const TemmeLengths& lengths) {
  const double eta = below_mean ? -std::sqrt(2 * z) : std::sqrt(2 * z);
  const double correction = rt2pin * temme_sum(a, eta, lengths) / std::sqrt(a);
  return below_mean ? from_lower(c * (w - correction)) : from_upper(c * (w + correction));
}

Tails with_large_shape(double a, double x, const AccuracyLevel& level) {
  const double l = x / a;
  if (l == 0) return saturated(a, x);
  const double distance = std::abs(1 - l);
  const bool next_to_a = distance <= 2 * machine_epsilon;
  const double z = rlog(l);
  if (z >= 700 / a) return next_to_a ? error_value : saturated(a, x);

  const double y = a * z;
  const bool near_one = distance <= level.e0 / std::sqrt(a);
  if (!near_one && distance > 0.4) return from_prefactor(a, x, stirling_prefactor(a, y), level);
  if ((near_one || next_to_a) && a * machine_epsilon * machine_epsilon > 0.00328) return error_value;
  if (near_one) {
    const double half_erfc = 0.5 - std::sqrt(y) * (1 - y / 3) * std::numbers::inv_sqrtpi;
    return temme_expansion(a, z, l < 1, 1 - y, half_erfc / (1 - y), level.near_one);
  }
  const bool few_terms_suffice = &level == &levels.front() && distance <= 1e-3;
  return temme_expansion(a, z, l < 1, std::exp(-y), 0.5 * error_fc(1, std::sqrt(y)),
                         few_terms_suffice ? level.near_one : level.general);
}

}  // namespace

double rcomp(double a, double x) {
  if (a >= 20) return x / a == 0 ? 0 : stirling_prefactor(a, a * rlog(x / a));
  const double power = std::exp(a * std::log(x) - x);
  return a < 1 ? a * power * (1 + gam1(a)) : power / std::tgamma(a);
}

Tails gamma_inc(double a, double x, int ind) {
  if (!(a >= 0 && x >= 0) || (a == 0 && x == 0)) return error_value;
  if (std::isinf(a) && std::isinf(x)) return error_value;
  if (a == 0 || x == 0 || std::isinf(x)) return saturated(a, x);
  const AccuracyLevel& level = ind == 0 || ind == 1 ? levels[static_cast<std::size_t>(ind)] : levels.back();
  if (a < 1) return with_shape_below_one(a, x, level);
  if (a >= level.big) return with_large_shape(a, x, level);
  if (a <= x && x < level.x0 && 2 * a == std::floor(2 * a)) return from_upper(finite_sum(a, x));
  return from_prefactor(a, x, rcomp(a, x), level);
}

}  // namespace vantorix::distributions
