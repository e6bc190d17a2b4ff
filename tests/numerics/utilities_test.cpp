/*
 * Checks strided vector operations, extremes, left adjustment of text and day counts, including
 * the arguments on which they end the run.
 */
#include "numerics/calendar.hpp"
#include "numerics/checks.hpp"
#include "numerics/left_adjustment.hpp"
#include "numerics/vector_operations.hpp"

namespace vantorix::numerics {
namespace {

using Doubles = std::vector<double>;

TEST(VectorOperations, FillsStepThroughTheVector) {
  Doubles doubles(4);
  std::vector<int> integers(2);
  std::vector<float> singles(3);
  dset(7, doubles, 2);
  iset(7, integers);
  // The stride of 5 passes the end after the first element, so only that one is set.
  rset(7, singles, 5);
  EXPECT_EQ(doubles, (Doubles{7, 0, 7, 0}));
  EXPECT_EQ(integers, (std::vector{7, 7}));
  EXPECT_EQ(singles, (std::vector<float>{7, 0, 0}));
  EXPECT_THROW(dset(7, doubles, 0), runtime::RunError);
}

TEST(VectorOperations, ANegativeStrideWalksBackward) {
  const Doubles x{1, 2, 3};
  Doubles y(3);
  dcopy(3, x, -1, y, 1);
  EXPECT_EQ(y, (Doubles{3, 2, 1}));
  // A negative stride starts at the far end: y[2] becomes 1 + 10 * 1 = 11 and y[0] becomes 3 + 10
  // * 2 = 23. The copy of 0 elements then changes nothing.
  daxpy(2, 10, x, 1, y, -2);
  dcopy(0, x, 1, y, 1);
  EXPECT_EQ(y, (Doubles{23, 2, 11}));
  // Three elements at a stride of 2 span five places, and `x` has three.
  EXPECT_THROW(dcopy(3, x, 2, y, 1), runtime::RunError);
}

TEST(VectorOperations, ExtremesPassOverNanAndNeedAnElement) {
  EXPECT_EQ(vmin(Doubles{3, NAN, 1, 2}), 1);
  EXPECT_EQ(vmax(Doubles{NAN, 2, 1}), 2);
  EXPECT_EQ(ivmin(std::array{2, -1, 5}), -1);
  EXPECT_EQ(ivmax(std::array{2, 5, -1}), 5);
  EXPECT_EQ(test::fatal_stop_lines([] { return ivmax({}); }), Lines{" ERROR IN IVMAX(N,X)           0"});
}

TEST(LeftAdjustment, KeepsTheLengthAndTheInnerBlanks) {
  for (auto [text, adjusted] : {std::pair<std::string, std::string>{"  ab c  ", "ab c    "}, {"  ", "  "}}) {
    adjustlt(text);
    EXPECT_EQ(text, adjusted);
  }
}

TEST(Calendar, CountsLeapDaysByTheGregorianRule) {
  EXPECT_EQ(ndays0(1, 1, 1900), 693961);
  // Days count from 0 on 1 January 1900, and the arguments are day, month, year. 31 + 28 = 59
  // shows that 1900 is no leap year, while 36584 - 36524 = 60 shows that 2000 is one.
  EXPECT_EQ(ndays(1, 3, 1900), 59);
  EXPECT_EQ(ndays(1, 1, 2000), 36524);
  EXPECT_EQ(ndays(1, 3, 2000), 36584);
  // The five years have 1826 days with the leap day of 1904, and the last of them has number 1825.
  EXPECT_EQ(ndays(31, 12, 1904), 5 * 365);
  EXPECT_EQ(test::fatal_stop_lines([] { return ndays(1, 1, 1582); }),
            Lines{"  NDAYS FAILS FOR YEARS PRIOR TO 1583"});
  EXPECT_THROW((void)ndays(1, 13, 2000), runtime::RunError);
}

}  // namespace
}  // namespace vantorix::numerics
