// Small records for the estimator's tests. They are given in discharges.
#pragma once

#include <cmath>
#include <vector>

#include "estimation/emafit/observation.hpp"

namespace vantorix::estimation {

using Record = std::vector<Observation>;

inline const std::vector<double> twenty_peaks{1210, 860,  2340, 1580, 990,  3120, 1430, 720, 1890, 1130,
                                              2650, 1340, 940,  1720, 4480, 1060, 2080, 810, 1510, 1270};

/// A systematic record in which every flow would have been seen.
inline Record gauged(const std::vector<double>& peaks) {
  Record record;
  for (const double peak : peaks) {
    const double x = peak > 0 ? std::log10(peak) : log_zero;
    record.push_back({x, x, log_zero, 20, ObservationType::systematic});
  }
  return record;
}

/// `record` with a historical period, in which `floods` passed the threshold and `quiet_years` did not.
inline Record with_history(Record record, double threshold, const std::vector<double>& floods,
                           int quiet_years) {
  const double tl = std::log10(threshold);
  for (const double flood : floods) {
    record.push_back({std::log10(flood), std::log10(flood), tl, 20, ObservationType::historic});
  }
  record.insert(record.end(), quiet_years, {lmissing, tl, tl, 20, ObservationType::censored});
  return record;
}

/// `peaks` and then `more`.
inline std::vector<double> joined(std::vector<double> peaks, const std::vector<double>& more) {
  peaks.insert(peaks.end(), more.begin(), more.end());
  return peaks;
}

}  // namespace vantorix::estimation
