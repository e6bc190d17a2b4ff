/*
 * Turns the lines of a specification file into a Settings value. Each line's keyword is looked up
 * in a table of small functions that store or convert its values at once, so a later line
 * overrides an earlier one, except that threshold lines accumulate. The two method words are held
 * back until the last line is read, and then checked. After that, derive_values applies what
 * depends on several lines together, such as an option word and its MSE, which may come in either
 * order.
 */
#include "driver/settings.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "driver/file_names.hpp"
#include "driver/method_codes.hpp"
#include "driver/tokens.hpp"
#include "runtime/console.hpp"

namespace vantorix::driver {
namespace {

constexpr int most_lines = 1000;
// The message in read_threshold spells out 100 and 101, so it must change along with this bound.
constexpr std::size_t p_nt = 100;

// The member pointer is a template argument, so each setting gets a plain function of its own
// whose address fits the keyword table.
template <auto setting>
void read_value(Settings& settings, const InputLine& line) {
  line.read(1, settings.*setting);
}

/// A keyword that nothing uses may go without its value.
template <auto setting>
void read_unused(Settings& settings, const InputLine& line) {
  if (line.has(1)) line.read(1, settings.*setting);
}

// Upper case is needed because the options are later compared with words in capitals; "station"
// typed small still counts as STATION.
template <auto option>
void read_option_word(Settings& settings, const InputLine& line) {
  settings.*option = cvrtupcase(line.token(1));
}

// Both forms are stored, so an MSE of 0.09 also sets the standard error to 0.3. If a file gives
// both keywords, the later line decides both values.
template <auto mse, auto sd>
void read_mse(Settings& settings, const InputLine& line) {
  line.read(1, settings.*mse);
  settings.*sd = std::sqrt(settings.*mse);
}

template <auto mse, auto sd>
void read_standard_error(Settings& settings, const InputLine& line) {
  line.read(1, settings.*sd);
  settings.*mse = settings.*sd * settings.*sd;
}

void read_station(Settings& settings, const InputLine& line) {
  // The name starts in column 9, wherever the keyword stands.
  const std::string name = line.text.substr(std::min<std::size_t>(8, line.text.size()));
  // A name of 21 characters gets a margin of 29 and a width of 22, one blank filling the odd
  // column. The replaced stretch and its replacement are equally long, which keeps the station
  // text at 80 columns.
  const std::size_t margin = (columns - name.size()) / 2;
  const std::size_t width = columns - 2 * margin;
  settings.station.replace(margin, width, runtime::padded(name, width));
}

void read_historical_period(Settings& settings, const InputLine& line) {
  // The value is read as an int and then widened. It may be shorter than the analysis period here,
  // since derive_values raises it once both end years are known.
  if (int years = 0; line.read(1, years)) settings.hist_period = years;
}

void read_gage_base(Settings& settings, const InputLine& line) {
  line.read(1, settings.gage_base_q);
  // Raising the base to minq keeps a zero or negative entry usable as a logarithm.
  settings.gage_base_q = std::max(settings.gage_base_q, minq);
}

void read_left_tail_censoring(Settings& settings, const InputLine& line) {
  line.read(1, settings.pctclt);
  // A percentile of zero or less returns before censoring is switched on. Positive ones are raised
  // to at least 50: 30 becomes 50, while 75 stays.
  if (settings.pctclt <= 0) return;
  settings.clt = true;
  settings.pctclt = std::max(settings.pctclt, 50.0);
}

void read_threshold(Settings& settings, const InputLine& line) {
  std::vector<Threshold>& thresholds = settings.thresholds;
  if (thresholds.size() == p_nt) line.reject("threshold 101 exceeds the bound of 100 thresholds (tl_in)");
  // A line without a fourth value takes the upper threshold of the line before it. The first
  // threshold has none to repeat, so it must give its own.
  const bool repeats_upper = !line.has(4) && !thresholds.empty();
  // The braces evaluate from left to right, so the first bad value in the line is the one
  // reported. The line itself is stored for the later check that the lower threshold does not
  // exceed the upper, which cites it.
  thresholds.push_back({.tyr_beg = line.require<int>(1),
                        .tyr_end = line.require<int>(2),
                        .tl_in = line.require<double>(3),
                        .tu_in = repeats_upper ? thresholds.back().tu_in : line.require<double>(4),
                        .line = line});
}

/// The keywords that only change a setting. `read_settings` itself takes CSV and the two method words.
const std::map<std::string_view, void (*)(Settings&, const InputLine&)> keywords = {
    {"I", read_value<&Settings::data_filename>},
    {"STATION", read_station},
    {"BEGYEAR", read_value<&Settings::beg_year>},
    {"ENDYEAR", read_value<&Settings::end_year>},
    {"HISTPERIOD", read_historical_period},
    {"PCPT_THRESH", read_threshold},
    {"THRESHOLD", read_threshold},
    {"GAGEBASE", read_gage_base},
    {"CLT", read_left_tail_censoring},
    {"MEANOPT", read_option_word<&Settings::mean_opt>},
    {"GENMEAN", read_value<&Settings::mean_gen>},
    {"MEANMSE", read_mse<&Settings::mean_mse, &Settings::mean_sd>},
    {"MEANSD", read_standard_error<&Settings::mean_mse, &Settings::mean_sd>},
    {"SDOPT", read_option_word<&Settings::sd_opt>},
    {"SDGEN", read_value<&Settings::sd_gen>},
    {"SDMSE", read_mse<&Settings::sd_mse, &Settings::sd_sd>},
    {"SDSD", read_standard_error<&Settings::sd_mse, &Settings::sd_sd>},
    {"SKEWOPT", read_option_word<&Settings::skew_opt>},
    {"GENSKEW", read_value<&Settings::skew_gen>},
    {"SKEWMSE", read_mse<&Settings::skew_mse, &Settings::skew_sd>},
    {"SKEWSD", read_standard_error<&Settings::skew_mse, &Settings::skew_sd>},
    {"LOTHRESH", read_value<&Settings::gbthresh0>},
    {"PP_ALPHA", read_value<&Settings::ppalpha>},
    {"O", read_unused<&Settings::output_filename>},
    {"URB/REG", read_unused<&Settings::urb_reg>},
    {"LOHIST", read_unused<&Settings::lo_hist>},
    {"HISYS", read_unused<&Settings::hi_sys>},
    {"HITHRESH", read_unused<&Settings::hi_thresh>},
    {"LATITUDE", read_unused<&Settings::latitude>},
    {"LONGITUDE", read_unused<&Settings::longitude>},
};

/// A method's code, with the line that gave it. It is judged at the end, since a later line may replace it.
struct MethodWord {
  // Short words are padded with blanks to four characters, "GBT" to "GBT ", and the lookups
  // receive them in that form.
  explicit MethodWord(const InputLine& source) : code(runtime::padded(source.token(1), 4)), line(source) {}

  template <class Method>
  Method known(std::optional<Method> method, std::string_view accepted) const {
    // The dereference below relies on fatal_stop not returning. The citation names the line that
    // gave the word, although the whole file has been read by then.
    if (!method) runtime::fatal_stop(line.citation(), ": unknown word; use ", accepted);
    return *method;
  }

  std::string code;
  InputLine line;
};

/// The estimator tells from a regional MSE alone what to do with the regional value.
double mse_under_option(std::string_view option, double mse) {
  // An MSE typed next to STATION or GENERALIZED is discarded: 0.3 becomes 1e10 or 0. With another
  // word it passes through unchanged.
  if (option == "STATION") return 1e10;
  if (option == "GENERALIZED") return 0;
  return mse;
}

void derive_values(Settings& settings) {
  settings.data_filename = as_file_name(settings.data_filename);
  settings.hist_period = std::max(settings.hist_period, settings.n());
  settings.mean_mse = mse_under_option(settings.mean_opt, settings.mean_mse);
  settings.sd_mse = mse_under_option(settings.sd_opt, settings.sd_mse);
  settings.skew_mse = mse_under_option(settings.skew_opt, settings.skew_mse);
  // The sign flips only after the line above has passed the MSE through: 0.3 under GENERAL/VAR
  // ends as -0.3.
  if (settings.skew_opt == "GENERAL/VAR") settings.skew_mse = -settings.skew_mse;
}

}  // namespace

// The floor comes before the logarithm, so zero and negative discharges give -99 rather than minus
// infinity or NaN.
double log_discharge(double discharge) { return std::log10(std::max(discharge, minq)); }

Settings read_settings(InputFile file, const std::string& data_filename,
                       const std::function<void()>& create_csv_file) {
  Settings settings;
  settings.data_filename = data_filename;
  std::optional<MethodWord> low_outlier_word;
  std::optional<MethodWord> skew_mse_word;
  while (const std::optional<InputLine> line = file.next(most_lines)) {
    const std::string keyword = line->keyword();
    // A keyword that is not in the table changes no setting and raises no error here.
    if (const auto entry = keywords.find(keyword); entry != keywords.end()) entry->second(settings, *line);
    if (keyword == "CSV" && line->has(1) && line->token(1) == "YES") create_csv_file();
    if (keyword == "LOMETHOD") low_outlier_word.emplace(*line);
    if (keyword == "A_S_SKEW_OPT") skew_mse_word.emplace(*line);
  }
  runtime::console().write_free("Specification lines read: ", file.lines_read());

  if (const auto& word = low_outlier_word) {
    // This word is accepted in either case, whereas the skew word below is looked up as typed.
    // Without a line, the default of Settings stands.
    settings.gbtype = word->known(low_outlier_method(cvrtupcase(word->code)), "MGBT, GBT, FIXED or NONE");
  }
  if (const auto& word = skew_mse_word) {
    settings.at_site_std = word->known(skew_mse_method(word->code), "ADJE, B17B or EMA, in capitals");
    settings.at_site_word = word->code;
  }
  derive_values(settings);
  // The name is tested after derive_values has passed it through as_file_name, so what counts is
  // the final form.
  if (settings.data_filename.empty()) {
    throw runtime::RunError(file.name() + " has no I line that names its data file");
  }
  return settings;
}

}  // namespace vantorix::driver
