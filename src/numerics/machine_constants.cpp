/*
 * Answers numbered queries about the machine's arithmetic, integers from a table and reals from a
 * switch. An index out of range never returns a value: one function ends through the error-message
 * routines, the other prints a line and throws.
 */
#include "numerics/machine_constants.hpp"

#include <array>
#include <cmath>

#include "numerics/error_messages.hpp"
#include "runtime/console.hpp"

namespace vantorix::numerics {

// The table is in index order, so inserting or moving an entry renumbers the constants for
// callers.
int i1mach(int i) {
  using Integer = std::numeric_limits<int>;
  using Single = std::numeric_limits<float>;
  using Double = std::numeric_limits<double>;
  // clang-format off
  constexpr std::array imach{
      5, 6, 7, 6,
      Integer::digits + 1, int{sizeof(int)},
      Integer::radix, Integer::digits, Integer::max(),
      Double::radix,
      Single::digits, Single::min_exponent, Single::max_exponent,
      Double::digits, Double::min_exponent, Double::max_exponent};
  // clang-format on
  if (i >= 1 && i <= std::ssize(imach)) return imach[i - 1];
  xerror("I1MACH -- I OUT OF BOUNDS", 1, ErrorLevel::fatal);
  xerabt();
}

double d1mach(int i) {
  switch (i) {
    case 1: return uflow;
    case 2: return oflow;
    // Just below 1 the spacing is half that above it: 2^-53 against 2^-52.
    case 3: return epmach / 2;
    case 4: return epmach;
    case 5: return std::log10(2.0);
    default:
      runtime::console().write("('1ERROR    1 IN D1MACH - I OUT OF BOUNDS')");
      throw runtime::FatalStop{};
  }
}

}  // namespace vantorix::numerics
