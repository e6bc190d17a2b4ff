/*
 * Sorts vectors of three number types through one template, and ranks doubles by sorting their
 * positions instead of the values. Both ways use the same comparison, so NaN ends up last in each.
 * `dsvrgp` builds its values and ranks from the order that `dporder` returns.
 */
#include "numerics/sorting.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "runtime/console.hpp"

namespace vantorix::numerics {
namespace {

/// Less-than, completed to the strict weak order that the standard sorts need.
constexpr auto precedes = [](auto a, auto b) { return a < b || (std::isnan(b) && !std::isnan(a)); };

template <class T>
std::vector<T> ascending(std::vector<T> values) {
  std::ranges::sort(values, precedes);
  return values;
}

}  // namespace

std::vector<double> dsvrgn(std::vector<double> values) { return ascending(std::move(values)); }

std::vector<int> isvrgn(std::vector<int> values) { return ascending(std::move(values)); }

std::vector<float> rsvrgn(std::vector<float> values) { return ascending(std::move(values)); }

std::vector<std::size_t> dporder(std::span<const double> x) {
  std::vector<std::size_t> ix(x.size());
  std::iota(ix.begin(), ix.end(), std::size_t{0});
  std::ranges::stable_sort(ix, precedes, [x](std::size_t i) { return x[i]; });
  return ix;
}

RankedValues dsvrgp(std::span<const double> x) {
  constexpr std::size_t n_pts = 10000;
  if (x.size() >= n_pts) runtime::fatal_stop("ARRAY DIMENSION TOO SMALL IN DSVRGP");
  RankedValues result{.y = {}, .iord = std::vector<std::size_t>(x.size())};
  // Before the push, the size of `y` is the rank of the value about to be added. For {3, 1, 2} the
  // order is 1, 2, 0, which gives `iord` = {2, 0, 1}.
  for (const std::size_t position : dporder(x)) {
    result.iord[position] = result.y.size();
    result.y.push_back(x[position]);
  }
  return result;
}

}  // namespace vantorix::numerics
