/*
 * Computes ln Γ by four separate routes, which differ in accuracy and in how they treat bad
 * arguments, and factorials from a table. Two of the routes are Lanczos sums. The other two choose
 * a method by the size of the argument and share `stirling_formula` for large ones, each adding
 * its own correction to it.
 */
#include "numerics/log_gamma.hpp"

#include <array>
#include <cmath>

#include "numerics/machine_constants.hpp"
#include "numerics/polynomial.hpp"
#include "numerics/series_tables.hpp"
#include "runtime/failure.hpp"

namespace vantorix::numerics {
namespace {

/// The ratio of two quartics, lowest power first.
struct QuarticRatio {
  std::array<double, 5> numerator;
  std::array<double, 5> denominator;

  double operator()(double x) const { return polynomial(numerator, x) / polynomial(denominator, x); }
};

/// ln Γ(x) / (x - 1) on [0.5, 1.5].
constexpr QuarticRatio near_one{
    {-2.66685511495, -24.4387534237, -21.9698958928, 11.1667541262, 3.13060547623},
    {0.607771387771, 11.9400905721, 31.4690115749, 15.2346874070, 1}};

/// ln Γ(x) / (x - 2) on [1.5, 4].
constexpr QuarticRatio near_two{{-78.3359299449, -142.046296688, 137.519416416, 78.6994924154, 4.16438922228},
                                {47.0668766060, 313.399215894, 263.505074721, 43.3400022514, 1}};

/// ln Γ(x) on [4, 12].
constexpr QuarticRatio up_to_twelve{
    {-2.12159572323e5, 2.30661510616e5, 2.74647644705e4, -4.02621119975e4, -2.29660729780e3},
    {-1.16328495004e5, -1.46025937511e5, -2.42357409629e4, -5.70691009324e2, 1}};

/// Stirling's formula for ln Γ(z), without its series.
double stirling_formula(double z) {
  const double tlg = std::log(z);
  return z * (tlg - 1) + (sq2pil - 0.5 * tlg);
}

/// What Stirling's formula lacks at x >= 12.
double rational_remainder(double x) {
  constexpr std::array numerator{0.279195317918525, 0.4917317610505968, 0.0692910599291889};
  constexpr std::array denominator{3.350343815022304, 6.012459259764103, 1.0};
  const double inverse_square = 1 / (x * x);
  return polynomial(numerator, inverse_square) / (x * polynomial(denominator, inverse_square));
}

}  // namespace

double dlngam(double xx) {
  constexpr std::array cof{76.18009173,  -86.50532033,   24.01409822,
                           -1.231739516, 0.120858003e-2, -0.536382e-5};
  // For xx = 1, `x` is 0, `tmp` is about -4.6476 and the logarithm of the scaled series about
  // 4.6476, so the result is near 0.
  double x = xx - 1;
  const double tmp = (x + 0.5) * std::log(x + 5.5) - (x + 5.5);
  double ser = 1;
  for (const double coefficient : cof) {
    x += 1;
    ser += coefficient / x;
  }
  return tmp + std::log(2.50662827465 * ser);
}

double dfac(int n) {
  // Built at compile time. It ends at 170 because 171! exceeds the largest double.
  static constexpr auto fact = [] {
    std::array<double, 171> table{1};
    for (std::size_t i = 1; i < table.size(); ++i) table[i] = i * table[i - 1];
    return table;
  }();
  runtime::check_bounds("fact", n, 0, std::ssize(fact) - 1);
  return fact[n];
}

double stirling_log_gamma(double z) {
  double zp = 1 / z;
  const double zsq = zp * zp;
  double s = tables::cf[0] * zp;
  // Terms are measured against the first one, so the sum stops once they fall below its rounding.
  const double tst = s * epmach;
  for (std::size_t k = 1; k < tables::cf.size(); ++k) {
    zp *= zsq;
    const double trm = tables::cf[k] * zp;
    if (std::abs(trm) < tst) break;
    s += trm;
  }
  return stirling_formula(z) + s;
}

LogGamma dgamln(double z) {
  // Written as a negation so that NaN is refused too.
  if (!(z > 0)) return {not_a_number, 1};
  if (z > std::ssize(tables::gln)) return {stirling_log_gamma(z), 0};
  // Rounding through float can go up: 4.99999999 becomes 5 and takes the table's fifth entry. A z
  // below 1 that rounds to 0 fails the next test, so the index never drops below 0.
  const auto nz = static_cast<int>(static_cast<float>(z));
  if (z <= nz) return {tables::gln[nz - 1], 0};

  // From here on Stirling's series reaches double precision before it diverges.
  constexpr int zmin = 7;
  if (nz >= zmin) return {stirling_log_gamma(z), 0};
  // Γ(z + n) = z(z + 1)...(z + n - 1)·Γ(z) carries z up into the range of the series. For 3.5,
  // `zinc` is 4, the series runs at 7.5, and the logarithm of 3.5·4.5·5.5·6.5 = 563.0625 is taken
  // off.
  const int zinc = zmin - nz;
  double product = 1;
  for (int i = 0; i < zinc; ++i) product *= z + i;
  return {stirling_log_gamma(z + zinc) - std::log(product), 0};
}

LogGamma alngam(double xvalue) {
  constexpr double xlge = 5.1e6;
  constexpr double xlgst = 1e305;
  const double x = xvalue;
  if (x <= 0) return {0, 1};
  // At 1e305 the leading product is about 7e307, still below overflow.
  if (x >= xlgst) return {0, 2};
  // Uses ln Γ(x) = ln Γ(x + 1) - ln x, as x + 1 lies in the range of `near_one`.
  if (x < 0.5) return {x * near_one(x + 1) - std::log(x), 0};
  // The factors x - 1 here and x - 2 below make the result exactly 0 at the two zeros of ln Γ.
  if (x < 1.5) return {(x - 1) * near_one(x), 0};
  if (x < 4) return {(x - 2) * near_two(x), 0};
  if (x < 12) return {up_to_twelve(x), 0};
  // The remainder is near 1/(12x): at 5.1e6 about 1.6e-8 beside a value of 7.4e7, which is down at
  // the last digit.
  return {stirling_formula(x) + (x > xlge ? 0 : rational_remainder(x)), 0};
}

LogGamma lngamma(double z) {
  constexpr double lnsqrt2pi = 0.9189385332046727;
  constexpr std::array a{0.9999999999995183,  676.5203681218835,     -1259.139216722289,
                         771.3234287757674,   -176.6150291498386,    12.50734324009056,
                         -0.1385710331296526, 9.934937113930748e-06, 1.659470187408462e-07};
  if (z <= 0) return {0, 1};
  double sum = 0;
  // The first divisor is z itself, not a rebuilt z - 1 + 1, so a tiny z keeps its digits.
  for (std::size_t j = a.size() - 1; j > 0; --j) sum += a[j] / (z + (j - 1));
  return {std::log(sum + a[0]) + lnsqrt2pi - (z + 6.5) + (z - 0.5) * std::log(z + 6.5), 0};
}

}  // namespace vantorix::numerics
