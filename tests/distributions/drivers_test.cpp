/*
 * Checks the distribution drivers by solving and evaluating again, by spoiling arguments, by a
 * table of statuses and bounds, and by the text of their messages. `for_each_driver` feeds the
 * first three tests from one list of drivers, samples and members, so an entry added there is
 * covered by all three. A call with `which` 1 fills in P and Q, and its result is the valid
 * starting point for the calls that solve or are spoiled. The last test compares beta quantiles
 * with a binomial sum that does not use the drivers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "distributions/beta_distribution.hpp"
#include "distributions/binomial_distribution.hpp"
#include "distributions/f_distribution.hpp"
#include "distributions/gamma_distribution.hpp"
#include "distributions/noncentral_distributions.hpp"
#include "distributions/normal_distribution.hpp"
#include "distributions/relative_error.hpp"
#include "distributions/student_t_distribution.hpp"
#include "support/console_capture.hpp"

namespace vantorix::distributions {
namespace {

/// A member of a driver's quantities, its name in messages, and the `which` that computes it.
template <class Quantities>
struct Member {
  double Quantities::*pointer;
  std::string name;
  // Members may share a value: X and Y of CDFBET both have 2, since one call computes the pair.
  // The largest value has to stand last in a list, because the test of WHICH reads the legal range
  // from the last member.
  int which;
};

/// Calls `test` with each driver, its name, some valid quantities, and its members after P and Q.
template <class Test>
void for_each_driver(Test test) {
  // Q is deduced from the driver's type, and the braced samples and members then convert to it.
  // The order of the members matters: it must be that of the driver's arguments after P and Q,
  // since the test of positions counts along it.
  const auto run = [&]<class Q>(Solved<Q> (*driver)(int, Q), const std::string& name,
                                const std::vector<Q>& samples, const std::vector<Member<Q>>& members) {
    SCOPED_TRACE(name);
    for (const Q& sample : samples) test(driver, name, sample, members);
  };
  // Each driver has a sample with P below Q and one with P above, since the searches differ.
  using B = BetaQuantities;
  // The two leading zeros of a sample hold the places of P and Q, which a call with `which` 1
  // computes from the rest.
  run(cdfbet, "CDFBET", {{0, 0, 0.125, 0.875, 2, 7}, {0, 0, 0.75, 0.25, 60.5, 45}},
      {{&B::x, "X", 2}, {&B::y, "Y", 2}, {&B::a, "A", 3}, {&B::b, "B", 4}});
  using N = BinomialQuantities;
  run(cdfbin, "CDFBIN", {{0, 0, 7, 40, 0.25, 0.75}, {0, 0, 2, 3, 0.5, 0.5}},
      {{&N::s, "S", 2}, {&N::xn, "XN", 3}, {&N::pr, "PR", 4}, {&N::ompr, "OMPR", 4}});
  using C = ChiSquareQuantities;
  run(cdfchi, "CDFCHI", {{0, 0, 0.5, 3}, {0, 0, 200, 90}}, {{&C::x, "X", 2}, {&C::df, "DF", 3}});
  using H = NoncentralChiSquareQuantities;
  run(cdfchn, "CDFCHN", {{0, 0, 10, 2, 100}, {0, 0, 12, 4, 3}, {0, 0, 2000, 2000, 2}},
      {{&H::x, "X", 2}, {&H::df, "DF", 3}, {&H::pnonc, "PNONC", 4}});
  using F = FQuantities;
  run(cdff, "CDFF", {{0, 0, 0.3, 4, 9}, {0, 0, 4, 3, 12}},
      {{&F::f, "F", 2}, {&F::dfn, "DFN", 3}, {&F::dfd, "DFD", 4}});
  using M = NoncentralFQuantities;
  run(cdffnc, "CDFFNC", {{0, 0, 2, 3, 10, 6}, {0, 0, 6, 4, 12, 2}},
      {{&M::f, "F", 2}, {&M::dfn, "DFN", 3}, {&M::dfd, "DFD", 4}, {&M::pnonc, "PNONC", 5}});
  using G = GammaQuantities;
  run(cdfgam, "CDFGAM", {{0, 0, 0.1, 0.8, 2}, {0, 0, 90, 30, 0.5}},
      {{&G::x, "X", 2}, {&G::shape, "SHAPE", 3}, {&G::scale, "SCALE", 4}});
  using V = NegativeBinomialQuantities;
  run(cdfnbn, "CDFNBN", {{0, 0, 3, 6, 0.25, 0.75}, {0, 0, 20, 4, 0.5, 0.5}},
      {{&V::f, "F", 2}, {&V::s, "S", 3}, {&V::pr, "PR", 4}, {&V::ompr, "OMPR", 4}});
  using Z = NormalQuantities;
  run(cdfnor, "CDFNOR", {{0, 0, -1, 3, 2}, {0, 0, 50, 10, 4}},
      {{&Z::x, "X", 2}, {&Z::mean, "MEAN", 3}, {&Z::sd, "SD", 4}});
  using P = PoissonQuantities;
  run(cdfpoi, "CDFPOI", {{0, 0, 2, 9}, {0, 0, 130, 100}}, {{&P::s, "S", 2}, {&P::xlam, "XLAM", 3}});
  using T = StudentQuantities;
  run(cdft, "CDFT", {{0, 0, -2.5, 3}, {0, 0, 9, 40}}, {{&T::t, "T", 2}, {&T::df, "DF", 3}});
}

// For CDFBET the lines are a single blank, the driver's name with the words for a fatal error, and
// the fault indented by two blanks.
test::Lines error_lines(const std::string& driver, const std::string& fault) {
  return {" ", driver + " - Fatal error!", "  " + fault};
}

TEST(Drivers, SolvingForEachQuantityAndEvaluatingAgainReturnsTheProbability) {
  for_each_driver([](auto driver, const std::string&, auto sample, const auto& members) {
    // P and Q now belong to the sample's own members, so each of these members is a known solution
    // for its `which`.
    const auto given = driver(1, sample);
    for (const auto& sought : members) {
      SCOPED_TRACE(sought.name);
      auto asked = given;
      for (const auto& member : members) {
        // Whatever the call should compute is wiped, including a partner such as Y when X is
        // sought. A driver that read the old value instead of solving would meet a NaN.
        if (member.which == sought.which) asked.*member.pointer = NAN;
      }
      const auto solved = driver(sought.which, asked);
      // A solved call reports status 0 and bound 0. Checking this first tells a failed search from
      // an inexact one.
      EXPECT_EQ(std::pair(solved.status, solved.bound), std::pair(0, 0.0));
      // The searches are good to 1e-8, which these tails magnify up to 100 times.
      const auto again = driver(1, solved);
      // Both tails are compared, because near 1 a relative error says little: if P is 0.999999, a
      // miss of 1e-7 is hardly visible in P but is a tenth of Q.
      EXPECT_LE(relative_error(again.p, given.p), 1e-6);
      EXPECT_LE(relative_error(again.q, given.q), 1e-6);
    }
  });
}

TEST(Drivers, RejectAWhichOutOfRange) {
  for_each_driver([](auto driver, const std::string& name, auto sample, const auto& members) {
    // For CDFBET the last member is B with 4, so the calls use 0 and 5 and expect the bounds 1 and
    // 4.
    const int largest = members.back().which;
    test::Lines message = error_lines(name, "The input parameter WHICH is out of range.");
    message.push_back("  Legal values are between 1 and " + std::to_string(largest) + ".");
    for (const int which : {0, largest + 1}) {
      // A fresh capture for each call keeps the message of the first out of the comparison for the
      // second.
      const test::ConsoleCapture console;
      const auto result = driver(which, sample);
      EXPECT_EQ(result.status, -1);
      EXPECT_EQ(result.bound, which == 0 ? 1 : largest);
      EXPECT_EQ(console.lines(), message);
    }
  });
}

TEST(Drivers, RejectEachArgumentThatIsNotANumberByItsPositionAndName) {
  for_each_driver([](auto driver, const std::string& name, auto sample, const auto& members) {
    // Expects the status to be minus the argument's position and the message to name the argument.
    // The capture also covers the first, valid call, which therefore has to print nothing.
    const auto expect_rejection = [&](int which, auto pointer, int position, const std::string& argument) {
      const test::ConsoleCapture console;
      // Starting from a consistent set and spoiling one member makes that member the only possible
      // reason for the rejection, whatever the order of the driver's checks.
      auto spoiled = driver(1, sample);
      spoiled.*pointer = NAN;
      EXPECT_EQ(driver(which, spoiled).status, -position);
      EXPECT_EQ(console.lines(), error_lines(name, "Input parameter " + argument + " is out of range."));
    };
    // P and Q are input only when something else is sought, hence `which` 2 here. The members are
    // tested with `which` 1, where all of them are input.
    expect_rejection(2, &decltype(sample)::p, 2, "P");
    // The two non-central drivers take any Q: the table of statuses below has them succeed with a
    // Q of 7.
    if (name != "CDFCHN" && name != "CDFFNC") expect_rejection(2, &decltype(sample)::q, 3, "Q");
    // WHICH, P and Q hold positions 1 to 3. For CDFBET, X is then reported as -4, Y as -5, A as -6
    // and B as -7.
    int position = 4;
    for (const auto& member : members) expect_rejection(1, member.pointer, position++, member.name);
  });
}

/// A call's status and bound, and those expected.
struct StatusCase {
  // As a template, the constructor accepts the result of any driver and keeps only status and
  // bound, so that rows for different quantities fit into one array.
  template <class Quantities>
  StatusCase(const Solved<Quantities>& result, int status, double bound,
             runtime::SourceLocation where = runtime::SourceLocation::current())
      : actual(result.status, result.bound), expected(status, bound), line(where.line) {}

  std::pair<int, double> actual;
  std::pair<int, double> expected;
  // Comes from a default argument, which is evaluated where the row is built, so a failure can be
  // traced to its row.
  int line;
};

TEST(Drivers, StatusesAndBounds) {
  // Takes up the messages that the rejected calls print while the table is built; their wording is
  // checked in other tests.
  const test::ConsoleCapture console;
  // A negative status is minus the position of the argument out of range, and the bound is the
  // limit it broke: S = 7 with XN = 5 gives -4 and 5. Statuses 1 and 2 mean an answer below or
  // above the search range, with the end of that range as bound. Status 3 is a wrong P + Q, 4 a
  // wrong sum of the other pair, and 10 no solution or no evaluation. Checks need not follow
  // positions: S = -1 gives -4 with XN = 5 but -5 with XN = 0, so XN is tested before S.
  const StatusCase cases[] = {
      // Arguments out of range: the first in the order of the checks is the one reported.
      {cdfbet(2, {.p = -0.1, .q = 1.1}), -2, 0},
      {cdfbet(2, {.p = 1.5, .q = -0.5}), -2, 1},
      {cdfbet(2, {.p = 0.5, .q = 1.2}), -3, 1},
      {cdfbet(1, {.x = 1.5, .y = -0.5}), -4, 1},
      {cdfbet(1, {.x = 0.5, .y = -0.5}), -5, 0},
      {cdfbet(2, {.p = 0.5, .q = 0.6, .a = 0, .b = 0}), -6, 0},
      {cdfbet(2, {.p = 0.5, .q = 0.5, .a = 1e305, .b = 0}), -7, 0},
      {cdfbin(1, {.s = 7, .xn = 5}), -4, 5},
      {cdfbin(1, {.s = -1, .xn = 5}), -4, 0},
      {cdfbin(1, {.s = -1, .xn = 0}), -5, 0},
      {cdfbin(1, {.s = 1, .xn = 5, .pr = 2}), -6, 1},
      {cdfchi(1, {.x = -1, .df = 0}), -4, 0},
      {cdfchi(1, {.x = 0, .df = 0}), -5, 0},
      {cdfchn(1, {.x = 0, .df = 0}), -5, 0},
      {cdfchn(1, {.x = 0, .df = 1, .pnonc = -1}), -6, 0},
      {cdff(1, {.f = 0, .dfn = 0}), -5, 0},
      {cdff(1, {.f = 0, .dfn = 0.5, .dfd = 0}), -6, 0},
      {cdffnc(1, {.f = 1, .dfn = 0.5, .dfd = 3}), -5, 1},
      {cdffnc(1, {.f = 1, .dfn = 1, .dfd = 0.5}), -6, 1},
      {cdffnc(1, {.f = 1, .dfn = 1, .dfd = 1, .pnonc = -1}), -7, 0},
      {cdfgam(1, {.x = 0, .shape = 0}), -5, 0},
      {cdfgam(1, {.x = 0, .shape = 1, .scale = 0}), -6, 0},
      {cdfnbn(1, {.f = 0, .s = -1}), -5, 0},
      {cdfnbn(1, {.f = 0, .s = 0, .pr = 0, .ompr = 2}), -7, 1},
      {cdfnor(2, {.p = 0.5, .q = 0.5, .sd = 0}), -6, 0},
      {cdfnor(1, {.x = NAN, .sd = 1}), -4, 0},
      {cdfpoi(1, {.s = 0, .xlam = -1}), -5, 0},
      {cdft(1, {.t = -3, .df = 0}), -5, 0},
      // Sums. The normal driver tests P + Q before SD, and the non-central ones not at all.
      {cdfbet(3, {.p = 0.3, .q = 0.7 + 1e-15, .x = 0.5, .y = 0.6, .b = 1}), 3, 0},
      {cdfbet(3, {.p = 0.3, .q = 1 - 0.3, .x = 0.5, .y = 0.6, .b = 1}), 4, 0},
      {cdfbin(2, {.p = 0.5, .q = 0.6, .xn = 5}), 3, 0},
      {cdfbin(1, {.s = 1, .xn = 5, .pr = 0.5, .ompr = 0.6}), 4, 0},
      {cdfchi(2, {.p = 0.5, .q = 0.6, .df = 1}), 3, 0},
      {cdff(2, {.p = 0.5, .q = 0.6, .dfn = 1, .dfd = 1}), 3, 0},
      {cdfgam(2, {.p = 0.5, .q = 0.6, .shape = 1, .scale = 1}), 3, 0},
      {cdfnbn(1, {.f = 1, .s = 5, .pr = 0.5, .ompr = 0.6}), 4, 0},
      {cdfnor(2, {.p = 0.6, .q = 0.5, .sd = 0}), 3, 0},
      {cdfpoi(2, {.p = 0.5, .q = 0.6}), 3, 0},
      {cdft(2, {.p = 0.5, .q = 0.6, .df = 1}), 3, 0},
      {cdfchn(2, {.p = 0.5, .q = 7, .df = 1, .pnonc = 1}), 0, 0},
      {cdffnc(2, {.p = 0.5, .q = 7, .dfn = 1, .dfd = 1, .pnonc = 1}), 0, 0},
      // Answers beyond the search range.
      {cdfbet(4, {.p = 0.5, .q = 0.5, .x = 1e-305, .y = 1, .a = 1}), 2, 1e300},
      {cdfbin(2, {.p = 0.01, .q = 0.99, .xn = 3, .pr = 0.5, .ompr = 0.5}), 1, 0},
      {cdfchn(4, {.p = 0.5, .x = 2e4, .df = 1}), 2, 1e4},
      {cdff(3, {.p = 0.6, .q = 0.4, .f = 0.1, .dfd = 5}), 1, 1},
      {cdffnc(3, {.p = 0.6, .f = 0.1, .dfd = 5, .pnonc = 0.01}), 1, 0},
      {cdffnc(5, {.p = 0.5, .f = 1e6, .dfn = 2, .dfd = 5}), 2, 1e4},
      {cdfpoi(2, {.p = 0.1, .q = 0.9, .xlam = 1}), 1, 0},
      {cdft(3, {.p = 0.6, .q = 0.4, .t = 2}), 1, 0},
      {cdft(3, {.p = 0.99, .q = 0.01, .t = 2}), 2, 1e10},
      {cdft(2, {.p = 0, .q = 1, .df = 30}), 1, -1e30},
      {cdft(2, {.p = 1, .q = 0, .df = 30}), 2, 1e30},
      {cdft(2, {.p = 0.9, .q = 0.1, .df = 1e-9}), 2, 1e30},
      // No solution, or no evaluation.
      {cdfnor(4, {.p = 0.9, .q = 0.1, .x = 1, .mean = 2}), 10, 0},
      {cdfnor(4, {.p = 0.5, .q = 0.5, .x = 3, .mean = 2}), 10, 0},
      {cdfnor(4, {.p = 1, .q = 0, .x = 3, .mean = 2}), 10, 0},
      {cdfnor(2, {.p = 0, .q = 1, .mean = INFINITY, .sd = 1}), 10, 0},
      {cdfgam(4, {.p = 0.5, .q = 0.5, .x = 0, .shape = 2}), 10, 0},
      {cdfgam(4, {.p = 0, .q = 1, .x = 3, .shape = 2}), 10, 0},
      {cdfgam(4, {.p = 1, .q = 0, .x = 3, .shape = 2}), 10, 0},
      {cdfgam(2, {.p = 0.5, .q = 0.5, .shape = 1e-5, .scale = 1}), 10, 0},
      {cdfgam(1, {.x = 1e30, .shape = 1e30, .scale = 1}), 10, 0},
      {cdfgam(3, {.p = 0.7, .q = 0.3, .x = 1e300, .scale = 1}), 10, 0},
      {cdfchi(1, {.x = 1e30, .df = 1e30}), 10, 0},
      {cdfchi(2, {.p = 0.3, .q = 0.7, .df = 1e300}), 10, 0},
      {cdfchi(2, {.p = 0.7, .q = 0.3, .df = 1e300}), 10, 0},
      {cdfpoi(1, {.s = 1e30, .xlam = 1e30}), 10, 0},
      {cdfchn(1, {.x = 1e30, .df = 1e30, .pnonc = 1}), 10, 0},
      {cdfchn(1, {.x = 1e20, .df = 1, .pnonc = 1e20}), 10, 0},
      {cdft(1, {.t = 1, .df = INFINITY}), 10, 0},
      {cdff(1, {.f = 1, .dfn = INFINITY, .dfd = 3}), 10, 0},
      {cdffnc(1, {.f = 1, .dfn = INFINITY, .dfd = 3, .pnonc = 2}), 10, 0},
  };
  // The comparison is exact, since the bounds are limits handed back as they are and not computed
  // results.
  for (const StatusCase& c : cases) EXPECT_EQ(c.actual, c.expected) << "line " << c.line;
}

// Once both ends of the search are near 1.7e308, their sum passes the largest double, about
// 1.8e308. A midpoint taken as half that sum would be infinite, and the search could not close in
// on XN.
TEST(Drivers, ASearchEndsAlsoWhereTheSumOfItsEndsOverflows) {
  // Every trial succeeds, so P jumps from 0 to 1 at S = XN.
  const auto found = cdfbin(2, {.p = 0.3, .q = 0.7, .xn = 1.7e308, .pr = 1, .ompr = 0});
  EXPECT_EQ(found.status, 0);
  // The jump lies at XN itself, so the answer has to meet it within the relative tolerance of the
  // search.
  EXPECT_LE(relative_error(found.s, 1.7e308), tol);
}

TEST(Drivers, MessagesOfSumsAndExhaustedSearches) {
  // The driver fixes Q, which lets the call sites pass a braced list. The capture lives for one
  // call, so the lines returned are those of that call alone.
  const auto lines_of = []<class Q>(Solved<Q> (*driver)(int, Q), int which, const Q& quantities) {
    const test::ConsoleCapture console;
    EXPECT_NE(driver(which, quantities).status, 0);
    return console.lines();
  };
  // P and Q are left unset here, and X and Y in the next call, so the arguments in range get past
  // their checks and the sum is what fails.
  EXPECT_EQ(lines_of(cdfbet, 2, {.a = 1, .b = 1}), error_lines("CDFBET", "P + Q /= 1."));
  EXPECT_EQ(lines_of(cdfbet, 1, {.a = 1, .b = 1}), error_lines("CDFBET", "X + Y /= 1."));
  EXPECT_EQ(lines_of(cdfnbn, 1, {}), error_lines("CDFNBN", "PR + OMPR /= 1."));
  // The bound fills 14 columns after the blank behind "of". In fixed point the last four stay
  // blank where an exponent would stand, so the trailing blanks of the expected line count.
  EXPECT_EQ(lines_of(cdff, 3, {.p = 0.6, .q = 0.4, .f = 0.1, .dfd = 5}),
            (test::Lines{" ", "CDFF - Warning!", "  The desired answer appears to be lower than",
                         "  the search bound of    1.00000    "}));
  // The same 14 columns in exponent form: 1e30 is written as 0.1 times 10^31, hence the exponent
  // 31.
  EXPECT_EQ(lines_of(cdft, 2, {.p = 1, .q = 0, .df = 5}),
            (test::Lines{" ", "CDFT - Warning!", "  The desired answer appears to be higher than",
                         "  the search bound of   0.100000E+31"}));
  // Status 10 is returned without a message, so the nonzero status checked in the lambda is the
  // caller's only sign of it.
  EXPECT_EQ(lines_of(cdfchi, 1, {.x = 1e30, .df = 1e30}), test::Lines{});
}

/// The probability that at least r of n uniform values lie below x, as a plain binomial sum.
double order_statistic_cdf(int r, int n, double x) {
  // Sums the chances that exactly k of the n values lie below x, for k under r, and returns the
  // complement. For r = 1 only k = 0 counts, which gives 1 - (1 - x)^n. Needs x strictly between 0
  // and 1, as the logarithms are infinite at the ends.
  double fewer = 0;
  for (int k = 0; k < r; ++k) {
    // Working with logarithms keeps the binomial coefficient in range: for 10000 over 5000 it is
    // near 1e3008, far beyond a double.
    const double log_choices = std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
    fewer += std::exp(log_choices + k * std::log(x) + (n - k) * std::log1p(-x));
  }
  return 1 - fewer;
}

TEST(BetaDriver, QuantilesOfOrderStatisticsLieWithinTheSearchTolerance) {
  for (const int n : {10, 112, 10000}) {
    // For n = 10 the list is 1, 2, 1, 2, 5; the repeated ranks do no harm.
    for (const int r : {1, 2, n / 10, n / 4, n / 2}) {
      for (const double p : {1e-4, 0.1, 0.5, 0.7, 0.9999}) {
        SCOPED_TRACE(testing::Message() << r << " of " << n << " at " << p);
        // The r-th smallest of n uniform values has a beta distribution with A = r and B = n + 1 -
        // r, which is what ties the driver to the sum above.
        const auto found = cdfbet(2, {.p = p, .q = 1 - p, .a = 1.0 * r, .b = n + 1.0 - r});
        EXPECT_EQ(found.status, 0);
        // The relative tolerance applies to the fraction that the search moves.
        const double margin = std::max(atol, tol * (p <= 0.5 ? found.x : found.y));
        // The distribution function rises with x, so values on either side of P prove that the
        // true quantile lies within the margin of the answer.
        EXPECT_LT(order_statistic_cdf(r, n, found.x - margin), p);
        EXPECT_GT(order_statistic_cdf(r, n, found.x + margin), p);
      }
    }
  }
  // With A = B = 1 the quantile is P itself, so the exact answers are X = 0 and Y = 0. A relative
  // tolerance means nothing at zero, which leaves the absolute one.
  EXPECT_LE(cdfbet(2, {.p = 0, .q = 1, .a = 1, .b = 1}).x, atol);
  EXPECT_LE(cdfbet(2, {.p = 1, .q = 0, .a = 1, .b = 1}).y, atol);
}

}  // namespace

}  // namespace vantorix::distributions
