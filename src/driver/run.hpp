// The run: from the command-line argument to the closing line.
#pragma once

#include <string_view>

#include "driver/report/banner.hpp"

namespace vantorix::driver {

/// Analyses the station of one specification file, or, if `argument` ends in ".cmd", those of up to 999
/// that it lists. Each gets its report, dated by `clock`. A failure of either kind ends the whole run.
void vantorix(std::string_view argument, const Clock& clock);

}  // namespace vantorix::driver
