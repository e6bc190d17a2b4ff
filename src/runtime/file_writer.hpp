// Text written to a file or to standard output, with every failure noticed.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "runtime/text_writer.hpp"

namespace vantorix::runtime {

/// Writes to an open stream. Destroying it closes the stream and keeps what was written.
class FileWriter final : public TextWriter {
 public:
  /// Takes over `file`. `name` is what a failure calls it.
  FileWriter(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {}
  ~FileWriter() override;

  /// A new, empty file, or null when the name is taken. The test and the creation are one step, so
  /// of several processes exactly one gets the name. Any other failure is a run error.
  [[nodiscard]] static std::unique_ptr<FileWriter> create(const std::string& name);

  void flush() override;

  /// Ends the file; only when this returns is it known to be written. Nothing may be written afterwards.
  void close();

 private:
  void put(std::string_view lines) override;

  std::FILE* file_;
  std::string name_;
};

}  // namespace vantorix::runtime
