// The lines with which the single-precision routines refuse an argument. The run goes on after them.
#pragma once

#include <string_view>

namespace vantorix::numerics {

/// Which argument is refused.
enum class Argument { first, second };

/// Prints that an argument of `routine` is what `complaint` says, under the heading `severity`.
void print_bad_argument(std::string_view routine, Argument argument, std::string_view complaint,
                        std::string_view severity = "FATAL ERROR");

/// Prints the value of a real argument.
void print_argument_value(float value);

/// Prints the value of a count.
void print_argument_value(int value);

/// Whether the first argument of `routine` lies inside (0, 1). If not, it says so and prints the value.
[[nodiscard]] bool accept_probability(std::string_view routine, float p);

/// Whether an argument of `routine` is positive, which NaN is not. If not, it says so and prints the value.
template <class Number>
[[nodiscard]] bool accept_positive(std::string_view routine, Argument argument, Number value,
                                   std::string_view severity = "FATAL ERROR") {
  if (value > 0) return true;
  print_bad_argument(routine, argument, "NON-POSITIVE", severity);
  print_argument_value(value);
  return false;
}

}  // namespace vantorix::numerics
