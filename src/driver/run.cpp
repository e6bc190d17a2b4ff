#include "driver/run.hpp"

#include "driver/file_names.hpp"
#include "driver/report/csv.hpp"
#include "driver/report/report.hpp"
#include "driver/station.hpp"
#include "runtime/console.hpp"

namespace vantorix::driver {
namespace {

using runtime::console;
using runtime::fatal_stop;

/// The most stations of a command file.
constexpr int nspcmax = 999;

/// The files that one pass writes.
struct OutputFiles {
  std::unique_ptr<runtime::FileWriter> report;
  std::unique_ptr<runtime::FileWriter> csv;  ///< Null unless the station asks for one.

  void close() const {
    report->close();
    if (csv) csv->close();
  }
};

/// Returns the name of the station's data file.
std::string write_station(InputFile specification, const std::string& data_filename, OutputFiles& files,
                          const Clock& clock) {
  const std::string specfile = specification.name();
  Settings settings = read_settings(std::move(specification), data_filename,
                                    [&] { files.csv = makefn_out(specfile, ".csv"); });
  if (!exists(settings.data_filename)) {
    fatal_stop("Data file does not exist: ", shown(settings.data_filename));
  }
  const std::vector<Peak> peaks = read_peaks(InputFile(settings.data_filename));

  const Station station = analyse_station(specfile, std::move(settings), peaks, *files.report);
  write_report(*files.report, station, clock);
  if (files.csv) write_csv(*files.csv, station);
  return station.settings.data_filename;
}

/// One pass. The name of the data file is all that a station hands on to the next.
void process(const std::string& name, std::string& data_filename, const Clock& clock) {
  console().write("(1x,'Input File: ',a80)", shown(name));
  const std::string specfile = find_specification(name);
  InputFile specification(specfile);
  OutputFiles files{.report = makefn_out(specfile, ".out"), .csv = nullptr};
  try {
    data_filename = write_station(std::move(specification), data_filename, files, clock);
  } catch (const runtime::FatalStop&) {
    // A fatal stop promises that the files keep what was written, so a failure to write them outranks it.
    files.close();
    throw;
  }
  files.close();
  console().write_free("Finished Processing: ", shown(specfile));
  console().write_free("Normal Termination");
  console().write_free();
  console().flush();
}

}  // namespace

void vantorix(std::string_view argument, const Clock& clock) {
  write_console_banner(console());
  // If standard output is closed, this must fail before a file of ours is opened in its place.
  console().flush();

  const std::string name = as_file_name(argument);
  std::string data_filename;
  int nspc = 1;
  if (filext(name) == ".cmd") {
    if (!exists(name)) fatal_stop("File does not exist: ", shown(name));
    InputFile cmdfile(name);
    while (const std::optional<InputLine> line = cmdfile.next(nspcmax)) {
      process(line->text, data_filename, clock);
    }
    nspc = cmdfile.lines_read();
  } else {
    process(name, data_filename, clock);
  }
  console().write_free();
  console().write("('Processed ',i3,' specification files',/)", nspc);
}

}  // namespace vantorix::driver
