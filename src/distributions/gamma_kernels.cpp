#include "distributions/gamma_kernels.hpp"

#include <algorithm>
#include <cmath>

#include "distributions/coefficients.hpp"
#include "distributions/constants.hpp"
#include "distributions/elementary_kernels.hpp"

namespace vantorix::distributions {
namespace {

/// a del(a) in powers of 1/a²: Stirling's series, economised for a >= 8.
constexpr std::array stirling{0.0833333333333333,   -0.00277777777760991, 0.00079365066682539,
                              -0.00059520293135187, 0.000837308034031215, -0.00165322962780713};

double del(double a) { return eval_pol(stirling, 1 / (a * a)) / a; }

/// del(b) - del(a + b), term by term so that nothing cancels: with x = b/(a + b), each power b^-n
/// is multiplied by 1 - x^n = (1 - x)(1 + x + ... + x^(n-1)).
double del_difference(double a, double b) {
  const double x = 1 / (1 + a / b);
  auto terms = stirling;
  double geometric_sum = 1;
  for (double& term : terms) {
    term *= geometric_sum;
    geometric_sum = 1 + x + x * x * geometric_sum;
  }
  return eval_pol(terms, 1 / (b * b)) / (1 + b / a) / b;
}

/// `from` - u - v, the smaller being subtracted first.
double less_both(double from, double u, double v) { return (from - std::min(u, v)) - std::max(u, v); }

/// ln B(a, b) for 8 <= a <= b.
double beta_log_by_stirling(double a, double b) {
  const double h = a / b;
  return less_both(-0.5 * std::log(b) + hln2pi + bcorr(a, b), -(a - 0.5) * std::log(h / (1 + h)),
                   b * alnrel(h));
}

/// ln B(a, b) for 1 <= a <= 2 and b >= 1. Below 8, b comes down by B(a, b + 1) = B(a, b) b/(a + b).
double beta_log_of_reduced(double a, double b) {
  if (b >= 8) return gamma_log(a) + algdiv(a, b);
  double product = 1;
  while (b > 2) {
    b -= 1;
    product *= b / (a + b);
  }
  return std::log(product) + (gamma_log(a) + (gamma_log(b) - gsumln(a, b)));
}

}  // namespace

double gamma_ln1(double a) {
  if (a < 0.6) return -a * coefficients::log_gamma_near_one(a);
  return (a - 1) * coefficients::log_gamma_near_two(a - 1);
}

double gamma_log(double a) {
  if (a <= 0.8) return gamma_ln1(a) - std::log(a);
  if (a <= 2.25) return gamma_ln1(a - 1);
  if (a >= 10) return (hln2pi - 0.5 + del(a)) + (a - 0.5) * (std::log(a) - 1);
  double product = 1;
  while (a >= 2.25) {
    a -= 1;
    product *= a;
  }
  return gamma_ln1(a - 1) + std::log(product);
}

double gam1(double a) {
  const bool shifted = a > 0.5;
  const double t = shifted ? a - 1 : a;
  if (t == 0) return 0;
  if (t > 0) {
    const double w = coefficients::gam1_positive(t);
    return shifted ? t / a * (w - 1) : a * w;
  }
  const double w = coefficients::gam1_negative(t);
  return shifted ? t * w / a : a * (w + 1);
}

double gsumln(double a, double b) {
  const double x = a + b - 2;
  if (x <= 0.25) return gamma_ln1(1 + x);
  if (x <= 1.25) return gamma_ln1(x) + alnrel(x);
  return gamma_ln1(x - 1) + std::log(x * (1 + x));
}

double algdiv(double a, double b) {
  return less_both(del_difference(a, b), (a + b - 0.5) * alnrel(a / b), a * (std::log(b) - 1));
}

double bcorr(double a0, double b0) {
  const auto [a, b] = std::minmax(a0, b0);
  return del(a) + del_difference(a, b);
}

double beta_log(double a0, double b0) {
  double a = std::min(a0, b0);
  const double b = std::max(a0, b0);
  if (a >= 8) return beta_log_by_stirling(a, b);
  if (a < 1) return gamma_log(a) + (b >= 8 ? algdiv(a, b) : gamma_log(b) - gamma_log(a + b));
  if (a <= 2) return beta_log_of_reduced(a, b);

  // Each step down in a gives a factor a/(a + b). A large b is kept out of their product, lest it underflow.
  const double scale = b > 1000 ? b : 1;
  double product = 1;
  int steps = 0;
  for (; a > 2; ++steps) {
    a -= 1;
    product *= a * (scale / (a + b));
  }
  return (std::log(product) - steps * std::log(scale)) + beta_log_of_reduced(a, b);
}

double beta(double a, double b) { return std::exp(beta_log(a, b)); }

}  // namespace vantorix::distributions
