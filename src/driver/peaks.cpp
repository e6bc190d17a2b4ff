/*
 * Collects the peaks of a data file by pulling lines until the end or the limit, and reads the
 * bounds by keyword.
 */
#include "driver/peaks.hpp"

#include "runtime/console.hpp"

namespace vantorix::driver {

std::vector<Peak> read_peaks(InputFile file) {
  std::vector<Peak> peaks;
  while (std::optional<InputLine> line = file.next(p_nq)) {
    const std::string keyword = line->keyword();
    if (keyword != "Q" && keyword != "QINT") continue;
    const int year = line->require<int>(1);
    const auto lower = line->require<double>(2);
    const double upper = keyword == "Q" ? lower : line->require<double>(3);
    // The line is moved out last, after its values have been read from it.
    peaks.push_back({year, lower, upper, std::move(*line)});
  }
  runtime::console().write_free("Data lines read:          ", file.lines_read());
  return peaks;
}

}  // namespace vantorix::driver
