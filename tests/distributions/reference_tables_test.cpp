/*
 * Checks the distribution routines and special functions against tables of reference values that
 * were rounded when stored. An accessor returns a table's next row and moves on the counter passed
 * to it by reference, so expect_table can walk the whole table and also see it wrap round. Each
 * call pairs a stored column with a lambda that recomputes it, and with a tolerance built by
 * decimals or digits to match the rounding of that table.
 */
#include "distributions/reference_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "distributions/beta_distribution.hpp"
#include "distributions/binomial_distribution.hpp"
#include "distributions/digamma.hpp"
#include "distributions/error_function.hpp"
#include "distributions/f_distribution.hpp"
#include "distributions/gamma_distribution.hpp"
#include "distributions/gamma_function.hpp"
#include "distributions/noncentral_distributions.hpp"
#include "distributions/normal_distribution.hpp"
#include "distributions/student_t_distribution.hpp"

namespace vantorix::distributions {
namespace {

/// Checks that the table has `n_max` rows, and in each that `computed` is the stored value within
/// `tolerance`.
template <class Row, class Computed, class Tolerance>
void expect_table(Row (*accessor)(int&), int n_max, double Row::*stored, Computed computed,
                  Tolerance tolerance) {
  int n_data = 0;
  for (int expected_row = 1; expected_row <= n_max; ++expected_row) {
    const Row row = accessor(n_data);
    // The fatal assertion ends the walk at once if the counter slips, since later rows would be
    // compared under the wrong number.
    ASSERT_EQ(n_data, expected_row);
    EXPECT_NEAR(computed(row), row.*stored, tolerance(row.*stored)) << "row " << n_data << " of " << n_max;
  }
  // One call past the last row must give a row of zeros and set the counter back to 0, ready for
  // another walk.
  EXPECT_EQ(accessor(n_data).*stored, 0);
  EXPECT_EQ(n_data, 0);
}

/// Half a unit of the last decimal, and the library's own 14 digits.
auto decimals(int count) {
  // The value itself plays no part: decimals(4) allows 5e-5 for every row.
  return [=](double) { return 0.5 * std::pow(10, -count) + 1e-14; };
}

/// Half a unit of the last significant digit, and the relative error of the storage.
auto digits(int count, double storage = 0) {
  return [=](double value) {
    // The value must be positive for its logarithm. For 0.0345 and 6 digits the exponent is -2 + 1
    // - 6 = -7, which allows 5e-8.
    return 0.5 * std::pow(10, std::floor(std::log10(value)) + 1 - count) + storage * value;
  };
}

TEST(ReferenceTables, TheDriversReproduceThem) {
  expect_table(
      beta_inc_values, 30, &BetaRow::fx,
      [](auto r) { return cdfbet(1, {.x = r.x, .y = 1 - r.x, .a = r.a, .b = r.b}).p; }, decimals(7));
  // The factor 1.0 makes a double of a field, as a braced initialiser rejects the narrowing of an
  // integer variable.
  expect_table(
      binomial_cdf_values, 17, &BinomialRow::fx,
      [](auto r) { return cdfbin(1, {.s = 1.0 * r.x, .xn = 1.0 * r.a, .pr = r.b, .ompr = 1 - r.b}).p; },
      decimals(4));
  expect_table(
      chi_noncentral_cdf_values, 27, &NoncentralChiSquareRow::cdf,
      [](auto r) { return cdfchn(1, {.x = r.x, .df = 1.0 * r.df, .pnonc = r.lambda}).p; },
      digits(6, 0x1p-23));
  expect_table(
      chi_square_cdf_values, 21, &DegreesOfFreedomRow::fx,
      [](auto r) { return cdfchi(1, {.x = r.x, .df = 1.0 * r.a}).p; }, digits(6));
  expect_table(
      f_cdf_values, 20, &FRow::fx,
      [](auto r) { return cdff(1, {.f = r.x, .dfn = 1.0 * r.a, .dfd = 1.0 * r.b}).p; }, decimals(6));
  expect_table(
      f_noncentral_cdf_values, 22, &NoncentralFRow::fx,
      [](auto r) { return cdffnc(1, {.f = r.x, .dfn = 1.0 * r.a, .dfd = 1.0 * r.b, .pnonc = r.lambda}).p; },
      digits(6, 0x1p-23));
  expect_table(
      gamma_inc_values, 20, &GammaRatioRow::fx,
      [](auto r) { return cdfgam(1, {.x = r.x, .shape = r.a, .scale = 1}).p; }, decimals(7));
  expect_table(
      negative_binomial_cdf_values, 27, &NegativeBinomialRow::cdf,
      [](auto r) { return cdfnbn(1, {.f = 1.0 * r.f, .s = 1.0 * r.s, .pr = r.p, .ompr = 1 - r.p}).p; },
      decimals(4));
  expect_table(
      normal_01_cdf_values, 17, &FunctionRow::fx, [](auto r) { return cdfnor(1, {.x = r.x, .sd = 1}).p; },
      digits(16, 0x1p-51));
  expect_table(
      normal_cdf_values, 12, &NormalRow::fx,
      [](auto r) { return cdfnor(1, {.x = r.x, .mean = r.mu, .sd = r.sigma}).p; }, digits(16, 0x1p-51));
  expect_table(
      poisson_cdf_values, 21, &PoissonRow::fx,
      [](auto r) { return cdfpoi(1, {.s = 1.0 * r.x, .xlam = r.a}).p; }, decimals(3));
  // This table is rounded in x and not in the probability, so the test runs backwards: it solves
  // for t from p and q.
  expect_table(
      student_cdf_values, 13, &DegreesOfFreedomRow::x,
      [](auto r) { return cdft(2, {.p = r.fx, .q = 1 - r.fx, .df = 1.0 * r.a}).t; }, decimals(3));
}

TEST(ReferenceTables, TheKernelsReproduceThem) {
  expect_table(
      erf_values, 21, &FunctionRow::fx, [](auto r) { return error_f(r.x); }, decimals(10));
  expect_table(
      psi_values, 11, &FunctionRow::fx, [](auto r) { return psi(r.x); }, decimals(10));
  // Rows from 1e10 upwards are held to 8 digits only. A value of 24 must agree within 5e-9.
  expect_table(
      gamma_values, 18, &FunctionRow::fx, [](auto r) { return gamma(r.x); },
      [](double value) { return digits(value < 1e10 ? 10 : 8)(value); });
}

TEST(ReferenceTables, ANegativeCountStartsAtTheFirstRowAndSinglePrecisionIsWidened) {
  // A negative counter acts like 0, so the two calls return rows 1 and 2.
  int n_data = -5;
  EXPECT_EQ(f_noncentral_cdf_values(n_data).fx, 0.5);
  // The digits after 0.636783 come from the nearest single-precision number, so exact equality
  // shows that the value was widened.
  EXPECT_EQ(f_noncentral_cdf_values(n_data).fx, 0.6367830038070679);
  EXPECT_EQ(n_data, 2);
}

}  // namespace

}  // namespace vantorix::distributions
