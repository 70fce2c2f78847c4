// The lower Roman row: the fast reading against the literal search over 0..10000, on texts that
// match nothing (the search's worst case: 10001 builds) and on the last numeral it reaches.
// Prints the time per lookup of each and the ratio literal / fast, measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "bench/baseline_reporter.h"
#include "core/roman.h"

namespace {

const std::pair<const char*, std::string> kTexts[] = {
    {"IIII", "IIII"},
    {"elevenM", std::string(11, 'M')},
    {"tenM", std::string(10, 'M')},
};

std::map<std::string, double>& NanosecondsPerLookup() {
  static std::map<std::string, double> results;
  return results;
}

template <typename Lookup>
void Run(benchmark::State& state, const std::string& text, Lookup lookup) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(lookup(text));
  }
  state.SetItemsProcessed(state.iterations());
}

// Google Benchmark 1.7 takes a case's name as a const char* (later versions a string).
// NOLINTBEGIN(readability-redundant-string-cstr)
void Register() {
  for (const auto& [name, text] : kTexts) {
    const std::string label = name;
    const std::string value = text;
    benchmark::RegisterBenchmark(("Literal/" + label).c_str(), [value](benchmark::State& s) {
      Run(s, value, [](const std::string& t) { return tarvola::LiteralRomanSearch(t); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Fast/" + label).c_str(), [value](benchmark::State& s) {
      Run(s, value, [](const std::string& t) { return tarvola::RomanToArabic(t); });
    })->Unit(benchmark::kNanosecond);
  }
}
// NOLINTEND(readability-redundant-string-cstr)

// Keeps every run's real time per iteration so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || !Measured(run)) continue;
      const double seconds =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      NanosecondsPerLookup()[run.benchmark_name()] = seconds * 1e9;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto& results = NanosecondsPerLookup();
  std::printf("\n%-10s %14s %12s %10s\n", "text", "literal (us)", "fast (ns)", "ratio");
  for (const auto& [name, text] : kTexts) {
    const auto literal = results.find(std::string("Literal/") + name);
    const auto fast = results.find(std::string("Fast/") + name);
    if (literal == results.end() || fast == results.end()) continue;
    std::printf("%-10s %14.1f %12.1f %9.0fx\n", name, literal->second / 1e3, fast->second,
                literal->second / fast->second);
  }
  return 0;
}
