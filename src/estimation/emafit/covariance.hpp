// The asymptotic covariance of the moments that the Expected Moments Algorithm estimates from a record.
#pragma once

#include "estimation/emafit/threshold_pairs.hpp"
#include "estimation/probfun/moments.hpp"

namespace vantorix::estimation {

/// The covariance of the estimated raw moments, when the true moments are `mc`.
/// A singular system prints a line, and gives elements that are not finite.
[[nodiscard]] Matrix3 var_mom(ThresholdPairs pairs, const Moments& mc);

/// The covariance of mean, variance and skew from that of the raw moments `mn`, by the delta method.
[[nodiscard]] Matrix3 mn2m_var(const RawMoments& mn, const Matrix3& s_mn);

/// The reverse: the covariance of the raw moments from that of the moments `mc`.
[[nodiscard]] Matrix3 m2mn_var(const Moments& mc, const Matrix3& s_mc);

/// The covariance of the estimated mean, variance and skew.
[[nodiscard]] Matrix3 at_site_covariance(ThresholdPairs pairs, const Moments& mc);

}  // namespace vantorix::estimation
