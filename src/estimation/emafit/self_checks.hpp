// Two checks that print their findings on the console, for a person to read. The program runs neither.
#pragma once

namespace vantorix::estimation {

/// Holds `qp3` against `pp3`, and `mp3` against integrals of `dp3`, over tables of skews and probabilities.
void testroutines();

/// Works an example of Bulletin 17B's confidence limits, by `b17ci` and again by `b17cip`.
void testsub001();

}  // namespace vantorix::estimation
