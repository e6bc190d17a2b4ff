// Texts of fixed length, adjusted to the left.
#pragma once

#include <algorithm>
#include <string>

namespace vantorix::numerics {

/// Moves the leading blanks of `string` to its end. A text of blanks only stays as it is.
inline void adjustlt(std::string& string) {
  const auto first = std::ranges::find_if(string, [](char c) { return c != ' '; });
  std::rotate(string.begin(), first, string.end());
}

}  // namespace vantorix::numerics
