/*
 * Runs the built program through a shell in a scratch folder and checks its exit status, its
 * console and error streams and the files it leaves. The fixture writes the input files, runs a
 * command and then reloads both streams, so a test has to look at them before its next run. Files
 * stay in the folder between the runs of one test, which matters because an existing report makes
 * the next run choose another name. The last test calls the driver inside the test process
 * instead, since it has to reach the driver's open files.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "driver/run.hpp"
#include "program/files.hpp"
#include "support/console_capture.hpp"

namespace vantorix {
namespace {

namespace fs = std::filesystem;
using test::contains;

const std::string period = "BEGYEAR 2001\nENDYEAR 2004\nTHRESHOLD 2001 2004 0 1e20\nLOMETHOD NONE\n";
const std::string specification = "I site.dat\n" + period + "CSV YES\n";
const std::string peaks = "Q 2001 120\nQ 2002 340\nQ 2003 150\nQ 2004 210\n";

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

/// A report without its date line, the only one with a time in it.
test::Lines undated(const std::string& report) {
  // The date line is known by its shape alone: 64 characters with colons at indexes 47 and 50, as
  // a time hh:mm:ss starting at index 45 would have them.
  test::Lines lines = test::split_lines(report);
  std::erase_if(
      lines, [](const std::string& line) { return line.size() == 64 && line[47] == ':' && line[50] == ':'; });
  return lines;
}

/// A scratch folder that holds site.spc and site.dat.
class WholeRun : public testing::Test {
 protected:
  WholeRun() {
    std::string name = fs::temp_directory_path() / "vantorix-XXXXXX";
    // mkdtemp fills in the six X in place, so the name must be a writable string. Each test gets a
    // new folder and cannot meet files of another.
    folder = mkdtemp(name.data());
    put("site.spc", specification);
    put("site.dat", peaks);
  }
  ~WholeRun() override { fs::remove_all(folder); }

  void put(const std::string& name, const std::string& text) const {
    fs::create_directories((folder / name).parent_path());
    // Binary mode keeps the line ends as given. The temporary stream closes the file at the end of
    // this statement, so it is complete before a command reads it.
    std::ofstream(folder / name, std::ios::binary) << text;
  }

  [[nodiscard]] std::string file(const std::string& name) const { return test::contents(folder / name); }
  [[nodiscard]] bool has(const std::string& name) const { return fs::exists(folder / name); }

  /// The exit status of a shell command in the folder, in which `vantorix` is the program.
  int run(const std::string& command, const std::string& typed = "") {
    put("typed", typed);
    // The shell function hands on "$@", so names with blanks stay whole. The redirections belong
    // to the braces and are opened after the cd, so they lie in the scratch folder and gather the
    // output of every program in the command that does not redirect its own.
    const std::string script = "vantorix() { '" PROGRAM "' \"$@\"; }; cd '" + folder.string() + "' && { " +
                               command + "; } <typed >console 2>errors";
    const int result = std::system(script.c_str());
    console = file("console");
    errors = file("errors");
    // A shell that was ended by a signal gives -1, which no test expects as a status.
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  }

  fs::path folder;
  std::string console;
  std::string errors;
};

// The console and the CSV files must match the stored ones byte for byte; the reports match once
// the date line is taken from both sides.
TEST_F(WholeRun, WritesEveryKindOfLineAsStored) {
  fs::copy(test::stations, folder);
  put("all.cmd", "made1x116.spc\nmade1x90.spc\nmade1x102.spc\nmade1x39.spc\n");
  ASSERT_EQ(run("vantorix all.cmd"), 0);
  const fs::path expected = test::project_root / "tests/program/expected";
  EXPECT_EQ(console, test::contents(expected / "console.txt"));
  EXPECT_EQ(errors, "");
  for (const std::string name : {"made1x116", "made1x90", "made1x102", "made1x39"}) {
    EXPECT_EQ(undated(file(name + ".out")), undated(test::contents(expected / (name + ".out"))));
    EXPECT_EQ(file(name + ".csv"), test::contents(expected / (name + ".csv")));
  }
}

TEST_F(WholeRun, LineEndsDoNotMatter) {
  ASSERT_EQ(run("vantorix site.spc && mv site.out first.out"), 0);
  // The first command turns each LF into CR LF, the second into a lone CR.
  for (const std::string convert : {"sed 's/$/\\r/'", "tr '\\n' '\\r'"}) {
    put("lf.spc", specification);
    put("lf.dat", peaks);
    // The specification, data and command files are all converted. The old report is removed
    // first, or the new one would go to site1.out and the comparison would read a stale file.
    ASSERT_EQ(run(convert + " <lf.spc >site.spc; " + convert + " <lf.dat >site.dat; echo site.spc | " +
                  convert + " >all.cmd; rm -f site.out; vantorix all.cmd"),
              0);
    EXPECT_EQ(undated(file("site.out")), undated(file("first.out")));
  }
}

TEST_F(WholeRun, OutputIsNamedAfterTheFileNotItsFolder) {
  // Only dots in the last part of the path count, and the name is cut at the first of them:
  // "a.b.c" gives "a", while the dot in "old.runs" is kept.
  const std::pair<std::string, std::string> cases[] = {{"./site.spc", "site"},
                                                       {"old.runs/site.spc", "old.runs/site"},
                                                       {"my runs/a.b.c", "my runs/a"},
                                                       {"bare", "bare"}};
  put("data/site.txt", peaks);
  for (const auto& [name, base] : cases) {
    put(name, specification + "I " + (folder / "data/site.txt").string());
    EXPECT_EQ(run("vantorix '" + name + "'"), 0) << errors;
    EXPECT_TRUE(has(base + ".out") && has(base + ".csv")) << name;
    EXPECT_TRUE(contains(file(base + ".out"), "data/site.txt"));
  }
}

TEST_F(WholeRun, AsksUntilAnExistingSpecificationIsNamed) {
  put("runs/site.spc", specification);
  put("all.cmd", "\nmissing.spc\n");
  // The blank line in all.cmd uses up the first three answers, and missing.spc the fourth, whose
  // quotes are not part of the name. The data file is looked for in the working folder, as runs/
  // holds none.
  EXPECT_EQ(run("vantorix all.cmd", "\nnone.spc\nruns/site.spc\n'site.spc'\n"), 0);
  const std::string prompt = " Enter SPECIFICATION filename (a80)\r\n";
  EXPECT_TRUE(contains(console, std::string(80, ' ') + "\r\n" + prompt + " File does not exist: none.spc "));
  // Names are printed padded to 80 characters: 11 for the name and 69 blanks.
  EXPECT_TRUE(contains(console, "missing.spc" + std::string(69, ' ') + "\r\n" + prompt));
  EXPECT_TRUE(has("runs/site.out") && has("site.out"));
}

TEST_F(WholeRun, NeverOverwritesAndAsksWhenTenNamesAreTaken) {
  put("site.out", "keep");
  put("kept/report", "keep");
  // With site.out taken, nine stations fill site1.out to site9.out. The tenth finds no free name
  // and asks; the first answer exists too, so it asks again.
  put("all.cmd", repeated("site.spc\n", 10));
  EXPECT_EQ(run("vantorix all.cmd", "kept/report\nkept/new\n"), 0);
  EXPECT_TRUE(contains(console, " File already exists:  site9.out "));
  EXPECT_TRUE(
      contains(console, " File already exists:  kept/report" + std::string(69, ' ') +
                            "\r\n Need valid name for output file\r\n Enter OUTPUT filename (a80)\r\n"));
  EXPECT_EQ(file("site.out") + file("kept/report"), "keepkeep");
  EXPECT_EQ(undated(file("kept/new")), undated(file("site1.out")));
}

TEST_F(WholeRun, ParallelRunsEachGetTheirOwnFiles) {
  // Eight runs compete for the same names, so they must end up with site.out and site1.out to
  // site7.out, all alike, whichever run gets which.
  ASSERT_EQ(run("for i in 1 2 3 4 5 6 7 8; do vantorix site.spc & done; wait"), 0);
  EXPECT_TRUE(contains(file("site.out"), "% Diff"));
  for (const char digit : std::string("1234567")) {
    EXPECT_EQ(undated(file(std::string("site") + digit + ".out")), undated(file("site.out")));
    EXPECT_EQ(file(std::string("site") + digit + ".csv"), file("site.csv"));
  }
}

TEST_F(WholeRun, AStationHandsOnOnlyItsDataFileAndAFatalStopEndsTheBatch) {
  put("second.spc", period);
  put("third.spc", period + "I missing.dat\n");
  put("all.cmd", "site.spc\nsecond.spc\nthird.spc\nsite.spc\n");
  EXPECT_EQ(run("vantorix all.cmd"), 1);
  EXPECT_TRUE(contains(file("second.out"), "site.dat"));
  EXPECT_FALSE(has("second.csv") || has("site1.out"));
  EXPECT_EQ(file("third.out"), "");
  EXPECT_TRUE(console.ends_with(" Data file does not exist: missing.dat" + std::string(69, ' ') + "\r\n"));
}

TEST_F(WholeRun, LinesBeyondEachLimitAreDroppedWithAWarning) {
  put("site.spc", specification + repeated("\n", 994) + "GENSKEW unread\n");
  put("site.dat", peaks + repeated("\n", 19996) + "Q unread\n");
  put("short.dat", peaks);
  std::string names = "site.spc\n";
  // Together with site.spc this makes 1000 names, one more than the 999 that are processed.
  for (int i = 0; i < 999; ++i) {
    put(std::to_string(i), period + "I short.dat\n");
    names += std::to_string(i) + '\n';
  }
  put("all.cmd", names);
  EXPECT_EQ(run("vantorix all.cmd"), 0);
  for (const std::string part :
       {"1000 lines of site.spc", "20000 lines of site.dat", "999 lines of all.cmd"}) {
    EXPECT_TRUE(contains(console, " Warning: only the first " + part)) << part;
  }
  EXPECT_TRUE(console.ends_with("Processed 999 specification files\r\n\r\n"));
}

TEST_F(WholeRun, EachFailureHasItsStatusAndMessage) {
  put("nameless.spc", period);
  put("folder.spc", specification + "I folder.cmd\n");
  put("endless.spc", specification + "I /dev/zero\n");
  put("empty.cmd", "");
  // The file names itself as its data file, so its own ninth line, a peak without a value, is the
  // one reported.
  put("missing.spc", specification + "I missing.spc\nQ 2001 5\nQ 2002\n");
  put("inverted.spc", specification + "THRESHOLD 2002 2002 9 5\n");
  put("dry.spc", specification + "I dry.spc\nQ 2001 0\nQ 2002 0\nQ 2003 0\nQ 2004 0\n");
  put(".spc", specification);
  // The name fits into 80 characters, but with ".out" it has 82.
  put(std::string(78, 'n'), specification);
  fs::create_directories(folder / "folder.cmd/inside");
  // The cases share one folder, so their order matters: the one that expects "cannot write
  // site.out" needs that name to be still free, and the next removes the reports before it
  // measures one. There, a report of 5121 bytes gives a limit of 5120 / 512 = 10 blocks, one byte
  // too few.
  const std::tuple<std::string, int, const char*> cases[] = {
      {"vantorix empty.cmd", 0, "Processed   0 specification files"},
      {"vantorix missing.cmd", 1, " File does not exist: missing.cmd"},
      {"vantorix inverted.spc", 1, " inverted.spc, line 7, \"THRESHOLD 2002 2002 9 5\": the lower"},
      {"vantorix missing.spc", 2, "missing.spc, line 9, \"Q 2002\": a value is missing"},
      {"vantorix", 2, "standard input ended"},
      {"vantorix nameless.spc", 2, "nameless.spc has no I line"},
      {"vantorix .spc", 2, "cannot name an output file"},
      {"vantorix " + std::string(78, 'n'), 2, "exceeds 80 characters"},
      {"vantorix folder.cmd", 2, "folder.cmd: it is a directory"},
      {"vantorix folder.cmd/inside", 2, "inside: it is a directory"},
      {"vantorix folder.spc", 2, "folder.cmd: it is a directory"},
      {"vantorix endless.spc", 2, "not a text file"},
      {"vantorix site.spc >&-", 2, "cannot write standard output"},
      {"vantorix site.spc >/dev/full", 2, "cannot write standard output"},
      // Room for the console's lines, but not for the report.
      {"ulimit -f 4; vantorix site.spc", 2, "cannot write site.out"},
      // Room for all but the last bytes, which are written when the file is closed; also after a fatal stop.
      {"rm site*.out; vantorix site.spc >/dev/null; "
       "ulimit -f $((($(wc -c <site.out) - 1) / 512)); vantorix site.spc",
       2, "cannot write site1.out"},
      {"ulimit -f 1; vantorix dry.spc >/dev/null", 2, "cannot write dry.out"},
      // A pipe whose only reader has gone.
      {"mkfifo pipe; exec 3<>pipe 4>pipe 3<&-; vantorix site.spc >&4", 2, "cannot write standard output"},
  };
  for (const auto& [command, status, message] : cases) {
    EXPECT_EQ(run(command), status) << command;
    // Status 2 puts its message on the error stream, the others on the console. It also shows that
    // no signal for a full size limit or a broken pipe killed the program, as the shell would then
    // report 128 or more.
    EXPECT_TRUE(contains(status == 2 ? errors : console, message)) << command << ": " << errors;
    EXPECT_EQ(errors.starts_with("vantorix: src/"), status == 2) << errors;
    EXPECT_FALSE(contains(console, "Normal Termination")) << command;
  }
}

TEST_F(WholeRun, ACsvFileThatFailsOnlyWhenItIsClosedIsARunError) {
  // A size limit would hit the larger report first. So when the report asks for the time, a full device takes
  // the place of the open CSV file.
  const auto fill_the_disk = [&] {
    const int full = open("/dev/full", O_WRONLY);
    // Descriptors are given out from the lowest free number, so the CSV file's lies near that of
    // the device just opened.
    for (int descriptor = 0; descriptor < full + 8; ++descriptor) {
      std::error_code not_open;
      // Compares the files themselves, not their names. The error code makes a descriptor that is
      // not open count as no match instead of throwing.
      if (fs::equivalent("/dev/fd/" + std::to_string(descriptor), folder / "site.csv", not_open))
        dup2(full, descriptor);
    }
    close(full);
    return std::nullopt;
  };
  // The paths are absolute because this run happens in the test process, whose working folder is
  // not the scratch folder.
  put("site.spc", specification + "I " + (folder / "site.dat").string());
  const std::string message =
      test::run_error_message([&] { driver::vantorix((folder / "site.spc").string(), fill_the_disk); });
  EXPECT_TRUE(contains(message, "cannot write " + (folder / "site.csv").string())) << message;
}

}  // namespace
}  // namespace vantorix
