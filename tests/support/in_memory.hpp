// Stations whose files are texts in memory.
#pragma once

#include <sstream>
#include <string>

#include "driver/station.hpp"

namespace vantorix::test {

/// An input file with these contents.
inline driver::InputFile in_memory(const std::string& name, const std::string& text) {
  return {name, std::make_unique<std::istringstream>(text)};
}

/// The settings of "site.spc", after a station whose data file was "site.dat".
inline driver::Settings settings_of(const std::string& specification) {
  return driver::read_settings(in_memory("site.spc", specification), "site.dat", [] {});
}

/// The station of these two files.
inline driver::Station station_of(const std::string& specification, const std::string& data) {
  driver::Settings settings = settings_of(specification);
  runtime::StringWriter warnings;
  return driver::analyse_station("site.spc", std::move(settings),
                                 driver::read_peaks(in_memory("site.dat", data)), warnings);
}

/// The station of a fuzz case: the bytes before the first '@' are the specification file and those after it
/// the data file; without one, they serve as both.
inline driver::Station station_of_case(const std::string& bytes) {
  const std::size_t mark = bytes.find('@');
  return station_of(bytes.substr(0, mark), bytes.substr(mark + 1));
}

}  // namespace vantorix::test
