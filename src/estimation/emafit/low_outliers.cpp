#include "estimation/emafit/low_outliers.hpp"

#include <algorithm>

#include "estimation/emafit/iteration.hpp"
#include "estimation/probfun/multiple_grubbs_beck.hpp"
#include "numerics/sorting.hpp"
#include "runtime/console.hpp"

namespace vantorix::estimation {
namespace {

using runtime::console;

/// The exact flows of the systematic record in ascending order, so with the zeros first.
struct SystematicSample {
  explicit SystematicSample(std::span<const Observation> observations) {
    for (const Observation& row : observations) {
      if (!row.is_exact() || row.dtype != ObservationType::systematic) continue;
      x.push_back(row.ql);
      if (row.is_exact_zero()) ++nzero;
    }
    x = numerics::dsvrgn(std::move(x));
  }

  [[nodiscard]] std::span<const double> nonzero() const { return std::span(x).subspan(nzero); }

  std::vector<double> x;
  int nzero = 0;
};

/// The critical value of the single test: the one-sided 10% level of a normal sample.
double grubbs_beck_criterion(std::span<const double> flows, const Options& options) {
  // Flows that do not vary cannot be fitted, and hold no outlier.
  if (flows.front() == flows.back()) return flows.front();
  std::vector<Observation> exact;
  for (const double x : flows) exact.push_back({x, x, log_zero, -log_zero, ObservationType::systematic});
  const Moments cmoms = p3est_ema(Sample(exact), options);
  const double log_n = std::log10(flows.size());
  // The coefficients are single precision on purpose.
  const double t = 3.345f * std::sqrt(log_n) - 0.9043f - 0.4046f * log_n;
  return cmoms.mean - cmoms.sd() * t;
}

LowOutlierPass single_test(const SystematicSample& sample, const Options& options) {
  const double gbcrit = grubbs_beck_criterion(sample.nonzero(), options);
  const auto first_kept = std::ranges::lower_bound(sample.x, gbcrit);
  return {gbcrit, first_kept == sample.x.end() ? 1e10 : *first_kept};
}

LowOutlierPass multiple_test(const SystematicSample& sample, LowOutlierResult& result) {
  auto [klow, pvaluew] = mgbtp(result.qs);
  result.pvaluew = std::move(pvaluew);
  if (klow > 0) return {sample.x[klow], sample.x[klow]};
  if (sample.nzero == 0) return {};
  // The criterion must separate the zeros from the smallest flow, whose logarithm may be negative.
  const double smallest = sample.nonzero().front();
  return {std::min(smallest / 2, smallest), smallest};
}

/// The critical value and threshold of one pass. It may change the method and the p-values of `result`.
LowOutlierPass criteria(const SystematicSample& sample, const Options& options, LowOutlierResult& result) {
  if (result.gbtype == LowOutlierMethod::fixed) return {options.gbthrsh0, options.gbthrsh0};
  const std::span<const double> nonzero = sample.nonzero();
  if (result.gbtype == LowOutlierMethod::none || nonzero.empty()) return {};
  if (nonzero.size() <= 5) {
    console().write_free("inadequate data for grubbs-beck test", nonzero.size());
    console().write_free("all zeroes recoded as smaller than: ", discharge(nonzero.front()));
    console().write_free("this is the smallest non-zero systematic obs.");
    return {nonzero.front(), nonzero.front()};
  }
  if (result.gbtype == LowOutlierMethod::multiple_grubbs_beck) {
    if (sample.nzero < std::ssize(sample.x) / 2) return multiple_test(sample, result);
    result.gbtype = LowOutlierMethod::grubbs_beck;
    console().write_free("too many zeros for MGBT test (ns, nzero) ", sample.x.size(), sample.nzero);
    console().write_free("traditional Grubbs-Beck (GB) used instead");
  }
  return single_test(sample, options);
}

/// Returns the number of low outliers.
int recode(std::span<Observation> observations, const LowOutlierPass& pass) {
  int nlow = 0;
  for (Observation& row : observations) {
    row.tl = std::fmax(row.tl, pass.gbcrit);
    if (row.qu >= pass.gbcrit) continue;
    // Under a threshold of a millionth or less, the usual lower bound would lie above the upper.
    row.ql = pass.gbthresh > gbtmin ? gbtmin : log_zero;
    row.qu = pass.gbthresh;
    ++nlow;
  }
  return nlow;
}

}  // namespace

TestedObservations gbtest(std::vector<Observation> observations, const Options& options) {
  constexpr int it_max = 10;
  SystematicSample sample(observations);
  LowOutlierResult result{.gbtype = options.gbtype,
                          .passes = {},
                          .nzero = sample.nzero,
                          .qs = sample.x,
                          .pvaluew = std::vector(sample.x.size(), no_p_value)};
  for (double& flow : result.qs) flow = discharge(flow);

  for (int i = 0; i < it_max; ++i) {
    LowOutlierPass pass = criteria(sample, options, result);
    pass.nlow = recode(observations, pass);
    result.passes.push_back(pass);
    if (pass.nlow == 0 || result.gbtype != LowOutlierMethod::iterated_grubbs_beck) {
      return {std::move(result), std::move(observations)};
    }
    sample = SystematicSample(observations);
  }
  console().write_free(" Low outlier issues (emafit): nlow = ", result.passes.back().nlow, it_max + 1);
  runtime::fatal_stop(" User may want to specify threshold");
}

}  // namespace vantorix::estimation
