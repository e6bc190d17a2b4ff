// A record as the sampling theory sees it: so many years under each pair of perception thresholds.
#pragma once

#include <span>
#include <vector>

#include "estimation/emafit/observation.hpp"

namespace vantorix::estimation {

/// `nobs` years in which any peak between `tl` and `tu` would have been recorded.
struct ThresholdPair {
  double nobs;
  double tl;
  double tu;
};

/// The pairs of one record.
using ThresholdPairs = std::span<const ThresholdPair>;

/// The distinct pairs of `observations`, in order of first appearance.
[[nodiscard]] std::vector<ThresholdPair> compress2(std::span<const Observation> observations);

/// The number of years under all pairs.
[[nodiscard]] int record_length(ThresholdPairs pairs);

/// The pairs with their thresholds measured from `mean`, about which the raw moments cancel least.
[[nodiscard]] std::vector<ThresholdPair> centred(ThresholdPairs pairs, double mean);

}  // namespace vantorix::estimation
