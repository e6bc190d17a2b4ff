/*
 * Checks the sorting of doubles, integers and floats, and the two ways to describe an order by
 * positions counted from 0.
 */
#include "numerics/sorting.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "support/console_capture.hpp"

namespace vantorix::numerics {
namespace {

using Positions = std::vector<std::size_t>;

TEST(Sorting, SortsEachTypeAndPutsNanLast) {
  EXPECT_EQ(dsvrgn({2, 2, 1}), (std::vector<double>{1, 2, 2}));
  EXPECT_EQ(isvrgn({3, -1, 2}), (std::vector{-1, 2, 3}));
  EXPECT_EQ(rsvrgn({0.5f, 0.25f}), (std::vector{0.25f, 0.5f}));
  const auto sorted = dsvrgn({3, NAN, 1, 2});
  // NaN is unequal even to itself, so the last element is checked apart.
  EXPECT_EQ(std::vector(sorted.begin(), sorted.end() - 1), (std::vector<double>{1, 2, 3}));
  EXPECT_TRUE(std::isnan(sorted.back()));
}

TEST(Sorting, OrderKeepsTiesInPlaceAndIsEmptyForNoValues) {
  // Gives the position in the input of each sorted value.
  EXPECT_EQ(dporder(std::vector<double>{5, 3, 3, 1}), (Positions{3, 1, 2, 0}));
  EXPECT_EQ(dporder({}), Positions{});
}

TEST(Sorting, RanksUpToItsLimit) {
  const auto [y, iord] = dsvrgp(std::vector<double>{30, 10, 20});
  EXPECT_EQ(y, (std::vector<double>{10, 20, 30}));
  // The inverse view, the sorted place of each input: 30 goes to place 2. An order like that of
  // `dporder` would be 1, 2, 0.
  EXPECT_EQ(iord, (Positions{2, 0, 1}));
  EXPECT_EQ(dsvrgp(std::vector<double>(9999)).y.size(), 9999U);
  EXPECT_EQ(test::fatal_stop_lines([] { return dsvrgp(std::vector<double>(10000)); }),
            test::Lines{" ARRAY DIMENSION TOO SMALL IN DSVRGP"});
}

}  // namespace
}  // namespace vantorix::numerics
