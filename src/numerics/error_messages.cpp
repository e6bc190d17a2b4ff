/*
 * Counts and prints reports, and stops the run for the grave ones. `xerror` forwards to `xerrwv`,
 * which validates the report, records it through `xersav`, lets `xerctl` alter a local copy of the
 * control flag, prints if `is_printed` allows it, and then returns or throws through `xerabt`.
 * They share one `ErrorState`, whose control record is reached through `j4save`. As the stop is an
 * exception, that state outlives it until `reset_error_messages` is called.
 */
#include "numerics/error_messages.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "numerics/machine_constants.hpp"
#include "runtime/console.hpp"

namespace vantorix::numerics {
namespace {

constexpr int last_error_slot = 1;
constexpr int control_flag_slot = 2;
constexpr int first_unit_slot = 3;
constexpr int print_limit_slot = 4;
constexpr int unit_count_slot = 5;

constexpr std::size_t key_length = 20;
constexpr std::size_t table_size = 10;

struct TableEntry {
  std::string mestab;
  int nertab;
  ErrorLevel levtab;
  int kount;
};

struct ErrorState {
  std::array<int, 9> iparam{0, 2, 0, 10, 1, 0, 0, 0, 0};
  std::vector<TableEntry> table{};
  int kountx = 0;  ///< Reports that found no room in the table.
};

ErrorState& state() {
  static ErrorState the_state;
  return the_state;
}

template <class... Items>
void write_on_units(const runtime::Format& format, const Items&... items) {
  for (const int unit : xgetua()) {
    if (unit != 0 && unit != i1mach(4)) {
      throw runtime::RunError("message unit " + std::to_string(unit) + " is not open");
    }
    runtime::console().write(format, items...);
  }
}

// Runs before anything is recorded, so a malformed report neither enters the table nor replaces
// the last error number.
[[noreturn]] void reject_report(int lkntrl) {
  if (lkntrl > 0) xerprt("FATAL ERROR IN...");
  xerprt("XERROR -- INVALID INPUT");
  if (lkntrl > 0) {
    fdump();
    xerprt("JOB ABORT DUE TO FATAL ERROR.");
    xersav(AfterSummary::clear);
  }
  xerabt();
}

bool is_printed(ErrorLevel level, int kount, int lkntrl, int maxmes) {
  // The first occurrence is printed even with `maxmes` at 0 or the control flag at 0, so the stop
  // that follows is explained.
  if (level == ErrorLevel::fatal) return kount <= std::max(1, maxmes);
  if (lkntrl == 0) return false;
  if (level == ErrorLevel::warning_once) return kount <= std::min(1, maxmes);
  // With the flag at 2 or -2 a recoverable error ends the run, so its message appears however
  // often it was counted before.
  return kount <= maxmes || (level == ErrorLevel::recoverable && std::abs(lkntrl) == 2);
}

std::string_view header(ErrorLevel level) {
  switch (level) {
    case ErrorLevel::warning_once: return "WARNING MESSAGE...THIS MESSAGE WILL ONLY BE PRINTED ONCE.";
    case ErrorLevel::warning: return "WARNING IN...";
    case ErrorLevel::recoverable: return "RECOVERABLE ERROR IN...";
    default: return "FATAL ERROR IN...";
  }
}

template <class Value>
void print_values(const runtime::Format& format, std::span<const Value> values) {
  for (std::size_t k = 0; k < values.size() && k < 2; ++k) write_on_units(format, k + 1, values[k]);
}

}  // namespace

void xerror(std::string_view messg, int nerr, ErrorLevel level) { xerrwv(messg, nerr, level, {}, {}); }

void xerrwv(std::string_view messg, int nerr, ErrorLevel level, std::span<const int> integers,
            std::span<const float> reals) {
  int lkntrl = j4save(control_flag_slot);
  const int maxmes = j4save(print_limit_slot);
  if (messg.empty() || nerr == 0 || level < ErrorLevel::warning_once || level > ErrorLevel::fatal) {
    reject_report(lkntrl);
  }
  j4save(last_error_slot, nerr, true);
  const int kount = xersav(messg, nerr, level);
  xerctl(messg.substr(0, key_length), nerr, level, lkntrl);
  // The hook may have left any number in the flag. From here on a magnitude of 2 makes recoverable
  // errors end the run, and a positive sign asks for the header, error number and summary.
  lkntrl = std::clamp(lkntrl, -2, 2);
  const bool in_full = lkntrl > 0;

  if (is_printed(level, kount, lkntrl, maxmes)) {
    if (in_full) {
      xerprt(" ");
      xerprt(header(level));
    }
    xerprt(messg);
    print_values("(11X,'IN ABOVE MESSAGE, I',I1,'=',I10)", integers);
    print_values("(11X,'IN ABOVE MESSAGE, R',I1,'=',E18.8)", reals);
    if (in_full) {
      write_on_units("(' ERROR NUMBER =',I10)", nerr);
      fdump();
    }
  }

  const bool fatal = level == ErrorLevel::fatal;
  if (!fatal && (level != ErrorLevel::recoverable || std::abs(lkntrl) != 2)) return;
  // An error past its print limit still stops the run, but without the closing line and the
  // summary.
  if (in_full && kount <= std::max(1, maxmes)) {
    xerprt(fatal ? "JOB ABORT DUE TO FATAL ERROR." : "JOB ABORT DUE TO UNRECOVERED ERROR.");
    xersav(AfterSummary::keep);
  }
  xerabt();
}

int xersav(std::string_view messg, int nerr, ErrorLevel level) {
  const std::string key = runtime::padded(messg, key_length);
  std::vector<TableEntry>& table = state().table;
  for (TableEntry& entry : table) {
    if (entry.mestab == key && entry.nertab == nerr && entry.levtab == level) return ++entry.kount;
  }
  if (table.size() < table_size) {
    table.push_back({key, nerr, level, 1});
  } else {
    // No entry is made, so the same report lands here again next time and once more counts as 1. A
    // warning without a place therefore never reaches its print limit unless `maxmes` is below 1.
    ++state().kountx;
  }
  return 1;
}

void xersav(AfterSummary after) {
  ErrorState& errors = state();
  if (errors.table.empty()) return;
  write_on_units("('0          ERROR MESSAGE SUMMARY')");
  write_on_units("(' MESSAGE START             NERR     LEVEL     COUNT')");
  for (const TableEntry& entry : errors.table) {
    write_on_units("(1X,A20,3I10)", entry.mestab, entry.nertab, static_cast<int>(entry.levtab), entry.kount);
  }
  if (errors.kountx != 0) write_on_units("('0OTHER ERRORS NOT INDIVIDUALLY TABULATED=',I10)", errors.kountx);
  write_on_units("(1X)");
  // The counts and the overflow total start again from nothing, while the control record is
  // carried over, so units and limits stay as they were set.
  if (after == AfterSummary::clear) errors = {.iparam = errors.iparam};
}

int j4save(int iwhich, int ivalue, bool iset) {
  runtime::check_bounds("iparam", iwhich, 1, std::ssize(state().iparam));
  int& slot = state().iparam[iwhich - 1];
  const int previous = slot;
  if (iset) slot = ivalue;
  return previous;
}

std::vector<int> xgetua() {
  const int n = j4save(unit_count_slot);
  runtime::check_bounds("iunita", n, 0, 5);
  std::vector<int> iunita(n);
  // Slots 4 and 5 hold the print limit and the unit count, so the units lie around them: three
  // units are read from slots 3, 6 and 7, and five end at slot 9, the last one.
  for (int i = 0; i < n; ++i) iunita[i] = j4save(i == 0 ? first_unit_slot : unit_count_slot + i);
  return iunita;
}

void xerprt(std::string_view messg) {
  constexpr std::size_t line_length = 72;
  // A text of 160 characters goes out as 72, 72 and 16. An empty one prints nothing, which is why
  // `xerrwv` passes a single space to get a blank line.
  for (std::size_t start = 0; start < messg.size(); start += line_length) {
    write_on_units("(1X,A)", messg.substr(start, line_length));
  }
}

void xerabt() { throw runtime::FatalStop{}; }

void xerctl(std::string_view /*messg1*/, int /*nerr*/, ErrorLevel /*level*/, int& /*kontrl*/) {}

void fdump() {}

void reset_error_messages() { state() = {}; }

}  // namespace vantorix::numerics
