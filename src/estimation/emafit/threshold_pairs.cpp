/*
 * Condenses a record into counts of years by threshold pair, then totals those counts or shifts
 * the thresholds.
 */
#include "estimation/emafit/threshold_pairs.hpp"

#include <algorithm>

namespace vantorix::estimation {

std::vector<ThresholdPair> compress2(std::span<const Observation> observations) {
  std::vector<ThresholdPair> pairs;
  for (const Observation& row : observations) {
    // Both thresholds must match exactly. Years under (2, 10), (3, 10) and (2, 10) give two pairs,
    // with counts 2 and 1.
    const auto known = std::ranges::find_if(
        pairs, [&](const ThresholdPair& pair) { return pair.tl == row.tl && pair.tu == row.tu; });
    if (known == pairs.end()) {
      pairs.push_back({1, row.tl, row.tu});
    } else {
      ++known->nobs;
    }
  }
  return pairs;
}

int record_length(ThresholdPairs pairs) {
  int n = 0;
  // Each count is cut to a whole number before it is added.
  for (const ThresholdPair& pair : pairs) n += static_cast<int>(pair.nobs);
  return n;
}

std::vector<ThresholdPair> centred(ThresholdPairs pairs, double mean) {
  std::vector<ThresholdPair> result;
  for (const auto& [nobs, tl, tu] : pairs) result.push_back({nobs, tl - mean, tu - mean});
  return result;
}

}  // namespace vantorix::estimation
