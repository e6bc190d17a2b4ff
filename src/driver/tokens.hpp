// Splitting and comparing the text of input lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantorix::driver {

/// The first ten tokens of `line`, as views into it. Only the blank separates; a tab belongs to its token.
[[nodiscard]] std::vector<std::string_view> readio1(std::string_view line);

/// `a` with the letters a to z in upper case, whatever the locale.
[[nodiscard]] std::string cvrtupcase(std::string_view a);

/// Whether `x` occurs anywhere in `y`.
[[nodiscard]] bool ifany(std::string_view x, std::string_view y);

}  // namespace vantorix::driver
