// The report. Scripts read it by column, so every position, and every misspelling, is part of its interface.
#pragma once

#include <string_view>

#include "driver/report/banner.hpp"
#include "driver/station.hpp"
#include "runtime/text_writer.hpp"

namespace vantorix::driver {

/// The four-character mark of a p-value: " ***" below 0.01, " ** " below 0.05, " *  " below 0.1.
/// It is blank for any other, and for one that was not computed.
[[nodiscard]] std::string_view signif(double p);

/// The station's name and files, the counts of its record, its options and its low outliers.
void write_head(runtime::TextWriter& out, const Station& station);

/// The fitted moments, their mean square errors, and the quantiles with their confidence limits.
void write_frequency_table(runtime::TextWriter& out, const Station& station);

/// The thresholds, the observations as the estimator used them, and the peaks with their plotting positions.
void write_listings(runtime::TextWriter& out, const Station& station);

/// The whole report, but for the data warnings that precede it.
inline void write_report(runtime::TextWriter& out, const Station& station, const Clock& clock) {
  write_report_banner(out, clock);
  write_head(out, station);
  write_frequency_table(out, station);
  write_listings(out, station);
}

}  // namespace vantorix::driver
