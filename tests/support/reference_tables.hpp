// Holding a function against a table of high-precision values.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

namespace vantorix::test {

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

}  // namespace vantorix::test
