// The CSV file: a station's main results, for plotting.
#pragma once

#include "driver/station.hpp"
#include "runtime/text_writer.hpp"

namespace vantorix::driver {

/// The station's head lines, its final moments, its quantiles and its sorted peaks.
void write_csv(runtime::TextWriter& out, const Station& station);

}  // namespace vantorix::driver
