// Seeing what the code under test writes on the console.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/console.hpp"

namespace vantorix::test {

using Lines = std::vector<std::string>;

/// The lines of `text`, each ended by CR LF. What follows the last end is marked, so that no test overlooks
/// it.
inline Lines split_lines(std::string_view text) {
  Lines lines;
  for (auto end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n")) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  if (!text.empty()) lines.push_back(std::string(text) + "<no line end>");
  return lines;
}

/// Whether `part` occurs in `text`.
inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// Collects what is written on the console while it lives, and answers prompts from `typed`.
class ConsoleCapture {
 public:
  explicit ConsoleCapture(const std::string& typed = "") : typed_(typed) {}

  [[nodiscard]] const std::string& text() const { return output_.text(); }
  [[nodiscard]] Lines lines() const { return split_lines(text()); }

 private:
  std::istringstream typed_;
  runtime::LineReader input_{typed_, "standard input"};
  runtime::StringWriter output_;
  runtime::ConsoleRedirection redirection_{output_, input_};
};

/// The console lines of `action`.
inline Lines printed_by(auto action) {
  const ConsoleCapture console;
  action();
  return console.lines();
}

/// The console lines of `action`, which must make a fatal stop.
template <class Action>
Lines fatal_stop_lines(Action action) {
  const ConsoleCapture console;
  try {
    action();
  } catch (const runtime::FatalStop&) {
    return console.lines();
  }
  return {"<no fatal stop>"};
}

/// The message of the run error that `action` must end with.
template <class Action>
std::string run_error_message(Action action) {
  const ConsoleCapture console;
  try {
    action();
  } catch (const runtime::RunError& error) {
    return error.what();
  }
  return "<no run error>";
}

}  // namespace vantorix::test
