// The console: standard output for every message, standard input for the answers to prompts.
#pragma once

#include <string>

#include "runtime/failure.hpp"
#include "runtime/line_reader.hpp"
#include "runtime/text_writer.hpp"

namespace vantorix::runtime {

/// Where messages go.
[[nodiscard]] TextWriter& console();

/// Shows what has been written so far and waits for a line. The end of input is a run error.
std::string await_line();

/// Writes the items as a free-format line on the console and makes a fatal stop.
template <class... Items>
[[noreturn]] void fatal_stop(const Items&... items) {
  console().write_free(items...);
  throw FatalStop{};
}

/// The two directions of a console.
struct ConsoleStreams {
  TextWriter* output;
  LineReader* input;
};

/// Puts other streams in the console's place for as long as it lives.
class ConsoleRedirection {
 public:
  ConsoleRedirection(TextWriter& output, LineReader& input);
  ConsoleRedirection(const ConsoleRedirection&) = delete;
  ConsoleRedirection& operator=(const ConsoleRedirection&) = delete;
  ~ConsoleRedirection();

 private:
  ConsoleStreams previous_;
};

}  // namespace vantorix::runtime
