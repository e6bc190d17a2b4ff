// A station's specification file, and the settings that it gives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/input_file.hpp"
#include "estimation/emafit/options.hpp"

namespace vantorix::driver {

/// The discharge that stands for zero: anything smaller is raised to it.
inline constexpr double minq = 1e-99;

/// log10 of a discharge; -99 for zero and below.
[[nodiscard]] double log_discharge(double discharge);

/// The range of discharges that would have been recorded, had they occurred, in a span of water years.
struct Threshold {
  int tyr_beg;  ///< First year, inclusive.
  int tyr_end;  ///< Last year, inclusive.
  double tl_in;
  double tu_in;
  InputLine line;
};

/// Everything that a specification file can say, with the defaults. Flows are discharges, not logarithms.
struct Settings {
  std::string data_filename;
  std::string station = std::string(columns, ' ');  ///< Centred in 80 columns.

  int beg_year = -10000;
  int end_year = 10000;
  long long hist_period = 0;  ///< At least the length of the analysis period. Only reported.
  std::vector<Threshold> thresholds;
  double gage_base_q = minq;
  bool clt = false;   ///< Whether the left tail of the systematic record is censored.
  double pctclt = 0;  ///< At which percentile.

  // Regional values for the log10 flows. Each MSE is as its option word left it; the standard errors are
  // as they were given.
  std::string mean_opt = "STATION";
  double mean_gen = 1;
  double mean_mse = 1e99;
  double mean_sd = 1e99;
  std::string sd_opt = "STATION";
  double sd_gen = 1;
  double sd_mse = 1e99;
  double sd_sd = 1e99;
  std::string skew_opt = "STATION";
  double skew_gen = 0;
  double skew_mse = 1e99;
  double skew_sd = 1e99;

  estimation::SkewMseMethod at_site_std = estimation::at_site_default;
  std::string at_site_word = "ADJE";  ///< Its four characters as typed.
  estimation::LowOutlierMethod gbtype = estimation::LowOutlierMethod::multiple_grubbs_beck;
  double gbthresh0 = minq;  ///< The user's low-outlier threshold.

  double ppalpha = 0;  ///< The plotting-position constant.

  // Read, so that stored files stay valid, and used by nothing.
  std::string output_filename;
  double urb_reg = 0;
  double lo_hist = minq;
  double hi_sys = minq;
  double hi_thresh = minq;
  double latitude = -80;
  double longitude = -80;

  /// The number of years of the analysis period; zero or less if it ends before it begins.
  [[nodiscard]] long long n() const { return static_cast<long long>(end_year) - beg_year + 1; }

  /// The degrees of freedom that the regional standard deviation is worth; infinite if its MSE is 0.
  [[nodiscard]] double sd_degrees_of_freedom() const { return sd_gen * sd_gen / (2 * sd_mse); }
};

/// Reads a specification file and prints its line count.
/// A file without an I line keeps `data_filename`, that of the station before; if there is none, or a
/// value is missing or unreadable, that is a run error. An unknown method word is a fatal stop.
/// `create_csv_file` is called at each line "CSV YES".
[[nodiscard]] Settings read_settings(InputFile file, const std::string& data_filename,
                                     const std::function<void()>& create_csv_file);

}  // namespace vantorix::driver
