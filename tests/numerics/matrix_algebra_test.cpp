/*
 * Checks products, sums, inversion and the linear solver on small matrices whose results can be
 * worked out by hand. The factors are mostly not square, so that a mixed-up row and column shows.
 * Some calls return a new matrix and others write into one passed last; with the latter, shapes
 * that do not fit end the run with a message naming a routine.
 */
#include "numerics/matrix_algebra.hpp"

#include "numerics/checks.hpp"

namespace vantorix::numerics {
namespace {

constexpr Matrix<2, 3> wide{{1, 2, 3}, {4, 5, 6}};
constexpr Matrix<3, 2> tall{{1, -1}, {0, 2}, {3, 1}};

TEST(MatrixAlgebra, ProductsSumsAndMultiples) {
  // The first entry is 1·1 + 2·0 + 3·3 = 10 and the last 4·(-1) + 5·2 + 6·1 = 12.
  EXPECT_EQ(dmrrrr(wide, tall), (Matrix<2, 2>{{10, 6}, {22, 12}}));
  // dmxtyf transposes its first factor and dmxytf its second, so here a column acts as the row 1,
  // 2, 3.
  EXPECT_EQ(dmxtyf(Matrix<3, 1>{{1}, {2}, {3}}, tall), (Matrix<1, 2>{{10, 6}}));
  EXPECT_EQ(dmxytf(wide, Matrix<1, 3>{{1, 0, 3}}), (Matrix<2, 1>{{10}, {22}}));
  EXPECT_EQ(dmsum(wide, dmmult(-3, wide)), (Matrix<2, 3>{{-2, -4, -6}, {-8, -10, -12}}));
}

TEST(MatrixAlgebra, AViewLeavesTheRowsBeyondItAlone) {
  std::array<double, 6> storage{9, 9, 9, 9, 9, 9};
  // The view has two rows, two columns and a column stride of 3. Elements are stored by column, so
  // every third one lies outside the view and keeps its 9.
  dmrrrr(wide, tall, MatrixView<double>(storage, 2, 2, 3));
  EXPECT_EQ(storage, (std::array<double, 6>{10, 22, 9, 6, 12, 9}));
  // A stride of 2 is too short for three rows, and on the next line three columns of 3 need nine
  // elements where there are six.
  EXPECT_THROW(MatrixView<double>(storage, 3, 2, 2), runtime::RunError);
  EXPECT_THROW(MatrixView<double>(storage, 3, 3, 3), runtime::RunError);
}

TEST(MatrixAlgebra, ShapesThatDoNotConformAreAFatalStop) {
  Matrix<2, 2> c;
  const auto refusal = [](const std::string& name) {
    return Lines{"  NON-CONFORMING MATRICES (" + name + ")"};
  };
  EXPECT_EQ(test::fatal_stop_lines([&] { dmrrrr(tall, wide, c); }), refusal("DMRRRR"));
  EXPECT_EQ(test::fatal_stop_lines([&] { dmxtyf(wide, tall, c); }), refusal("DMXTYF"));
  EXPECT_EQ(test::fatal_stop_lines([&] { dmxytf(wide, c, c); }), refusal("DMXYTF"));
  EXPECT_EQ(test::fatal_stop_lines([&] { dmsum(c, wide, c); }), refusal("DMSUM"));
  EXPECT_EQ(test::fatal_stop_lines([&] { dmmult(2, tall, c); }), refusal("DMSUM"));
}

TEST(MatrixAlgebra, InvertsAndSolvesWithPivotsOffTheDiagonal) {
  Matrix<3, 3> a{{1, 2, 3}, {0, 1, 4}, {5, 6, 0}};
  const Matrix<3, 3> exact{{-24, 18, 5}, {20, -15, -4}, {-5, 4, 1}};
  // The inverse is taken first, from the matrix as given, because gaussj works in place and leaves
  // the solution in b. The zero in the last diagonal place makes the choice of pivots matter.
  const Matrix<3, 3> inverse = dlinrg(a);
  Matrix<3, 1> b{{14}, {14}, {17}};
  gaussj(a, b);
  // The condition number is about 500.
  for (std::size_t i = 0; i < 3; ++i) {
    // The right-hand side was built from the solution 1, 2, 3; its first entry is 1 + 2·2 + 3·3 =
    // 14.
    EXPECT_NEAR(b(i, 0), i + 1.0, 1e-12);
    for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(inverse(i, j), exact(i, j), 1e-12);
  }
  Matrix<51, 51> too_large;
  EXPECT_THROW(gaussj(too_large), runtime::RunError);
}

TEST(MatrixAlgebra, ASingularMatrixIsReportedAndGivesNoNumbers) {
  const test::ConsoleCapture console;
  EXPECT_FALSE(std::isfinite(dlinrg(Matrix<3, 3>{{1, 2, 3}, {0, 0, 0}, {5, 6, 0}})(0, 0)));
  // NaN compares false with everything, so the search for a pivot finds none in the second step.
  // The result must then be NaN throughout the first column, not half-finished numbers.
  const Matrix<2, 2> no_pivot = dlinrg(Matrix<2, 2>{{1, 0}, {0, NAN}});
  EXPECT_TRUE(std::isnan(no_pivot(0, 0)) && std::isnan(no_pivot(1, 0)));
  EXPECT_EQ(console.lines(), (Lines{" SINGULAR MATRIX (DLINRG)b", " SINGULAR MATRIX (DLINRG)"}));
}

}  // namespace
}  // namespace vantorix::numerics
