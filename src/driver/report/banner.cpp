/*
 * Writes the opening banners of console and report. Both share one title block and differ in the
 * column of the version line; the report adds a date, taken from a clock that the caller supplies.
 */
#include "driver/report/banner.hpp"

#include <array>

namespace vantorix::driver {
namespace {

constexpr float version = 0.971f;

void write_title(runtime::TextWriter& out, const runtime::Format& version_line) {
  out.write("(///,80('*'),//)");
  out.write("(t40,a12)", "EMA ANALYSIS");
  out.write(version_line, "Computed by Vantorix", version);
  out.write("(t39,a14)", "Flood Analysis");
  out.write("(t39,a15)", "Log-Pearson III");
  out.write("(t39,a14)", "With 95% Bands");
}

}  // namespace

std::optional<std::tm> local_time() {
  const std::time_t now = std::time(nullptr);
  // `localtime` returns a pointer to shared storage that a later call may overwrite, so the caller
  // gets a copy.
  const std::tm* const local = now == -1 ? nullptr : std::localtime(&now);
  if (local == nullptr) return std::nullopt;
  return *local;
}

void get_date_time(runtime::TextWriter& out, const Clock& clock) {
  std::array<char, 31> text{};
  const std::optional<std::tm> now = clock();
  // `strftime` gives 0 when the text does not fit into 30 characters and its terminator; the date
  // is then blank, as when the clock fails.
  const std::size_t length = now ? std::strftime(text.data(), text.size(), "%a %b %e %H:%M:%S %Y", &*now) : 0;
  out.write("(t35,a30)", runtime::padded({text.data(), length}, 30));
}

void write_console_banner(runtime::TextWriter& out) {
  write_title(out, "(t34,a20,f6.3)");
  out.write("(///,80('*'),//)");
}

void write_report_banner(runtime::TextWriter& out, const Clock& clock) {
  write_title(out, "(t33,a20,f6.3)");
  get_date_time(out, clock);
  out.write("(/,80('*'),//)");
}

}  // namespace vantorix::driver
