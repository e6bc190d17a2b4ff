// One station, from its two input files to its results.
#pragma once

#include <span>
#include <string>

#include "driver/peaks.hpp"
#include "driver/settings.hpp"
#include "driver/year_table.hpp"
#include "estimation/emafit/emafit.hpp"
#include "estimation/probfun/plotting_positions.hpp"

namespace vantorix::driver {

/// An exactly known peak, placed on the frequency curve.
struct PlottedPeak {
  int wy;
  double pp;        ///< Its plotting position, as a non-exceedance probability.
  double observed;  ///< Its discharge.
  double fitted;    ///< The discharge of the final fit at `pp`.
};

/// All that the report and the CSV file tell of a station.
struct Station {
  std::string specfile;
  Settings settings;
  YearTable table;
  estimation::Analysis analysis;
  std::vector<estimation::ThresholdBand> bands;  ///< The distinct lower thresholds, ascending.
  std::vector<PlottedPeak> sorted_peaks;         ///< From the largest down.
};

/// Builds the year table, fits it and plots its peaks. Only the data warnings go to `report`.
/// A plotting constant that puts a peak outside the probabilities is a fatal stop.
[[nodiscard]] Station analyse_station(std::string specfile, Settings settings, std::span<const Peak> peaks,
                                      runtime::TextWriter& report);

}  // namespace vantorix::driver
