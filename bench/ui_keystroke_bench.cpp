// The latency of one keystroke on each conversion page: a change of the input field's text
// until the result field holds its new text, on the real window (offscreen platform).
//
// The baseline is Qt's own share of such a keystroke: a line edit whose textChanged sets
// another line edit's text. "own work" below is a page's time less that baseline: the guard,
// reading the controls, the unit lookups, the arithmetic and the number text.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <string>

#include "bench/baseline_reporter.h"
#include "core/units.h"
#include "ui/app/application.h"
#include "ui/window/mainform.h"

namespace {

tarvola::TMainForm* form = nullptr;

// Alternates two texts so that every setText is a real change.
void Keystroke(benchmark::State& state, QLineEdit* input, QLineEdit* result) {
  const QString texts[2] = {QStringLiteral("1234,5"), QStringLiteral("1234,56")};
  int k = 0;
  for (auto _ : state) {
    input->setText(texts[k ^= 1]);
    benchmark::DoNotOptimize(result->text().size());
  }
}

void BM_QtBaseline(benchmark::State& state) {
  QLineEdit input, result;
  QObject::connect(&input, &QLineEdit::textChanged, &result,
                   [&](const QString& text) { result.setText(text); });
  Keystroke(state, &input, &result);
}

void BM_Length(benchmark::State& state) {
  form->Length_Box1->SetItemIndex(4);
  Keystroke(state, form->Length_is, form->Length_res);
}
void BM_Area(benchmark::State& state) {
  form->SquareBox1->SetItemIndex(19);
  Keystroke(state, form->Square_is, form->Square_res);
}
void BM_Mass(benchmark::State& state) {
  form->MassBox_1->SetItemIndex(13);
  Keystroke(state, form->Mass_is, form->Mass_res);
}
void BM_Speed(benchmark::State& state) {
  form->SpeedBox1_1->SetItemIndex(tarvola::kKnotIndex);
  form->SpeedBox1_1->SetItemIndex(tarvola::kKnotIndex);
  Keystroke(state, form->Speed_is, form->Speed_res);
}

BENCHMARK(BM_QtBaseline);
BENCHMARK(BM_Length);
BENCHMARK(BM_Area);
BENCHMARK(BM_Mass);
BENCHMARK(BM_Speed);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarvola::TApplication application("Tarvola");
  // The home locale, whatever the machine's: the inputs are typed with a decimal comma.
  application.Seams().locale = [] { return QLocale(QLocale::Russian, QLocale::Russia); };
  tarvola::TMainForm mainForm;
  form = &mainForm;
  benchmark::Initialize(&argc, argv);
  BaselineReporter reporter("BM_QtBaseline");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Summary(
      [](double base) {
        std::printf("\nper keystroke (baseline: Qt's own text change, %.2f us)\n", base / 1000);
      },
      [](const char* name, double ns, double base) {
        std::printf("  %-10s %7.2f us  = %5.2f x baseline, own work %6.2f us\n", name, ns / 1000,
                    ns / base, (ns - base) / 1000);
      });
  benchmark::Shutdown();
  form = nullptr;
  return 0;
}
