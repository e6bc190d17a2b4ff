#include "distributions/messages.hpp"

#include "runtime/console.hpp"

namespace vantorix::distributions {

void report_error(std::string_view routine, std::string_view fault) {
  runtime::console().write("(' '/a,' - Fatal error!'/2x,a)", routine, fault);
}

}  // namespace vantorix::distributions
