/*
 * Computes the standard normal distribution function and its inverse. Going forward, the argument
 * is scaled by √½ and half the complementary error function is taken from 1. Going back, a
 * probability is reduced to the logarithm of its smaller tail, a rational approximation turns that
 * into a deviate, and the side of 0.5 decides the sign.
 */
#include "numerics/normal_distribution.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "numerics/argument_messages.hpp"
#include "numerics/polynomial.hpp"

namespace vantorix::numerics {
namespace {

/// The deviate whose upper tail area has the logarithm `log_tail`.
float upper_deviate(float log_tail) {
  constexpr std::array p{-0.322232431088f, -1.0f, -0.342242088547f, -0.0204231210245f, -0.453642210148e-4f};
  constexpr std::array q{0.0993484626060f, 0.588581570495f, 0.531103462366f, 0.103537752850f,
                         0.38560700634e-2f};
  // Working from the logarithm lets `dnorin` pass tails that a float cannot hold: an area of 1e-50
  // arrives as about -115.1.
  const float t = std::sqrt(-2 * log_tail);
  const auto anum = static_cast<float>(polynomial(p, t));
  const auto aden = static_cast<float>(polynomial(q, t));
  return static_cast<float>(t + double{anum} / aden);
}

}  // namespace

double dnordf(double x) {
  constexpr float sqrt_half = 0.7071068f;
  return 1 - erfcc(x * sqrt_half) / 2;
}

double erfcc(double x) {
  constexpr float c0 = 1.26551223f;
  constexpr std::array c{1.00002368f,  0.37409196f, 0.09678418f,  -0.18628806f, 0.27886807f,
                         -1.13520398f, 1.48851587f, -0.82215223f, 0.17087277f};
  const double z = std::abs(x);
  const double t = 1 / (1 + 0.5 * z);
  const double tail = z >= 15 ? 0 : t * std::exp(-z * z - c0 + t * polynomial(c, t));
  return x < 0 ? 2 - tail : tail;
}

double dnorin(double p) {
  const auto p2 = static_cast<float>(p);
  // Rounding to float can turn a valid `p` into 0 or 1, so these two cases take the logarithm in
  // double precision first.
  if (p2 == 0 && p > 0) return -upper_deviate(static_cast<float>(std::log(p)));
  if (p2 == 1 && p < 1) return upper_deviate(static_cast<float>(std::log(1 - p)));
  return norppf(p2);
}

float norppf(float p) {
  if (!accept_probability("NORPPF", p)) {
    constexpr float unbounded = std::numeric_limits<float>::infinity();
    // NaN fails `p <= 0` and would otherwise come back as plus infinity.
    if (std::isnan(p)) return p;
    return p <= 0 ? -unbounded : unbounded;
  }
  if (p == 0.5f) return 0;
  return p < 0.5f ? -upper_deviate(std::log(p)) : upper_deviate(std::log(1 - p));
}

}  // namespace vantorix::numerics
