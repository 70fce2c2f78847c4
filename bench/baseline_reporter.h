#pragma once
// The console report of a harness whose cases are all measured against one baseline case of
// the same run: it keeps each case's adjusted real time (in the case's own time unit) and, at
// the end, hands the baseline and then every other case, named without its "BM_", to the
// harness's own printing.
//
//   BaselineReporter reporter("BM_QtBaseline");
//   benchmark::RunSpecifiedBenchmarks(&reporter);
//   reporter.Summary([](double base) { ... }, [](const char* name, double t, double base) { ... });

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Whether a run measured anything: not when it failed or skipped itself. Google Benchmark
// 1.7 marks such a run with error_occurred, 1.8 and later with skipped.
template <typename Run>
bool Measured(const Run& run) {
  if constexpr (requires { run.skipped; })
    return !run.skipped;
  else
    return !run.error_occurred;
}

class BaselineReporter : public benchmark::ConsoleReporter {
 public:
  explicit BaselineReporter(std::string baseline) : baseline_(std::move(baseline)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && Measured(run))
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }

  // Prints nothing when the baseline did not run (a filter left it out, or it failed).
  template <typename Heading, typename Row>
  void Summary(Heading heading, Row row) const {
    const auto base = times_.find(baseline_);
    if (base == times_.end()) return;
    heading(base->second);
    for (const auto& [name, time] : times_)
      if (name != baseline_) row(name.c_str() + 3, time, base->second);
  }

 private:
  std::string baseline_;
  std::map<std::string, double> times_;
};
