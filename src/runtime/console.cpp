#include "runtime/console.hpp"

#include <cstdio>
#include <iostream>
#include <utility>

#include "runtime/file_writer.hpp"

namespace vantorix::runtime {
namespace {

ConsoleStreams& streams() {
  // Never destroyed: standard output stays open for whatever writes to it while the process ends.
  static auto* standard_output = new FileWriter(stdout, "standard output");
  static LineReader standard_input(std::cin, "standard input");
  static ConsoleStreams current{standard_output, &standard_input};
  return current;
}

}  // namespace

TextWriter& console() { return *streams().output; }

std::string await_line() {
  console().flush();
  return streams().input->require_next();
}

ConsoleRedirection::ConsoleRedirection(TextWriter& output, LineReader& input)
    : previous_(std::exchange(streams(), {&output, &input})) {}

ConsoleRedirection::~ConsoleRedirection() { streams() = previous_; }

}  // namespace vantorix::runtime
