// Three equivalent ways to describe a Pearson type III distribution of log10 flows, and their conversions.
// None checks its input: a zero skew has no parameters, and gives values that are not finite.
#pragma once

#include <cmath>

#include "numerics/matrix.hpp"

namespace vantorix::estimation {

/// Mean, variance and skew of log10 flows.
struct Moments {
  double mean;
  double variance;
  double skew;

  /// The standard deviation.
  [[nodiscard]] double sd() const { return std::sqrt(variance); }
};

/// X = tau + beta·G, where G is a gamma variable of shape alpha and unit scale.
struct Parameters {
  double tau;    ///< The lower bound of X, or its upper bound when `beta` is negative.
  double alpha;  ///< 4/skew².
  double beta;   ///< Has the sign of the skew.
};

/// E[X], E[X²] and E[X³].
struct RawMoments {
  double r1;
  double r2;
  double r3;
};

/// A covariance or Jacobian of triples, with rows and columns in the order of their members.
using Matrix3 = numerics::Matrix<3, 3>;

/// Moments from parameters.
[[nodiscard]] Moments p2m(const Parameters& p);

/// Parameters from moments.
[[nodiscard]] Parameters m2p(const Moments& m);

/// Raw moments from moments.
[[nodiscard]] RawMoments m2mn(const Moments& m);

/// Moments from raw moments.
[[nodiscard]] Moments mn2m(const RawMoments& mn);

/// Raw moments from parameters.
[[nodiscard]] RawMoments p2mn(const Parameters& p);

/// Parameters from raw moments.
[[nodiscard]] Parameters mn2p(const RawMoments& mn);

/// The derivatives of mean, variance and skew (rows) by the raw moments (columns), at `m`.
[[nodiscard]] Matrix3 moments_by_raw_moments(const Moments& m);

/// The derivatives of tau, alpha and beta (rows) by the raw moments (columns), at `parms`.
[[nodiscard]] Matrix3 dpdm(const Parameters& parms);

/// x to the power i, with 0⁰ = 1.
[[nodiscard]] inline double power(double x, int i) { return std::pow(x, i); }

}  // namespace vantorix::estimation
