// Reading and writing numbers, as every keystroke in a field does, beside the C library's
// strtold and snprintf("%.17Le") on the same values in the same run. Prints ours / C library
// for each pair; below 1.0 means the program's number text is the faster.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/fparith.h"
#include "core/numtext.h"

namespace {

using tarvola::Extended;

// What users type: short values, long decimals, tiny and huge ones, a few many-digit texts.
const char* const kTexts[] = {"5",
                              "12,5",
                              "0,1",
                              "33,3333333333333",
                              "1000",
                              "0,0000648",
                              "123,456",
                              "6,48E-5",
                              "1E300",
                              "2,718281828459045",
                              "999999999999999",
                              "1,7976931348623157E308",
                              "0,005",
                              "-2,5",
                              "12345678,9",
                              "0,30000000000000004",
                              "1609,344",
                              "4,4704E-1",
                              "0,45359237",
                              "100000"};

struct Inputs {
  std::vector<std::string> ours;  // decimal comma
  std::vector<std::string> clib;  // decimal point, as the C locale reads them
  std::vector<double> values;
  std::vector<Extended> extended;
};

const Inputs& TheInputs() {
  static const Inputs inputs = [] {
    Inputs in;
    for (const char* text : kTexts) {
      std::string c = text;
      for (char& ch : c) {
        if (ch == ',') ch = '.';
      }
      in.ours.emplace_back(text);
      in.clib.push_back(c);
      in.extended.push_back(tarvola::StrToFloat(text, ','));
      in.values.push_back(tarvola::RoundToDouble(in.extended.back()));
    }
    return in;
  }();
  return inputs;
}

const std::string kFifteenPlaces = "0.###############";

void Parse_Ours(benchmark::State& state) {
  const Inputs& in = TheInputs();
  for (auto _ : state) {
    for (const std::string& text : in.ours)
      benchmark::DoNotOptimize(tarvola::StrToFloat(text, ','));
  }
}

void Parse_CLib(benchmark::State& state) {
  const Inputs& in = TheInputs();
  for (auto _ : state) {
    for (const std::string& text : in.clib)
      benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  }
}

// Ours writes two texts per value (general and 15 places); so does the baseline.
void Format_Ours(benchmark::State& state) {
  const Inputs& in = TheInputs();
  for (auto _ : state) {
    for (double v : in.values) {
      benchmark::DoNotOptimize(tarvola::FormatFloat("", v, ','));
      benchmark::DoNotOptimize(tarvola::FormatFloat(kFifteenPlaces, v, ','));
    }
  }
}

void Format_CLib(benchmark::State& state) {
  const Inputs& in = TheInputs();
  char text[64];
  for (auto _ : state) {
    for (Extended v : in.extended) {
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.17Le", v));
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.17Le", v));
      benchmark::ClobberMemory();
    }
  }
}

// The whole road of a keystroke's number: read, round to double, write both ways.
void Both_Ours(benchmark::State& state) {
  const Inputs& in = TheInputs();
  for (auto _ : state) {
    for (const std::string& text : in.ours) {
      const double v = tarvola::RoundToDouble(tarvola::StrToFloat(text, ','));
      benchmark::DoNotOptimize(tarvola::FormatFloat("", v, ','));
      benchmark::DoNotOptimize(tarvola::FormatFloat(kFifteenPlaces, v, ','));
    }
  }
}

void Both_CLib(benchmark::State& state) {
  const Inputs& in = TheInputs();
  char text[64];
  for (auto _ : state) {
    for (const std::string& s : in.clib) {
      const Extended v = std::strtold(s.c_str(), nullptr);
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.17Le", v));
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.17Le", v));
      benchmark::ClobberMemory();
    }
  }
}

BENCHMARK(Parse_Ours);
BENCHMARK(Parse_CLib);
BENCHMARK(Format_Ours);
BENCHMARK(Format_CLib);
BENCHMARK(Both_Ours);
BENCHMARK(Both_CLib);

// Keeps the console output and remembers each benchmark's CPU time for the ratios: the
// median when the run is repeated, the single measurement otherwise.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        single[run.run_name.str()] = run.GetAdjustedCPUTime();
      } else if (run.aggregate_name == "median") {
        median[run.run_name.str()] = run.GetAdjustedCPUTime();
      }
    }
  }
  double Time(const std::string& name) const {
    if (const auto m = median.find(name); m != median.end()) return m->second;
    if (const auto s = single.find(name); s != single.end()) return s->second;
    return 0;
  }

 private:
  std::map<std::string, double> single;
  std::map<std::string, double> median;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const std::string pair : {"Parse", "Format", "Both"}) {
    const double ours = reporter.Time(pair + "_Ours");
    const double clib = reporter.Time(pair + "_CLib");
    if (ours > 0 && clib > 0)
      std::printf("ratio %-6s ours / C library = %.3f\n", pair.c_str(), ours / clib);
  }
  return 0;
}
