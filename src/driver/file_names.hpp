// Finding the specification file and naming the output files, with the prompts for when that fails.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/file_writer.hpp"

namespace vantorix::driver {

/// The last four characters of `fname` before its trailing blanks, padded to four.
[[nodiscard]] std::string filext(std::string_view fname);

/// `text` as a file name: cut to 80 characters, without trailing blanks.
[[nodiscard]] std::string as_file_name(std::string_view text);

/// `name` padded to the 80 columns in which messages and reports show it.
[[nodiscard]] std::string shown(std::string_view name);

/// Whether anything of that name exists.
[[nodiscard]] bool exists(const std::string& name);

/// `specfile` if it exists; otherwise asks on the console until an existing file is named.
[[nodiscard]] std::string find_specification(std::string specfile);

/// Creates an output file beside `infile`, never over an existing one: for site.spc and ".out" the first
/// free name of site.out and site1.out to site9.out, or else one typed on the console.
/// The base ends at the first dot or blank after the directory. An empty base or a name of more than
/// 80 characters is a run error.
[[nodiscard]] std::unique_ptr<runtime::FileWriter> makefn_out(std::string_view infile,
                                                              std::string_view extension);

}  // namespace vantorix::driver
