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

}  // namespace vantorix::test
