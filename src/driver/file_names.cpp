/*
 * Settles the names of the input and output files, turning to the user when a name does not serve.
 * `find_specification` asks until the named file exists. `makefn_out` derives a name from the
 * input's, tries numbered variants, and only then asks. Typed names pass through `as_file_name`,
 * which cuts them to `columns` characters and trims them.
 */
#include "driver/file_names.hpp"

#include <algorithm>
#include <filesystem>

#include "driver/free_format.hpp"
#include "driver/input_file.hpp"
#include "runtime/console.hpp"

namespace vantorix::driver {
namespace {

using runtime::console;
using runtime::FileWriter;
using runtime::RunError;

/// The name that the user types; a null value keeps `name`.
std::string ask_for_name(std::string_view prompt, std::string name) {
  console().write_free(prompt);
  while (true) {
    const std::string line = runtime::await_line();
    const Found found = read_value(line, name);
    if (found == Found::unreadable) {
      throw RunError("standard input, \"" + line + "\": cannot read a file name");
    }
    // A line without any value is skipped, and the next is read without repeating the prompt.
    if (found != Found::nothing) return as_file_name(name);
  }
}

}  // namespace

std::string filext(std::string_view fname) {
  const std::string_view name = runtime::trimmed(fname);
  // Takes the last four characters, whatever they are: "data.spc" gives ".spc", and "ab" is padded
  // with two blanks.
  return runtime::padded(name.substr(name.size() - std::min<std::size_t>(name.size(), 4)), 4);
}

std::string as_file_name(std::string_view text) {
  return std::string(runtime::trimmed(text.substr(0, columns)));
}

std::string shown(std::string_view name) { return runtime::padded(name, columns); }

bool exists(const std::string& name) {
  // The system would take a null character for the end of the name, and find another file.
  std::error_code ignored;
  // A failed query counts as a file that does not exist, instead of throwing.
  return name.find('\0') == std::string::npos && std::filesystem::exists(name, ignored);
}

std::string find_specification(std::string specfile) {
  constexpr std::string_view prompt = "Enter SPECIFICATION filename (a80)";
  if (specfile.empty()) specfile = ask_for_name(prompt, specfile);
  while (!exists(specfile)) {
    console().write_free("File does not exist: ", shown(specfile));
    // The current name is passed along, so a null value tries the same file again.
    specfile = ask_for_name(prompt, specfile);
  }
  return specfile;
}

std::unique_ptr<FileWriter> makefn_out(std::string_view infile, std::string_view extension) {
  // Without a directory `find_last_of` gives `npos`, and adding 1 wraps to 0. Starting there keeps
  // dots in directories out of the search: "runs.d/case1.spc" gives the base "runs.d/case1".
  const std::size_t after_directory = infile.find_last_of("/\\") + 1;
  const std::string base(infile.substr(0, infile.find_first_of(". ", after_directory)));
  if (base.empty()) {
    throw RunError("cannot name an output file after \"" + std::string(infile) +
                   "\": it begins with a dot or a blank");
  }
  std::string outfile;
  // With the base "case1" and the extension ".out" this tries case1.out, case11.out and so on to
  // case19.out.
  for (const char* digit : {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
    outfile = (base + digit).append(extension);
    if (outfile.size() > columns) throw RunError("the output name " + outfile + " exceeds 80 characters");
    if (auto file = FileWriter::create(outfile)) return file;
  }
  // `outfile` still holds the last name tried, which the message shows. A typed name is used as it
  // stands, without the extension.
  while (true) {
    console().write_free("File already exists:  ", shown(outfile));
    console().write_free("Need valid name for output file");
    outfile = ask_for_name("Enter OUTPUT filename (a80)", outfile);
    if (auto file = FileWriter::create(outfile)) return file;
  }
}

}  // namespace vantorix::driver
