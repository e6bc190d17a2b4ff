#include "runtime/file_writer.hpp"

#include <cerrno>
#include <utility>

namespace vantorix::runtime {

FileWriter::~FileWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

std::unique_ptr<FileWriter> FileWriter::create(const std::string& name) {
  std::FILE* const file = std::fopen(name.c_str(), "wbx");
  if (file != nullptr) return std::make_unique<FileWriter>(file, name);
  if (errno == EEXIST) return nullptr;
  const std::string reason = system_reason();
  throw RunError("cannot create " + name + ": " + reason);
}

void FileWriter::flush() {
  if (std::fflush(file_) != 0) fail();
}

void FileWriter::close() {
  if (std::fclose(std::exchange(file_, nullptr)) != 0) fail();
}

void FileWriter::put(std::string_view lines) {
  if (std::fwrite(lines.data(), 1, lines.size(), file_) != lines.size()) fail();
}

void FileWriter::fail(SourceLocation where) const {
  const std::string reason = system_reason();
  throw RunError("cannot write " + name_ + ": " + reason, where);
}

}  // namespace vantorix::runtime
