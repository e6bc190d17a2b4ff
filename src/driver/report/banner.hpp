// The banners of the console and of the report.
#pragma once

#include <ctime>
#include <functional>
#include <optional>

#include "runtime/text_writer.hpp"

namespace vantorix::driver {

/// Gives the local date and time, if it can.
using Clock = std::function<std::optional<std::tm>()>;

/// The system's clock.
[[nodiscard]] std::optional<std::tm> local_time();

/// Writes the date line, such as "Sat Dec 26 16:44:38 2026" from column 35; blank if the clock fails.
void get_date_time(runtime::TextWriter& out, const Clock& clock);

/// The banner that opens a run.
void write_console_banner(runtime::TextWriter& out);

/// The banner that opens a report, with its date line.
void write_report_banner(runtime::TextWriter& out, const Clock& clock);

}  // namespace vantorix::driver
