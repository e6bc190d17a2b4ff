/*
 * Writes faults to the console in one fixed layout; the fatal form writes its message before it
 * throws.
 */
#include "distributions/messages.hpp"

#include "runtime/console.hpp"

namespace vantorix::distributions {

void report_error(std::string_view routine, std::string_view fault) {
  runtime::console().write("(' '/a,' - Fatal error!'/2x,a)", routine, fault);
}

void stop_with_error(std::string_view routine, std::string_view fault) {
  report_error(routine, fault);
  throw runtime::FatalStop{};
}

}  // namespace vantorix::distributions
