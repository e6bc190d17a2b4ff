// Small dense matrices, stored column by column. Rows and columns count from 0.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>

#include "runtime/failure.hpp"

namespace vantorix::numerics {

/// A matrix in storage that someone else owns. `Element` is `double` or `const double`.
template <class Element>
class MatrixView {
 public:
  /// The matrix without elements.
  MatrixView() = default;

  /// A matrix whose columns start `ld` elements apart. One that does not fit `storage` is a run error.
  MatrixView(std::span<Element> storage, std::size_t rows, std::size_t columns, std::size_t ld)
      : storage_(storage), rows_(rows), columns_(columns), ld_(ld) {
    if (rows > ld || columns * ld > storage.size()) throw runtime::RunError("matrix exceeds its storage");
  }

  /// The same matrix, read-only.
  operator MatrixView<const double>() const requires std::same_as<Element, double> {
    return {storage_, rows_, columns_, ld_};
  }

  /// The number of rows.
  [[nodiscard]] std::size_t rows() const { return rows_; }

  /// The number of columns.
  [[nodiscard]] std::size_t columns() const { return columns_; }

  /// The element in row `i` and column `j`, which must exist.
  Element& operator()(std::size_t i, std::size_t j) const { return storage_[i + j * ld_]; }

 private:
  std::span<Element> storage_;
  std::size_t rows_ = 0;
  std::size_t columns_ = 0;
  std::size_t ld_ = 0;
};

/// A matrix of fixed size that is a value.
template <std::size_t Rows, std::size_t Columns>
class Matrix {
 public:
  /// All zeros.
  constexpr Matrix() = default;

  /// Row by row: `Matrix<2, 3>{{1, 2, 3}, {4, 5, 6}}`, `Matrix<2, 1>{{1}, {2}}`. A wrong shape does not
  /// compile.
  template <std::size_t... Lengths>
  requires(sizeof...(Lengths) == Rows &&
           ((Lengths == Columns) && ...)) constexpr Matrix(const double (&... rows)[Lengths]) {
    const std::array<const double*, Rows> row{rows...};
    for (std::size_t i = 0; i < Rows; ++i) {
      for (std::size_t j = 0; j < Columns; ++j) (*this)(i, j) = row[i][j];
    }
  }

  /// The element in row `i` and column `j`, which must exist.
  constexpr double& operator()(std::size_t i, std::size_t j) { return elements_[i + j * Rows]; }

  /// The value of that element.
  constexpr double operator()(std::size_t i, std::size_t j) const { return elements_[i + j * Rows]; }

  /// A view through which the elements can be changed.
  operator MatrixView<double>() & { return {elements_, Rows, Columns, Rows}; }

  /// A read-only view.
  operator MatrixView<const double>() const& { return {elements_, Rows, Columns, Rows}; }

  /// Whether all elements are equal.
  bool operator==(const Matrix&) const = default;

 private:
  std::array<double, Rows * Columns> elements_{};
};

}  // namespace vantorix::numerics
