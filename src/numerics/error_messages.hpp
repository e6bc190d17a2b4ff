// The package through which the numerical routines report. It counts each distinct message over the whole
// run, silences a warning after its tenth time, and ends the run with a summary on an error.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vantorix::numerics {

/// How grave a report is. The summary shows the number.
enum class ErrorLevel {
  warning_once = -1,  ///< Printed the first time only.
  warning = 0,        ///< Printed the first `maxmes` times.
  recoverable = 1,    ///< Ends the run while the control flag is 2 or -2, as it is in the program.
  fatal = 2,          ///< Ends the run.
};

/// Reports `messg` under the error number `nerr`. An empty text, the number 0 or a level that does not
/// exist is itself a fatal error.
void xerror(std::string_view messg, int nerr, ErrorLevel level);

/// `xerror`, with the first two of the integers and the first two of the reals printed under the message.
void xerrwv(std::string_view messg, int nerr, ErrorLevel level, std::span<const int> integers,
            std::span<const float> reals);

/// Records a report and returns how often it has now been made. Reports are the same when their first 20
/// characters, number and level are. The table holds ten; one that finds no room always counts as the first.
int xersav(std::string_view messg, int nerr, ErrorLevel level);

/// What becomes of the table of messages once its summary is printed.
enum class AfterSummary { keep, clear };

/// Prints the summary of the table of messages, or nothing when it is empty.
void xersav(AfterSummary after);

/// Returns slot `iwhich` of the control record, and then stores `ivalue` there if `iset`. 1: the last error
/// number. 2: the control flag `lkntrl`. 3 and 6 to 9: the message units. 4: `maxmes`. 5: the number of
/// units. Any other slot is a run error.
int j4save(int iwhich, int ivalue = 0, bool iset = false);

/// The file handles that messages go to; 0 stands for the console. More than five are a run error.
[[nodiscard]] std::vector<int> xgetua();

/// Prints `messg` on every message unit in lines of 72 characters. A unit other than the console is a run
/// error, as no other is open.
void xerprt(std::string_view messg);

/// Makes a fatal stop and prints nothing.
[[noreturn]] void xerabt();

/// Hook that sees each report before the decision to print, and may change the control flag for it.
/// It does nothing.
void xerctl(std::string_view messg1, int nerr, ErrorLevel level, int& kontrl);

/// Hook that follows each printed message. It does nothing.
void fdump();

/// Empties the table of messages and restores the control record, as at the start of a run.
void reset_error_messages();

}  // namespace vantorix::numerics
