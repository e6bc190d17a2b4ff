/*
 * Writes refusal messages to the console in fixed layouts: the line naming routine and complaint
 * comes first, then, from the checks, the refused value.
 */
#include "numerics/argument_messages.hpp"

#include "runtime/console.hpp"

namespace vantorix::numerics {

void print_bad_argument(std::string_view routine, Argument argument, std::string_view complaint,
                        std::string_view severity) {
  // The blank after FIRST pads it to the six letters of SECOND, so the sentence keeps its spacing.
  runtime::console().write(
      "(' ***** ',A,'--THE ',A,' INPUT ARGUMENT TO THE ',A,' SUBROUTINE IS ',A,' *****')", severity,
      argument == Argument::first ? "FIRST " : "SECOND", routine, complaint);
}

void print_argument_value(float value) {
  runtime::console().write("(' ***** THE VALUE OF THE ARGUMENT IS ',E15.8,' *****')", value);
}

void print_argument_value(int value) {
  runtime::console().write("(' ***** THE VALUE OF THE ARGUMENT IS ',I8,' *****')", value);
}

bool accept_probability(std::string_view routine, float p) {
  // NaN fails both comparisons and is refused, as are 0 and 1 themselves.
  if (p > 0 && p < 1) return true;
  print_bad_argument(routine, Argument::first, "OUTSIDE THE ALLOWABLE (0,1) INTERVAL");
  print_argument_value(p);
  return false;
}

}  // namespace vantorix::numerics
