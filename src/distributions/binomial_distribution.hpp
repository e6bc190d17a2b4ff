// The binomial and negative binomial distributions. Their counts need not be whole.
#pragma once

#include "distributions/driver_convention.hpp"
#include "distributions/tails.hpp"

namespace vantorix::distributions {

/// The quantities of a binomial distribution.
struct BinomialQuantities {
  double p = 0;     ///< The probability of at most `s` successes.
  double q = 0;     ///< 1 - p.
  double s = 0;     ///< Successes, from 0 to `xn`.
  double xn = 0;    ///< Trials, above 0.
  double pr = 0;    ///< The probability of success in one trial.
  double ompr = 0;  ///< 1 - pr.
};

/// The binomial tails at `s`: 1 and 0 for s >= xn.
[[nodiscard]] Tails cumbin(double s, double xn, double pr, double ompr);

/// Computes by `which`: 1 P and Q; 2 S, in [0, XN]; 3 XN, in [0, 1e300]; 4 PR and OMPR.
[[nodiscard]] Solved<BinomialQuantities> cdfbin(int which, BinomialQuantities v);

/// The quantities of a negative binomial distribution.
struct NegativeBinomialQuantities {
  double p = 0;     ///< The probability of at most `f` failures before success number `s`.
  double q = 0;     ///< 1 - p.
  double f = 0;     ///< Failures, 0 or more.
  double s = 0;     ///< Successes, 0 or more.
  double pr = 0;    ///< The probability of success in one trial.
  double ompr = 0;  ///< 1 - pr.
};

/// The negative binomial tails at `f`: 0 and 1 for pr = 0, and otherwise 1 and 0 for s = 0.
[[nodiscard]] Tails cumnbn(double f, double s, double pr, double ompr);

/// Computes by `which`: 1 P and Q; 2 F; 3 S; both in [0, 1e300]; 4 PR and OMPR.
[[nodiscard]] Solved<NegativeBinomialQuantities> cdfnbn(int which, NegativeBinomialQuantities v);

}  // namespace vantorix::distributions
