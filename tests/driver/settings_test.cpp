/*
 * Tests how the text of a specification file becomes a Settings object. Lines are read in order
 * and later ones can override earlier ones, so many cases hold two or three lines whose order
 * matters. The failures come in two kinds: a missing or unreadable value is a run error, and an
 * unknown method word is a fatal stop. Both cite the file, the line number and the line.
 */
#include "driver/settings.hpp"

#include <gtest/gtest.h>

#include "support/console_capture.hpp"
#include "support/in_memory.hpp"

namespace vantorix::driver {
namespace {

using test::settings_of;

// Captures the console for the length of each test.
class SettingsFile : public testing::Test {
  test::ConsoleCapture console_;
};

TEST_F(SettingsFile, KeywordsSetTheirValues) {
  // A null value, written as a comma, keeps the earlier setting. A tab does not end a keyword. An
  // error given as a deviation is squared, so 0.5 becomes 0.25, and the later of MEANSD and
  // MEANMSE wins. The option decides what becomes of it: STATION puts 1e10 in its place,
  // GENERALIZED puts 0, and GENERAL/VAR makes that of the skew negative.
  const std::tuple<const char*, double Settings::*, double> cases[] = {
      {"genskew -0.1", &Settings::skew_gen, -0.1},
      {"GENSKEW 0.3\nGENSKEW ,", &Settings::skew_gen, 0.3},
      {"GENSKEW\t0.3\nGENSKEWS 0.3", &Settings::skew_gen, 0},
      {"GENMEAN 3", &Settings::mean_gen, 3},
      {"SDGEN 0.2", &Settings::sd_gen, 0.2},
      {"meanopt weighted\nMEANSD 0.5", &Settings::mean_mse, 0.25},
      {"MEANOPT STATION\nGENMEAN 3\nMEANMSE 0.25", &Settings::mean_mse, 1e10},
      {"MEANSD 3\nMEANMSE 0.25", &Settings::mean_sd, 0.5},
      {"MEANOPT GENERAL/VAR\nMEANMSE 0.25", &Settings::mean_mse, 0.25},
      {"SDOPT GENERALIZED\nSDSD 0.5", &Settings::sd_mse, 0},
      {"SDOPT GENERALIZED\nSDMSE 0.25", &Settings::sd_sd, 0.5},
      {"SKEWMSE 0.302", &Settings::skew_mse, 1e10},
      {"SKEWOPT GENERAL/VAR\nSKEWSD 0.5", &Settings::skew_mse, -0.25},
      {"SKEWOPT REGIONAL\nSKEWMSE 0.302", &Settings::skew_mse, 0.302},
      {"GAGEBASE -5", &Settings::gage_base_q, 1e-99},
      {"CLT 10", &Settings::pctclt, 50},
      {"CLT 75", &Settings::pctclt, 75},
      {"LOTHRESH 100", &Settings::gbthresh0, 100},
      {"PP_ALPHA .4", &Settings::ppalpha, 0.4},
      {"O\nURB/REG\nLOHIST\nHISYS\nHITHRESH\nLONGITUDE\nCSV\nLATITUDE 47", &Settings::latitude, 47},
  };
  for (const auto& [text, setting, value] : cases) EXPECT_EQ(settings_of(text).*setting, value) << text;
}

TEST_F(SettingsFile, NamesPeriodsAndMethods) {
  const Settings settings = settings_of(
      "STATION Big Creek\nI 'my data/site.txt'\nBEGYEAR 1950\nENDYEAR 2000\nHISTPERIOD 40\nCLT 0\n"
      "LOMETHOD wrong\nLOMETHOD fixed\nA_S_SKEW_OPT EMAX\nTHRESHOLD 1 2 3 4\nPCPT_THRESH 5 6 7\n"
      "THRESHOLD 1 2 3 8\nTHRESHOLD 5 6 7\n");
  // The name is centred in 80 columns: 35 + 9 + 36.
  EXPECT_EQ(settings.station, std::string(35, ' ') + "Big Creek" + std::string(36, ' '));
  EXPECT_EQ(settings.data_filename, "my data/site.txt");
  // A historical period of 40 is raised to the 51 years from 1950 to 2000.
  EXPECT_EQ(settings.hist_period, 51);
  EXPECT_FALSE(settings.clt);
  EXPECT_EQ(settings.gbtype, estimation::LowOutlierMethod::fixed);
  EXPECT_EQ(settings.at_site_std, estimation::SkewMseMethod::ema);
  EXPECT_EQ(settings.at_site_word, "EMAX");
  // A threshold without an upper bound takes that of the threshold before it, here 4 and below 8.
  EXPECT_EQ(settings.thresholds.at(1).tu_in, 4);
  EXPECT_EQ(settings.thresholds.at(3).tu_in, 8);
}

TEST_F(SettingsFile, OnlyACapitalYesAsksForTheCsvFile) {
  int asked = 0;
  // The keyword may be in either case, but its value must be exactly YES.
  std::ignore = read_settings(test::in_memory("s", "CSV yes\nCSV NO\ncsv YES\n"), "d", [&] { ++asked; });
  EXPECT_EQ(asked, 1);
}

TEST_F(SettingsFile, AMissingOrUnreadableValueIsARunErrorThatCitesItsLine) {
  for (const std::string line :
       {"GENSKEW", "LOMETHOD", "SKEWOPT", "I", "GENSKEW abc", "BEGYEAR 1950.5", "LATITUDE north",
        "ENDYEAR 99999999999", "THRESHOLD 1 2 3", "THRESHOLD 1 , 3 4", "THRESHOLD 1 2 3 /"}) {
    const std::string message = test::run_error_message([&] { settings_of("BEGYEAR 1950\n" + line); });
    EXPECT_TRUE(message.starts_with("src/driver/")) << message;
    EXPECT_TRUE(test::contains(message, "site.spc, line 2, \"" + line + '"')) << message;
  }
  std::string many;
  // One hundred thresholds fit, and the next is an error.
  for (int i = 0; i < 101; ++i) many += "THRESHOLD 1 2 3 4\n";
  EXPECT_TRUE(test::contains(test::run_error_message([&] { settings_of(many); }), "line 101"));
}

TEST_F(SettingsFile, AnUnknownMethodIsAFatalStopThatListsTheKnown) {
  EXPECT_EQ(test::fatal_stop_lines([] { settings_of("LOMETHOD GBit"); }).back(),
            " site.spc, line 1, \"LOMETHOD GBit\": unknown word; use MGBT, GBT, FIXED or NONE");
  EXPECT_EQ(test::fatal_stop_lines([] { settings_of("A_S_SKEW_OPT ema"); }).back(),
            " site.spc, line 1, \"A_S_SKEW_OPT ema\": unknown word; use ADJE, B17B or EMA, in capitals");
}

}  // namespace
}  // namespace vantorix::driver
