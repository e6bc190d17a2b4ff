/*
 * Every public function here binds one of three templates to an element type, or runs one of them
 * once per element. A bad stride or position is a run error, while an empty vector given to an
 * extreme is a fatal stop.
 */
#include "numerics/vector_operations.hpp"

#include <cmath>
#include <functional>
#include <limits>

#include "runtime/console.hpp"

namespace vantorix::numerics {
namespace {

template <class T>
void fill(T value, std::span<T> elements, int ispace) {
  // A stride of 0 would never end the loop, and a negative one would wrap round when converted to
  // the unsigned index.
  runtime::check_bounds("the stride", ispace, 1, std::numeric_limits<int>::max());
  for (std::size_t i = 0; i < elements.size(); i += ispace) elements[i] = value;
}

/// The `i`-th of `n` elements that lie `stride` apart.
template <class T>
T& strided(const char* name, std::span<T> elements, long long i, int n, int stride) {
  // With `n` = 3 and a stride of -2, the positions are 4, 2, 0. `long long` keeps the product from
  // overflowing.
  const long long position = (stride < 0 ? i + 1 - n : i) * stride;
  runtime::check_bounds(name, position, 0, std::ssize(elements) - 1);
  return elements[position];
}

template <class T>
T extreme(std::span<const T> x, const char* routine, auto beats) {
  if (x.empty()) runtime::fatal_stop("ERROR IN ", routine, "(N,X)", x.size());
  T best = x.front();
  for (const T element : x) {
    // Comparisons with NaN are false, so a NaN never replaces a number; the second test drops a
    // leading NaN.
    if (beats(element, best) || std::isnan(best)) best = element;
  }
  return best;
}

}  // namespace

void dset(double fvalue, std::span<double> fvar, int ispace) { fill(fvalue, fvar, ispace); }

void iset(int ivalue, std::span<int> ivar, int ispace) { fill(ivalue, ivar, ispace); }

void rset(float rvalue, std::span<float> rvar, int ispace) { fill(rvalue, rvar, ispace); }

void dcopy(int n, std::span<const double> dx, int incx, std::span<double> dy, int incy) {
  // Positions are checked as they are reached, so elements before a bad one are already copied.
  for (int i = 0; i < n; ++i) strided("dy", dy, i, n, incy) = strided("dx", dx, i, n, incx);
}

void daxpy(int n, double da, std::span<const double> dx, int incx, std::span<double> dy, int incy) {
  for (int i = 0; i < n; ++i) strided("dy", dy, i, n, incy) += da * strided("dx", dx, i, n, incx);
}

double vmin(std::span<const double> x) { return extreme(x, "VMIN", std::less{}); }

double vmax(std::span<const double> x) { return extreme(x, "VMAX", std::greater{}); }

int ivmin(std::span<const int> x) { return extreme(x, "IVMIN", std::less{}); }

int ivmax(std::span<const int> x) { return extreme(x, "IVMAX", std::greater{}); }

}  // namespace vantorix::numerics
