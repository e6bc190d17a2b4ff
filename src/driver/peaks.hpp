// A station's data file of annual peaks.
#pragma once

#include <vector>

#include "driver/input_file.hpp"

namespace vantorix::driver {

/// The most lines of a data file, and the most years of an analysis period.
inline constexpr int p_nq = 20000;

/// The peak discharge of one water year, known to lie between two bounds that are equal for an exact peak.
struct Peak {
  int wy_in;
  double ql_in;
  double qu_in;
  InputLine line;
};

/// The peaks of the lines "Q year discharge" and "QINT year lower upper", in file order; other lines are
/// ignored. Prints the line count. A missing or unreadable value is a run error.
[[nodiscard]] std::vector<Peak> read_peaks(InputFile file);

}  // namespace vantorix::driver
