/*
 * Checks the gamma family, the cotangent and Chebyshev sums against reference tables, each with
 * the tolerance its method allows, and then at the edges of their ranges. Arguments that a
 * function cannot handle either come back with an error code or end the run with a report. The
 * final test goes through those reports in one table, for which functions of coefficient arrays
 * are wrapped to take a single number.
 */
#include <functional>
#include <numbers>

#include "numerics/chebyshev_series.hpp"
#include "numerics/checks.hpp"
#include "numerics/digamma.hpp"
#include "numerics/gamma_function.hpp"
#include "numerics/log_gamma.hpp"
#include "numerics/machine_constants.hpp"
#include "numerics/reference_values.hpp"

namespace vantorix::numerics {
namespace {

TEST(LogGamma, EachApproximationHasItsAccuracy) {
  const auto& table = reference::log_gamma;
  // Adapts the functions that return a value with an error code; `dlngam` returns a bare number
  // and needs no wrapper.
  const auto value_of = [](auto function) { return [=](double x) { return function(x).value; }; };
  expect_table("dlngam", table, dlngam, Error::mixed, 2e-10);
  expect_table("alngam", table, value_of(alngam), Error::mixed, 1e-9);
  expect_table("lngamma", table, value_of(lngamma), Error::mixed, 1e-14);
  // Near 1 and 2 the result is a difference of two numbers of about 7.
  expect_table("dgamln", table, value_of(dgamln), Error::mixed, 4e-15);
}

TEST(LogGamma, Edges) {
  // An argument within 1e-10 of 3 is taken as 3 itself, and Γ(3) = 2. The exact logarithm would be
  // about 9e-11 smaller, so equality shows the shortcut.
  EXPECT_EQ(dgamln(2.9999999999).value, std::numbers::ln2);
  for (const LogGamma& refused : {dgamln(0), dgamln(NAN), alngam(-1), lngamma(0)}) EXPECT_EQ(refused.ierr, 1);
  EXPECT_EQ(alngam(1e305).ierr, 2);
  EXPECT_EQ(dfac(0), 1);
  // 20! fits a double without rounding because its many factors of 2 go into the exponent.
  EXPECT_EQ(dfac(20), 2432902008176640000.0);
  // The quotient allows one rounding for each of the 170 factors. The next factorial, 171!,
  // exceeds the largest double.
  EXPECT_NEAR(dfac(170) / 7.257415615307999e306, 1, 170 * epmach);
  EXPECT_THROW((void)dfac(171), runtime::RunError);
  EXPECT_THROW((void)dfac(-1), runtime::RunError);
}

TEST(SpecialFunctions, LoseOnlyWhatTheirArgumentsRoundingCosts) {
  // The reflection magnifies the rounding of an angle of up to 100.
  expect_table("dpsi", reference::digamma, dpsi, Error::mixed, 2e-14);
  expect_table("dcot", reference::cotangent, dcot, Error::mixed, 2e-15);
  expect_table("d9lgmc", reference::stirling_remainder, d9lgmc, Error::relative, 2 * epmach);
  // Γ is the exponential of a number of up to 700.
  expect_table("dgamma", reference::gamma_function, dgamma, Error::relative, 3e-13);
  // NaN passes through and does not end the run.
  for (const double result : {dpsi(NAN), dcot(NAN), dgamma(NAN)}) EXPECT_TRUE(std::isnan(result));
  EXPECT_EQ(dpsi(infinity), infinity);
}

TEST(SpecialFunctions, TheRangeOfGammaEndsJustShortOfOverflow) {
  constexpr double overflow_point = 171.6243769563027;
  const GammaRange range = dgamlm();
  EXPECT_NEAR(range.xmax, overflow_point - 0.01, 0.005);
  // The lower end must be far out and yet leave Γ above the underflow limit.
  EXPECT_GT(std::abs(dgamma(range.xmin)), uflow);
  EXPECT_LT(range.xmin, -170.5);
}

TEST(ChebyshevSeries, SumsAndTruncates) {
  constexpr std::array a{2.0, 0.5, 0.25, 0.125};
  // The first coefficient counts half, so 2.0 adds 1. The Chebyshev polynomials of degree 1 to 3
  // are 0.5, -0.5 and -1 at x = 0.5.
  EXPECT_EQ(dcsevl(0.5, a), 1 + 0.5 * 0.5 + 0.25 * -0.5 + 0.125 * -1);
  // Terms are dropped from the end until the sum of their sizes exceeds the tolerance. 0.125 stays
  // below 0.3 but 0.125 + 0.25 does not, so three terms are kept. A sum equal to the tolerance is
  // still allowed, and one term remains even if all could go.
  EXPECT_EQ(initds(a, 0.3f), 3U);
  EXPECT_EQ(initds(a, 0.375f), 2U);
  EXPECT_EQ(initds(a, 3), 1U);
}

TEST(SpecialFunctions, EndTheRunWithTheirReports) {
  using enum ErrorLevel;
  struct Case {
    std::function<double(double)> function;
    double x;
    ErrorLevel level;
    int nerr;
    const char* message;
  };
  const auto ones = [](double count) { return std::vector<double>(static_cast<std::size_t>(count), 1); };
  // For these two wrappers `x` is the number of coefficients, all equal to 1. The last one alone
  // exceeds the tolerance of 0.5, so three terms give the warning about ETA.
  const auto terms_of = [&](double count) { return static_cast<double>(initds(ones(count), 0.5f)); };
  const auto sum_of = [&](double count) { return dcsevl(0, ones(count)); };
  // Some arguments of `dpsi` are reported by DCOT, because the reflection for negative arguments
  // calls the cotangent.
  const std::vector<Case> cases{
      {dpsi, 0, fatal, 2, "DPSI    X IS 0"},
      {dpsi, -2, fatal, 3, "DPSI    X IS A NEGATIVE INTEGER"},
      {dpsi, -2 + 1e-9, recoverable, 1,
       "DPSI    ANSWER LT HALF PRECISION BECAUSE X TOO NEAR NEGATIVE INTEGER"},
      {dpsi, -12, recoverable, 1, "DCOT    ANSWER LT HALF PRECISION, ABS(X) TOO BIG OR X NEAR N*PI (N.NE.0)"},
      {dpsi, -infinity, fatal, 3, "DCOT    NO PRECISION BECAUSE DABS(X) IS BIG"},
      {dcot, 0, fatal, 2, "DCOT    DABS(X) IS ZERO OR SO SMALL DCOT OVERFLOWS"},
      {dgamma, 0, fatal, 4, "DGAMMA  X IS 0"},
      {dgamma, -3, fatal, 4, "DGAMMA  X IS A NEGATIVE INTEGER"},
      {dgamma, -3 - 1e-9, recoverable, 1,
       "DGAMMA  ANSWER LT HALF PRECISION BECAUSE X TOO NEAR NEGATIVE INTEGER"},
      {dgamma, -12, recoverable, 1, "DGAMMA  ANSWER LT HALF PRECISION, X TOO NEAR NEGATIVE INTEGER"},
      {dgamma, 172, fatal, 3, "DGAMMA  X SO BIG GAMMA OVERFLOWS"},
      {dgamma, -171.5, recoverable, 2, "DGAMMA  X SO SMALL GAMMA UNDERFLOWS"},
      {d9lgmc, 9.9, fatal, 1, "D9LGMC  X MUST BE GE 10"},
      {d9lgmc, 1e307, recoverable, 2, "D9LGMC  X SO BIG D9LGMC UNDERFLOWS"},
      {terms_of, 0, fatal, 2, "INITDS  NUMBER OF COEFFICIENTS LT 1"},
      {terms_of, 3, fatal, 1, "INITDS  ETA MAY BE TOO SMALL"},
      {sum_of, 0, fatal, 2, "DCSEVL  NUMBER OF TERMS LE 0"},
      {sum_of, 1001, fatal, 3, "DCSEVL  NUMBER OF TERMS GT 1000"},
      {[&](double x) { return dcsevl(x, ones(2)); }, -1.01, recoverable, 1, "DCSEVL  X OUTSIDE (-1,+1)"},
  };
  for (const Case& c : cases) {
    // Recoverable errors end the run here just as fatal ones do.
    EXPECT_EQ(fatal_report([&] { c.function(c.x); }), report(c.level, c.message, c.nerr));
  }
}

}  // namespace
}  // namespace vantorix::numerics
