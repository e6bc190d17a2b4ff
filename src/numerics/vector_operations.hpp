// Fills, strided copies and sums, and extremes of vectors.
#pragma once

#include <span>

namespace vantorix::numerics {

/// Sets every `ispace`-th element of `fvar`, from the first, to `fvalue`. A stride below 1 is a run error.
void dset(double fvalue, std::span<double> fvar, int ispace = 1);

/// `dset` for integers.
void iset(int ivalue, std::span<int> ivar, int ispace = 1);

/// `dset` in single precision.
void rset(float rvalue, std::span<float> rvar, int ispace = 1);

/// Copies `n` elements of `dx`, `incx` apart, to elements of `dy` that are `incy` apart. A negative stride
/// walks backward and ends on the first element. An element outside its vector is a run error.
void dcopy(int n, std::span<const double> dx, int incx, std::span<double> dy, int incy);

/// As `dcopy`, but adds `da` times each element of `dx` to that of `dy`.
void daxpy(int n, double da, std::span<const double> dx, int incx, std::span<double> dy, int incy);

/// The smallest element; NaN only if all are. No elements are a fatal stop.
[[nodiscard]] double vmin(std::span<const double> x);

/// The largest element; NaN only if all are. No elements are a fatal stop.
[[nodiscard]] double vmax(std::span<const double> x);

/// `vmin` for integers.
[[nodiscard]] int ivmin(std::span<const int> x);

/// `vmax` for integers.
[[nodiscard]] int ivmax(std::span<const int> x);

}  // namespace vantorix::numerics
