// Texts of fixed length, adjusted to the left.
#pragma once

#include <algorithm>
#include <string>

namespace vantorix::numerics {

/// Moves the leading blanks of `string` to its end. A text of blanks only stays as it is.
inline void adjustlt(std::string& string) {
  std::ranges::rotate(string, std::ranges::find_if(string, [](char c) { return c != ' '; }));
}

}  // namespace vantorix::numerics
