// The two tails of a distribution, carried together so that the smaller keeps its digits.
#pragma once

#include <cmath>
#include <limits>

namespace vantorix::distributions {

/// A distribution function and its complement.
struct Tails {
  double cum;   ///< The probability of at most the value.
  double ccum;  ///< The probability of more.
};

/// What an evaluation returns in place of probabilities when it cannot determine them.
inline constexpr Tails error_value{2, 2};

/// Both tails from the lower one.
[[nodiscard]] constexpr Tails from_lower(double cum) { return {cum, 1 - cum}; }

/// Both tails from the upper one.
[[nodiscard]] constexpr Tails from_upper(double ccum) { return {1 - ccum, ccum}; }

/// The tails in each other's place.
[[nodiscard]] constexpr Tails exchanged(Tails tails) { return {tails.ccum, tails.cum}; }

/// Whether `tails` come from a failed evaluation: the error value, two zeros, or not numbers.
[[nodiscard]] inline bool evaluation_failed(Tails tails) {
  return !(std::abs(tails.cum + tails.ccum - 1) < 0.5);
}

/// Whether `u` + `v` is 1 within three machine epsilons.
[[nodiscard]] inline bool sum_to_one(double u, double v) {
  return std::abs(u + v - 1) <= 3 * std::numeric_limits<double>::epsilon();
}

}  // namespace vantorix::distributions
