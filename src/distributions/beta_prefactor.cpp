/*
 * Forms x^a y^b/B(a, b) as a factor and an exponent, by one of two routes. When both shapes are 8
 * or more, it starts from the value at the mean and subtracts the deviances of x and y. Otherwise
 * it adds the logarithms of the powers to 1/B(a, b). The parts that depend on the shapes alone are
 * stored in `BetaShapes` at their first use.
 */
#include "distributions/beta_prefactor.hpp"

#include <algorithm>
#include <cmath>

#include "distributions/constants.hpp"
#include "distributions/elementary_kernels.hpp"
#include "distributions/gamma_kernels.hpp"

namespace vantorix::distributions {
namespace {

/// 1/Γ(1 + s) for 0 <= s <= 2.
double reciprocal_factorial(double s) { return s > 1 ? (1 + gam1(s - 1)) / s : 1 + gam1(s); }

/// 1/B(a, b) for a <= b. Below 1, the pole of Γ(a) is kept out of the exponent.
ScaledNumber reciprocal_beta_of_ordered(double a, double b) {
  if (a >= 1) return {1, -beta_log(a, b)};
  if (b >= 8) return {a, -(gamma_ln1(a) + algdiv(a, b))};
  if (b <= 1) {
    // The first quotient is ab/(a + b). For a = b = 0.5 it is 0.25, and the product is 0.3183,
    // which is 1/π.
    return {a / (1 + a / b) * reciprocal_factorial(a) * reciprocal_factorial(b) / reciprocal_factorial(a + b),
            0};
  }
  // Lowers b into [1, 2) by B(a, b + 1) = B(a, b) b/(a + b). From b = 3.5, the factors use 2.5 and
  // then 1.5.
  double product = 1;
  while (b >= 2) {
    b -= 1;
    product *= b / (a + b);
  }
  b -= 1;
  return {a * reciprocal_factorial(b) / reciprocal_factorial(a + b), -(gamma_ln1(a) + std::log(product))};
}

/// e - ln(1 + e), where 1 + e is x/mean. Far from the mean, that quotient is the more accurate.
double deviance(double e, double x, double shape, double other_shape) {
  // For a = b = 10 and x = 0.1, e is -0.8 and the result is -0.8 - ln 0.2 = 0.809.
  return std::abs(e) <= 0.6 ? rlog1(e) : e - std::log(x * (1 + other_shape / shape));
}

}  // namespace

ScaledNumber BetaShapes::reciprocal_beta() const {
  if (!reciprocal_beta_) reciprocal_beta_ = reciprocal_beta_of_ordered(std::min(a_, b_), std::max(a_, b_));
  return *reciprocal_beta_;
}

double BetaShapes::prefactor_at_mean() const {
  if (!prefactor_at_mean_) {
    prefactor_at_mean_ = rt2pin * std::sqrt(b_ / (1 + b_ / a_)) * std::exp(-bcorr(a_, b_));
  }
  return *prefactor_at_mean_;
}

double BetaShapes::gamma_expansion_scale() const {
  if (!gamma_expansion_scale_) gamma_expansion_scale_ = std::exp(-(algdiv(b_, a_) + b_ * std::log(nu())));
  return *gamma_expansion_scale_;
}

// For y = 1e-20, x rounds to 1 and its logarithm to 0, while the form in y still gives -1e-20.
double log_of_fraction(double x, double y) { return y <= 0.375 ? alnrel(-y) : std::log(x); }

ScaledNumber beta_prefactor(const BetaShapes& shapes, double x, double y) {
  if (x == 0 || y == 0) return {0, 0};
  const double a = shapes.a();
  const double b = shapes.b();
  if (std::min(a, b) >= 8) {
    const double lambda = shapes.lambda(x, y);
    return {shapes.prefactor_at_mean(),
            -(a * deviance(-lambda / a, x, a, b) + b * deviance(lambda / b, y, b, a))};
  }
  const auto [factor, exponent] = shapes.reciprocal_beta();
  return {factor, a * log_of_fraction(x, y) + b * log_of_fraction(y, x) + exponent};
}

}  // namespace vantorix::distributions
