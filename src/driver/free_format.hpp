// Reading one value from the start of a text.
//
// Leading blanks are skipped, and the value ends at a blank, a tab, a comma, a slash or a semicolon.
// "3*5" reads as 5. In a file name a slash is an ordinary character, and quotes protect all of them.
#pragma once

#include <string>
#include <string_view>

namespace vantorix::driver {

/// What a read found.
enum class Found {
  value,
  nothing,    ///< Only blanks.
  null,       ///< A comma or slash in place of the value: the variable is to stay as it is.
  unreadable  ///< The wrong form, or a number too large for its type.
};

/// Reads an optional sign and digits. Like its overloads, it changes `value` only when it finds one.
[[nodiscard]] Found read_value(std::string_view text, int& value);

/// Reads an optional sign, digits with an optional point, and an optional exponent after E or D.
[[nodiscard]] Found read_value(std::string_view text, double& value);

/// Reads a file name, bare or between apostrophes or quotation marks; a doubled quote stands for one.
[[nodiscard]] Found read_value(std::string_view text, std::string& value);

}  // namespace vantorix::driver
