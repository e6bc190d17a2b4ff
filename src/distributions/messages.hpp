// The form of the library's error messages.
#pragma once

#include <string_view>

namespace vantorix::distributions {

/// Writes a line with one blank, the heading "<routine> - Fatal error!", and the `fault`, indented.
/// The run goes on.
void report_error(std::string_view routine, std::string_view fault);

/// Writes the same lines and makes a fatal stop.
[[noreturn]] void stop_with_error(std::string_view routine, std::string_view fault);

}  // namespace vantorix::distributions
