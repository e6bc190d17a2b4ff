/*
 * Checks numerical differentiation. From a point, an interval, a function, an accuracy wanted and
 * a noise level, diff returns a derivative of order 1 to 3 with an error estimate and an outcome,
 * and faccur measures the noise in a function's values. The tests hold diff to three promises: it
 * stays inside the interval, its estimate covers the true error, and its outcome tells whether the
 * result may be used.
 */
#include "numerics/differentiation.hpp"

#include <functional>

#include "numerics/checks.hpp"
#include "numerics/function_noise.hpp"
#include "numerics/machine_constants.hpp"

namespace vantorix::numerics {
namespace {

using enum DerivativeOutcome;

constexpr auto exponential = [](double x) { return std::exp(x); };
// Rounding to single precision puts noise of a known size on a smooth function.
constexpr auto rounded_exponential = [](double x) { return static_cast<float>(std::exp(x)); };

TEST(Differentiation, EveryOrderFromEverySideLiesWithinItsErrorEstimate) {
  struct Case {
    std::function<double(double)> f;
    double x0, xmin, xmax;
    std::array<double, 3> exact;
  };
  const auto sine = [](double x) { return std::sin(x); };
  const std::array sine_derivatives{std::cos(0.5), -std::sin(0.5), -std::cos(0.5)};
  // The point lies inside the interval, at either end, or only 1e-6 from one, which forces
  // differences to one side; one interval is infinite. For ln x at 2 the derivatives are 1/2, -1/4
  // and 2/8.
  const std::vector<Case> cases{
      {exponential, 0, -1, 1, {1, 1, 1}},
      {exponential, 0, -1, 0, {1, 1, 1}},
      {exponential, 0, -1e-6, 1, {1, 1, 1}},
      {sine, 0.5, 0, 1, sine_derivatives},
      {sine, 0.5, 0.5, 2, sine_derivatives},
      {sine, 0.5, -infinity, infinity, sine_derivatives},
      {[](double x) { return std::log(x); }, 2, 1, 2.5, {0.5, -0.25, 0.25}},
  };
  // Each order costs one-sided differences two or three digits.
  constexpr std::array tolerance{1e-11, 1e-8, 1e-5};
  for (int iord = 1; iord <= 3; ++iord) {
    double worst = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "order " << iord << " on " << c.xmin << " to " << c.xmax);
      // The function may be undefined beyond the interval, so every evaluation is checked to lie
      // within it.
      const auto confined = [&](double x) {
        EXPECT_TRUE(c.xmin <= x && x <= c.xmax) << x;
        return c.f(x);
      };
      // Zero for the accuracy asks for the best that can be had, and zero for the noise leaves it
      // to be measured.
      const Derivative result = diff(iord, c.x0, c.xmin, c.xmax, confined, 0, 0);
      const double error = std::abs(result.deriv - c.exact[iord - 1]);
      EXPECT_EQ(result.ifail, success);
      // The estimate must cover the error, but a huge one would do so trivially; the next check
      // therefore bounds the error itself.
      EXPECT_LE(error, result.error);
      EXPECT_LE(error, tolerance[iord - 1]);
      worst = std::max(worst, error);
    }
    RecordProperty("worst_order_" + std::to_string(iord), testing::PrintToString(worst));
  }
}

TEST(Differentiation, AllowsForNoiseWhetherMeasuredOrDeclared) {
  const Derivative measured = diff(1, 0.5, 0, 1, rounded_exponential, 0, 0);
  EXPECT_NEAR(measured.deriv, std::exp(0.5), measured.error);
  EXPECT_LT(measured.error, 1e-4);
  // Declared noise of either sign must show in the estimate, although this function is exact to
  // double precision.
  for (const double acc : {1e-8, -1e-8}) EXPECT_GT(diff(1, 0, -1, 1, exponential, 0, acc).error, 1e-8);

  // Values between 1 and 2 are rounded to multiples of 2^-23.
  const NoiseProbe probe = faccur(0.5, 1e-3, 0, rounded_exponential, rounded_exponential(0.5));
  // Rounding to multiples of 2^-23 errs by at most 2^-24, and the bounds allow a factor of four
  // either way.
  EXPECT_GT(probe.facc, 0x1p-26);
  EXPECT_LT(probe.facc, 0x1p-22);
}

TEST(Differentiation, StopsAtTheAccuracyAskedForOrSaysThatItMissedIt) {
  for (const double eps : {1e-4, -1e-4}) {
    const Derivative result = diff(1, 0, -1, 1, exponential, eps, 0);
    EXPECT_EQ(result.ifail, success);
    EXPECT_NEAR(result.deriv, 1, 1e-4);
    // An error estimate this large shows that the search stopped early once 1e-4 was met, and did
    // not go on to full accuracy.
    EXPECT_GT(result.error, 1e-9);
  }
  const Derivative best = diff(1, 0, -1, 1, exponential, 1e-30, 0);
  // A demand that cannot be met changes the outcome but still yields the best estimate found.
  EXPECT_EQ(best.ifail, inaccurate);
  EXPECT_LT(best.error, 1e-11);
}

TEST(Differentiation, AConstantHasTheDerivativeZero) {
  const Derivative result = diff(
      1, 0, -1, infinity, [](double) { return 3.0; }, 0, 0);
  EXPECT_EQ(std::tuple(result.deriv, result.error, result.ifail), std::tuple(0, 0, success));
}

TEST(Differentiation, FailuresGiveNoNumber) {
  // Refused are orders outside 1 to 3, an empty interval, and a point that is outside it or NaN.
  // An interval of 1e-36 leaves no room for steps. The square root has no finite derivative at 0
  // and gives NaN to its left.
  const std::vector<std::pair<Derivative, DerivativeOutcome>> cases{
      {diff(0, 0, -1, 1, exponential, 0, 0), invalid_input},
      {diff(4, 0, -1, 1, exponential, 0, 0), invalid_input},
      {diff(1, 1, 1, 1, exponential, 0, 0), invalid_input},
      {diff(1, 2, -1, 1, exponential, 0, 0), invalid_input},
      {diff(1, NAN, -1, 1, exponential, 0, 0), invalid_input},
      {diff(1, 0, 0, 1e-36, exponential, 0, 0), interval_too_small},
      {diff(
           1, 0, -1, 1, [](double x) { return x > 0.1 ? 1 : 0; }, 0, 0),
       interval_too_small},
      {diff(
           1, 0, -1, 1, [](double) { return not_a_number; }, 0, 0),
       inaccurate},
      {diff(
           1, 0, -1, 1, [](double) { return infinity; }, 0, 0),
       inaccurate},
      {diff(
           1, 0, -1, 1, [](double x) { return std::sqrt(x); }, 0, 0),
       inaccurate},
  };
  for (const auto& [result, ifail] : cases) {
    EXPECT_EQ(result.ifail, ifail);
    // NaN keeps a caller who ignores the outcome from computing on with a plausible number.
    EXPECT_TRUE(std::isnan(result.deriv));
  }
}

TEST(Differentiation, AValueThatIsNotFiniteFarOutKeepsTheEstimateButIsNoSuccess) {
  // Steps of 1e-3 or more to the right meet infinity, so the estimate has to rest on shorter ones.
  const Derivative result = diff(
      1, 0, -1, 1, [](double x) { return x < 1e-3 ? std::exp(x) : infinity; }, 0, 0);
  EXPECT_EQ(result.ifail, inaccurate);
  EXPECT_NEAR(result.deriv, 1, 1e-9);
}

}  // namespace
}  // namespace vantorix::numerics
