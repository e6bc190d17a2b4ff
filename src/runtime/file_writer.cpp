/*
 * Wraps a C stream, turning failures to create, write, flush or close it into run errors.
 */
#include "runtime/file_writer.hpp"

#include <cerrno>
#include <utility>

namespace vantorix::runtime {

FileWriter::~FileWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

std::unique_ptr<FileWriter> FileWriter::create(const std::string& name) {
  // The `x` makes `fopen` fail with EEXIST when the file exists, instead of emptying it.
  std::FILE* const file = std::fopen(name.c_str(), "wbx");
  if (file != nullptr) return std::make_unique<FileWriter>(file, name);
  if (errno == EEXIST) return nullptr;
  throw file_error("create", name);
}

void FileWriter::flush() {
  if (std::fflush(file_) != 0) throw file_error("write", name_);
}

void FileWriter::close() {
  // The member is cleared first, so the destructor cannot close the stream again, even after a
  // failure.
  if (std::fclose(std::exchange(file_, nullptr)) != 0) throw file_error("write", name_);
}

void FileWriter::put(std::string_view lines) {
  if (std::fwrite(lines.data(), 1, lines.size(), file_) != lines.size()) throw file_error("write", name_);
}

}  // namespace vantorix::runtime
