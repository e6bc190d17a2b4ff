#include "estimation/probfun/standard_pearson.hpp"

#include <algorithm>
#include <numbers>
#include <utility>

#include "distributions/constants.hpp"
#include "distributions/incomplete_gamma.hpp"
#include "estimation/probfun/binomial.hpp"
#include "estimation/probfun/gamma.hpp"

namespace vantorix::estimation {
namespace {

using distributions::Tails;

/// A tail below this is too close to underflow to divide by.
constexpr double least_tail = 1e-290;

/// An interval with a smaller share of its tail is narrow: the density hardly changes across it.
constexpr double narrow_share = 1e-3;

}  // namespace

double StandardPearson::kernel(double z) const {
  if (skew_ == 0) return distributions::rt2pin * std::exp(-z * z / 2);
  const double x = alpha_ * gamma_ratio(z);
  if (x <= 0 || std::isinf(x)) return 0;
  return distributions::rcomp(alpha_, x) * std::abs(skew_) / 2;
}

double StandardPearson::density(double z) const {
  const double h = kernel(z);
  return h == 0 ? 0 : h / gamma_ratio(z);
}

Tails StandardPearson::tails(double z) const {
  if (skew_ == 0) return {std::erfc(-z / std::numbers::sqrt2) / 2, std::erfc(z / std::numbers::sqrt2) / 2};
  const Tails of_gamma = gamma_tails(alpha_, alpha_ * gamma_ratio(z));
  return skew_ > 0 ? of_gamma : distributions::exchanged(of_gamma);
}

double StandardPearson::probability(double zl, double zu) const {
  return probability_between(tails(zl), tails(zu));
}

std::vector<double> StandardPearson::moments(double zl, double zu, int n) const {
  const Tails lower = tails(zl);
  const Tails upper = tails(zu);
  const double tail = std::min(upper.cum, lower.ccum);
  if (tail < least_tail || zl >= zu) return powers(std::abs(zl) < std::abs(zu) ? zl : zu, n);
  const double p = probability_between(lower, upper);
  if (p < narrow_share * tail) return narrow_moments(zl, zu, n);

  // Integrating z^k·h' by parts gives M[k+1] = -[z^k h]/P + k·(M[k-1] + skew/2·M[k]).
  double at_lower = kernel(zl) / p;
  double at_upper = kernel(zu) / p;
  std::vector<double> m(n + 1, 1.0);
  for (int k = 0; k < n; ++k) {
    m[k + 1] = at_lower - at_upper + (k > 0 ? k * (m[k - 1] + skew_ / 2 * m[k]) : 0);
    // An infinite end has no term, and must not turn its zero into a NaN.
    if (at_lower != 0) at_lower *= zl;
    if (at_upper != 0) at_upper *= zu;
  }
  return m;
}

/// The three-point Gauss rule, where the recurrence would take differences of nearly equal numbers.
std::vector<double> StandardPearson::narrow_moments(double zl, double zu, int n) const {
  const double centre = (zl + zu) / 2;
  const double offset = std::sqrt(0.6) * (zu - zl) / 2;
  std::vector<double> m(n + 1);
  for (const auto& [z, weight] : {std::pair{centre - offset, 5}, {centre, 8}, {centre + offset, 5}}) {
    double term = weight * density(z);
    for (double& moment : m) moment += std::exchange(term, term * z);
  }
  const double mass = m[0];
  for (double& moment : m) moment /= mass;
  return m;
}

}  // namespace vantorix::estimation
