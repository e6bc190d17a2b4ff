#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "numerics/error_messages.hpp"
#include "support/console_capture.hpp"

namespace vantorix::numerics {

using test::Lines;

/// What an error is measured against.
enum class Error {
  absolute,
  relative,
  mixed,  ///< Absolute below 1, relative above.
};

/// Compares `function` of each row's leading entries with the row's last. The worst error goes into the
/// test's XML record under `name`.
template <std::size_t Width, std::size_t Rows>
void expect_table(const std::string& name, const std::array<std::array<double, Width>, Rows>& table,
                  auto function, Error kind, double tolerance) {
  double worst = 0;
  for (const auto& row : table) {
    std::array<double, Width - 1> arguments{};
    std::copy_n(row.begin(), arguments.size(), arguments.begin());
    const double size = std::max(std::abs(row.back()), kind == Error::mixed ? 1.0 : 0.0);
    const double error =
        std::abs(std::apply(function, arguments) - row.back()) / (kind == Error::absolute ? 1 : size);
    EXPECT_LE(error, tolerance) << name << " at " << testing::PrintToString(arguments);
    worst = std::max(worst, error);
  }
  testing::Test::RecordProperty("worst_" + name, testing::PrintToString(worst));
}

/// The console lines of `action`.
inline Lines printed_by(auto action) {
  const test::ConsoleCapture console;
  action();
  return console.lines();
}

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
