// What the tests of the numerical routines share.
#pragma once

#include <string>

#include "numerics/error_messages.hpp"
#include "support/console_capture.hpp"
#include "support/reference_tables.hpp"

namespace vantorix::numerics {

using test::Error;
using test::expect_table;
using test::Lines;
using test::printed_by;

/// The message and error-number lines of the report with which `action` must end a fresh run.
inline Lines fatal_report(auto action) {
  reset_error_messages();
  const Lines lines = test::fatal_stop_lines(action);
  reset_error_messages();
  return lines.size() < 4 ? lines : Lines(lines.begin() + 1, lines.begin() + 4);
}

/// What `fatal_report` gives for a report with a one-digit number.
inline Lines report(ErrorLevel level, const std::string& message, int nerr) {
  return {level == ErrorLevel::fatal ? " FATAL ERROR IN..." : " RECOVERABLE ERROR IN...", " " + message,
          " ERROR NUMBER =         " + std::to_string(nerr)};
}

}  // namespace vantorix::numerics
