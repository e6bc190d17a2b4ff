#include "numerics/noncentral_t.hpp"

#include "numerics/checks.hpp"
#include "numerics/log_gamma.hpp"
#include "numerics/machine_constants.hpp"
#include "numerics/reference_values.hpp"

namespace vantorix::numerics {
namespace {

TEST(NoncentralT, HasTheAccuracyOfItsSinglePrecisionConstants) {
  const auto probability = [](double t, double df, double delta) {
    const CheckedProbability result = tnc(t, df, delta);
    EXPECT_EQ(result.ifault, 0);
    return result.value;
  };
  expect_table("tnc", reference::noncentral_t, probability, Error::absolute, 3e-8);
  EXPECT_NEAR(probability(infinity, 5, 1), 1, 3e-8);
  EXPECT_NEAR(probability(-1e200, 5, 1), 0, 3e-8);
  // t²/(t² + df) rounds to 1 here. The value is from 30-digit arithmetic.
  EXPECT_NEAR(probability(1e9, 0.1, 0), 0.9474549317, 3e-8);
}

TEST(NoncentralT, OwnsUpWhereTheSeriesCannotGiveTheValue) {
  EXPECT_EQ(tnc(1, 0, 1).ifault, 2);
  // (1 - x)^(df/2) underflows, which is harmless only far above the non-centrality.
  EXPECT_EQ(tnc(40, 1e4, 37.5).ifault, 1);
  EXPECT_NEAR(tnc(40, 1e4, 25).value, 1, 3e-8);
  // The first weight is 0 in the first case, and has one digit left in the second.
  for (const CheckedProbability& result :
       {tnc(40, 10, 40), tnc(38.5, 10, 38.5), tnc(1, 10, -infinity), tnc(NAN, 10, 1), tnc(1, NAN, 1),
        tnc(1, 10, NAN), tnc(1, infinity, 1), tnc(1, 1e14, 0), tnc(3, 1e17, -1), tnc(1e200, 0.01, 0)}) {
    EXPECT_EQ(result.ifault, 1);
  }
}

TEST(IncompleteBeta, IsAsAccurateAsTheLogBetaItIsGiven) {
  const auto ratio = [](double x, double p, double q) {
    return betain(x, p, q, dgamln(p).value + dgamln(q).value - dgamln(p + q).value).value;
  };
  expect_table("betain", reference::incomplete_beta, ratio, Error::relative, 1e-13);
  EXPECT_EQ(betain(1e-20, 1e-20, 3, 46).ifault, 3);
  EXPECT_EQ(ratio(1, 2, 3), 1);
  EXPECT_EQ(ratio(1.2, 2, 3), 1.2);
  for (const double x : {-0.1, 1.2, not_a_number}) EXPECT_EQ(betain(x, 2, 3, 0).ifault, 2);
  for (const double q : {0.0, infinity, not_a_number}) EXPECT_EQ(betain(0.5, 2, q, 0).ifault, 1);
}

}  // namespace
}  // namespace vantorix::numerics
