#include "distributions/beta_series.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "distributions/constants.hpp"
#include "distributions/digamma.hpp"

namespace vantorix::distributions {
namespace {

/// 1 + a Σ (1 - b)(2 - b)...(n - b) x^n/(n! (a + n)), which is I_x(a, b) over x^a/(a B(a, b)).
double power_series(double a, double b, double x, double eps) {
  const double smallest_term = eps / a;
  double coefficient = 1;
  double sum = 0;
  for (double n = 1;; ++n) {
    coefficient *= (1 - b / n) * x;
    const double term = coefficient / (a + n);
    sum += term;
    if (!(std::abs(term) > smallest_term)) return 1 + a * sum;
  }
}

/// Which of the n terms of `beta_up`, counted from 0, is the largest.
int largest_term(double a, double b, double x, double y, int n) {
  if (b <= 1) return 0;
  if (y <= 1e-4) return n - 1;
  const double r = (b - 1) * x / y - a;
  return r >= 1 ? static_cast<int>(std::min(r, n - 1.0)) : 0;
}

}  // namespace

double apser(double a, double b, double x, double eps) {
  const double bx = b * x;
  double t = x - bx;
  const double c = (b * eps <= 0.02 ? std::log(x) + psi(b) : std::log(bx)) + std::numbers::egamma + t;
  const double smallest_term = 5 * eps * std::abs(c);
  double sum = 0;
  for (double j = 2;; ++j) {
    t *= x - bx / j;
    sum += t / j;
    if (!(std::abs(t / j) > smallest_term)) return -a * (c + sum);
  }
}

double fpser(double a, double b, double x, double eps) {
  const double log_power = a > 0.001 * eps ? a * std::log(x) : 0;
  if (log_power < exparg(1)) return 0;
  // To first order in b, 1/B(a, b) is b.
  return b / a * std::exp(log_power) * power_series(a, 0, x, eps);
}

double beta_pser(const BetaShapes& shapes, double x, double eps) {
  if (x == 0) return 0;
  const double a = shapes.a();
  const auto [factor, exponent] = shapes.reciprocal_beta();
  const double leading = factor / a * std::exp(a * std::log(x) + exponent);
  if (leading == 0 || a <= 0.1 * eps) return leading;
  return leading * power_series(a, shapes.b(), x, eps);
}

double beta_up(const BetaShapes& shapes, double x, double y, int n, double eps) {
  const double a = shapes.a();
  const double apb = a + shapes.b();
  const double ap1 = a + 1;
  // Where the terms can grow, the first may underflow though the sum does not: exp(mu) moves between them.
  constexpr int mu = static_cast<int>(std::min(-exparg(1), exparg(0)));
  const bool scaled = n != 1 && a >= 1 && apb >= 1.1 * ap1;
  const double leading = (scaled ? beta_rcomp1(mu, shapes, x, y) : beta_rcomp(shapes, x, y)) / a;
  if (n == 1 || leading == 0) return leading;

  const int k = largest_term(a, shapes.b(), x, y, n);
  double term = scaled ? std::exp(-mu) : 1;
  double sum = term;
  auto add_term = [&, numerator = apb, denominator = ap1]() mutable {
    term *= numerator++ / denominator++ * x;
    sum += term;
  };
  for (int i = 0; i < k; ++i) add_term();
  for (int i = k; i < n - 1 && term > eps * sum; ++i) add_term();
  return leading * sum;
}

}  // namespace vantorix::distributions
