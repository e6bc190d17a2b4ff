// Sorts into ascending order. Values that are not numbers come last.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace vantorix::numerics {

/// The values in ascending order. Move a vector in to sort it in place.
[[nodiscard]] std::vector<double> dsvrgn(std::vector<double> values);

/// `dsvrgn` for integers.
[[nodiscard]] std::vector<int> isvrgn(std::vector<int> values);

/// `dsvrgn` in single precision.
[[nodiscard]] std::vector<float> rsvrgn(std::vector<float> values);

/// The positions in `x` of its smallest value, its next smallest, and so on; ties keep their order.
[[nodiscard]] std::vector<std::size_t> dporder(std::span<const double> x);

/// Sorted values, and where each of the original ones went.
struct RankedValues {
  std::vector<double> y;          ///< Ascending.
  std::vector<std::size_t> iord;  ///< `y[iord[i]]` is `x[i]`.
};

/// Sorts `x` and ranks its values. 10000 values or more are a fatal stop.
[[nodiscard]] RankedValues dsvrgp(std::span<const double> x);

}  // namespace vantorix::numerics
