// Products, sums and inverses. Each comes in two forms: on views, where the result is the last argument and
// shapes that do not conform are a fatal stop; and on `Matrix` values, where they do not compile.
#pragma once

#include <cstddef>

#include "numerics/matrix.hpp"

namespace vantorix::numerics {

/// C = A·B. C must not share storage with A or B.
void dmrrrr(MatrixView<const double> a, MatrixView<const double> b, MatrixView<double> c);

/// C = Aᵀ·B. C must not share storage with A or B.
void dmxtyf(MatrixView<const double> a, MatrixView<const double> b, MatrixView<double> c);

/// C = A·Bᵀ. C must not share storage with A or B.
void dmxytf(MatrixView<const double> a, MatrixView<const double> b, MatrixView<double> c);

/// C = A + B. C may be A or B.
void dmsum(MatrixView<const double> a, MatrixView<const double> b, MatrixView<double> c);

/// C = val·A. C may be A.
void dmmult(double val, MatrixView<const double> a, MatrixView<double> c);

/// The inverse of A into `ainv`, which may be A. Failures are those of `gaussj`.
void dlinrg(MatrixView<const double> a, MatrixView<double> ainv);

/// Gauss-Jordan elimination with full pivoting: A becomes its inverse, and each column of B the solution for
/// that right-hand side. A zero pivot prints a line and gives elements that are not finite; where only NaNs
/// are left to pivot on, a line is printed and every element is NaN. An A that is not square or has more
/// than 50 rows, and a B with other rows than A, are run errors.
void gaussj(MatrixView<double> a, MatrixView<double> b = {});

/// A·B.
template <std::size_t Rows, std::size_t Inner, std::size_t Columns>
[[nodiscard]] Matrix<Rows, Columns> dmrrrr(const Matrix<Rows, Inner>& a, const Matrix<Inner, Columns>& b) {
  Matrix<Rows, Columns> c;
  dmrrrr(a, b, c);
  return c;
}

/// Aᵀ·B.
template <std::size_t Rows, std::size_t Inner, std::size_t Columns>
[[nodiscard]] Matrix<Rows, Columns> dmxtyf(const Matrix<Inner, Rows>& a, const Matrix<Inner, Columns>& b) {
  Matrix<Rows, Columns> c;
  dmxtyf(a, b, c);
  return c;
}

/// A·Bᵀ.
template <std::size_t Rows, std::size_t Inner, std::size_t Columns>
[[nodiscard]] Matrix<Rows, Columns> dmxytf(const Matrix<Rows, Inner>& a, const Matrix<Columns, Inner>& b) {
  Matrix<Rows, Columns> c;
  dmxytf(a, b, c);
  return c;
}

/// A + B.
template <std::size_t Rows, std::size_t Columns>
[[nodiscard]] Matrix<Rows, Columns> dmsum(Matrix<Rows, Columns> a, const Matrix<Rows, Columns>& b) {
  dmsum(a, b, a);
  return a;
}

/// val·A.
template <std::size_t Rows, std::size_t Columns>
[[nodiscard]] Matrix<Rows, Columns> dmmult(double val, Matrix<Rows, Columns> a) {
  dmmult(val, a, a);
  return a;
}

/// The inverse of A. Failures are those of `gaussj`.
template <std::size_t Size>
[[nodiscard]] Matrix<Size, Size> dlinrg(const Matrix<Size, Size>& a) {
  Matrix<Size, Size> ainv;
  dlinrg(a, ainv);
  return ainv;
}

}  // namespace vantorix::numerics
