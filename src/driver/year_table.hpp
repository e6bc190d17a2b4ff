// From a station's thresholds and peaks to what is known of each year.
#pragma once

#include <span>
#include <vector>

#include "driver/peaks.hpp"
#include "driver/settings.hpp"
#include "estimation/emafit/observation.hpp"
#include "runtime/text_writer.hpp"

namespace vantorix::driver {

/// The year of an observation, and the lower discharge of its first data line (0 without one).
struct YearLabel {
  int wy;
  double q_obs;
};

/// How the data lines were used. Two lines for one year count twice.
struct PeakCounts {
  int n_peaks = 0;     ///< Within the analysis period.
  int n_not_used = 0;  ///< Outside it.
  int n_sys = 0;       ///< Of a year whose lower threshold is at or below the gage base.
  int n_historic = 0;  ///< Of any other year.
};

/// The years of the analysis period that a perception threshold covers, in order.
struct YearTable {
  std::vector<estimation::Observation> observations;  ///< As the estimator takes them.
  std::vector<YearLabel> labels;                      ///< One for each observation.
  PeakCounts counts;
  double lqclt = estimation::log_zero;  ///< log10 of the threshold at which the left tail is censored.
};

/// Lays out the analysis period. Later thresholds and peaks replace earlier ones of the same year, and a
/// flow below its year's lower threshold becomes the interval from it up to that threshold.
///
/// A zero or missing systematic flow is warned of, on the console and in `report`. No threshold at all, or
/// a line in use whose lower discharge exceeds its upper one, is a fatal stop; a period of more than 20000
/// years is a run error.
[[nodiscard]] YearTable build_year_table(const Settings& settings, std::span<const Peak> peaks,
                                         runtime::TextWriter& report);

}  // namespace vantorix::driver
