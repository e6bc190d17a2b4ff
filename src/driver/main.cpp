#include <csignal>
#include <cstdio>
#include <exception>

#include "driver/run.hpp"
#include "runtime/console.hpp"

namespace {

enum ExitStatus { reached_its_end = 0, fatal_stop = 1, run_error = 2 };

/// Makes a closed pipe or a file-size limit fail the write, where it would otherwise kill the process.
void ignore_write_signals() {
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

ExitStatus run(const char* argument) {
  ExitStatus status = reached_its_end;
  try {
    vantorix::driver::vantorix(argument, vantorix::driver::local_time);
  } catch (const vantorix::runtime::FatalStop&) {
    status = fatal_stop;
  }
  vantorix::runtime::console().flush();
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  ignore_write_signals();
  try {
    return run(argc > 1 ? argv[1] : "");
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "vantorix: %s\r\n", error.what());
    return run_error;
  }
}
