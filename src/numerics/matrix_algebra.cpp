/*
 * Multiplies, adds, scales and inverts dense matrices through views, so results land in the
 * caller's storage. Products and sums check shapes first and then fill the target through
 * `assign`. Inversion copies the matrix and reduces the copy in place: each step of `gaussj` picks
 * a pivot, moves it to the diagonal and eliminates its column, and a last pass undoes the row
 * exchanges.
 */
#include "numerics/matrix_algebra.hpp"

#include <array>
#include <bitset>
#include <cmath>
#include <optional>
#include <utility>

#include "numerics/machine_constants.hpp"
#include "runtime/console.hpp"

namespace vantorix::numerics {
namespace {

using Input = MatrixView<const double>;
using Output = MatrixView<double>;

/// Reads a matrix as its transpose.
struct Transposed {
  Input matrix;

  [[nodiscard]] std::size_t rows() const { return matrix.columns(); }
  [[nodiscard]] std::size_t columns() const { return matrix.rows(); }
  double operator()(std::size_t i, std::size_t j) const { return matrix(j, i); }
};

void require_conforming(bool conforming, const char* routine) {
  if (!conforming) runtime::fatal_stop(" NON-CONFORMING MATRICES (", routine, ")");
}

bool same_shape(Input a, Output c) { return a.rows() == c.rows() && a.columns() == c.columns(); }

/// Sets each c(i, j) to element(i, j).
void assign(Output c, const auto& element) {
  for (std::size_t j = 0; j < c.columns(); ++j) {
    for (std::size_t i = 0; i < c.rows(); ++i) c(i, j) = element(i, j);
  }
}

// Each c(i, j) is stored while later elements still read `a` and `b`, hence the ban on shared
// storage. The elementwise sums and scalings read only the place they write.
void multiply(const auto& a, const auto& b, Output c, const char* routine) {
  require_conforming(a.columns() == b.rows() && a.rows() == c.rows() && b.columns() == c.columns(), routine);
  assign(c, [&](std::size_t i, std::size_t j) {
    double sum = 0;
    for (std::size_t k = 0; k < a.columns(); ++k) sum += a(i, k) * b(k, j);
    return sum;
  });
}

constexpr std::size_t nmax = 50;

// Where a pivot was found. Its row is then exchanged with row `icol`, which puts it on the
// diagonal.
struct Pivot {
  std::size_t irow;
  std::size_t icol;
};

/// The last of the largest elements outside the rows and columns already used, unless all are NaN.
std::optional<Pivot> find_pivot(Output a, const std::bitset<nmax>& ipiv) {
  std::optional<Pivot> pivot;
  double big = 0;
  for (std::size_t j = 0; j < a.rows(); ++j) {
    for (std::size_t k = 0; k < a.columns(); ++k) {
      // One set of flags serves rows and columns, since a used pivot sits at (icol, icol). With
      // `>=` and a start of 0, a matrix of zeros still yields a pivot, whereas NaN fails the
      // comparison.
      if (!ipiv[j] && !ipiv[k] && std::abs(a(j, k)) >= big) {
        big = std::abs(a(j, k));
        pivot = Pivot{j, k};
      }
    }
  }
  return pivot;
}

/// Applies `operation` to every column of A and of B, handing it the matrix and the column's number.
void for_each_column(Output a, Output b, const auto& operation) {
  for (const Output m : {a, b}) {
    for (std::size_t j = 0; j < m.columns(); ++j) operation(m, j);
  }
}

/// Clears column `icol` with the pivot on its diagonal. The inverse grows in the place of that column.
void eliminate(Output a, Output b, std::size_t icol) {
  if (a(icol, icol) == 0) runtime::console().write_free("SINGULAR MATRIX (DLINRG)b");
  // Putting 1 in the pivot's place before scaling leaves 1/pivot there, an element of the inverse.
  // For rows {4, 2} and {1, 3} with pivot 4, the first row becomes {0.25, 0.5}.
  const double pivinv = 1 / std::exchange(a(icol, icol), 1);
  for_each_column(a, b, [&](Output m, std::size_t j) { m(icol, j) *= pivinv; });
  for (std::size_t row = 0; row < a.rows(); ++row) {
    if (row == icol) continue;
    // The same trick with 0: in that example `dum` is 1 and the second row becomes {-0.25, 2.5}.
    const double dum = std::exchange(a(row, icol), 0);
    for_each_column(a, b, [&](Output m, std::size_t j) { m(row, j) -= dum * m(icol, j); });
  }
}

}  // namespace

void dmrrrr(Input a, Input b, Output c) { multiply(a, b, c, "DMRRRR"); }

void dmxtyf(Input a, Input b, Output c) { multiply(Transposed{a}, b, c, "DMXTYF"); }

void dmxytf(Input a, Input b, Output c) { multiply(a, Transposed{b}, c, "DMXYTF"); }

void dmsum(Input a, Input b, Output c) {
  require_conforming(same_shape(a, c) && same_shape(b, c), "DMSUM");
  assign(c, [&](std::size_t i, std::size_t j) { return a(i, j) + b(i, j); });
}

void dmmult(double val, Input a, Output c) {
  require_conforming(same_shape(a, c), "DMSUM");
  assign(c, [&](std::size_t i, std::size_t j) { return val * a(i, j); });
}

// Only equal shapes are checked here; `gaussj` checks that the matrix is square.
void dlinrg(Input a, Output ainv) {
  if (!same_shape(a, ainv)) throw runtime::RunError("a matrix and its inverse differ in shape");
  assign(ainv, a);
  gaussj(ainv);
}

void gaussj(Output a, Output b) {
  const std::size_t n = a.rows();
  // Must precede the loop, because the flags and the pivot list have room for `nmax` entries and
  // are indexed unchecked.
  runtime::check_bounds("ipiv", static_cast<long long>(n), 0, nmax);
  // The default B has no columns and no rows, so its row count is compared only when it has
  // columns.
  if (a.columns() != n || (b.columns() > 0 && b.rows() != n)) {
    throw runtime::RunError("the linear system is not square");
  }
  std::bitset<nmax> ipiv;
  std::array<Pivot, nmax> pivots{};
  for (std::size_t i = 0; i < n; ++i) {
    const std::optional<Pivot> found = find_pivot(a, ipiv);
    if (!found) {
      runtime::console().write_free("SINGULAR MATRIX (DLINRG)");
      for (const Output m : {a, b}) assign(m, [](std::size_t, std::size_t) { return not_a_number; });
      return;
    }
    const Pivot pivot = pivots[i] = *found;
    ipiv.set(pivot.icol);
    for_each_column(a, b, [&](Output m, std::size_t j) { std::swap(m(pivot.irow, j), m(pivot.icol, j)); });
    eliminate(a, b, pivot.icol);
  }
  // Exchanging rows of a matrix exchanges the columns of its inverse.
  for (std::size_t l = n; l-- > 0;) {
    // The latest exchange is undone first. Rows {0, 2} and {1, 0} take pivot 2 at (0, 1), swap
    // rows and reduce to {1, 0} and {0, 0.5}; swapping the columns back gives the inverse, {0, 1}
    // and {0.5, 0}. B needs no such pass, as row `icol` already holds the unknown of that number.
    for (std::size_t i = 0; i < n; ++i) std::swap(a(i, pivots[l].irow), a(i, pivots[l].icol));
  }
}

}  // namespace vantorix::numerics
