// A paste of a megabyte into an input field of the real window (offscreen platform): from
// the paste until the result field holds its text and the field has painted it again.
//
// The baseline is Qt's own share: the same megabyte pasted into a bare line edit, which then
// paints. "own work" below is the page's time less that baseline: reading the text, the
// number text's scan of a megabyte, the recompute and, for text that is no number, building
// the error report's message (the box itself is recorded, not shown; the real box with a
// megabyte of text is measured once on its own and printed after the ratios).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "bench/baseline_reporter.h"
#include "ui/app/application.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/window/mainform.h"

namespace {

constexpr int kMegabyte = 1 << 20;
tarvola::TMainForm* form = nullptr;

// Alternates two megabyte texts so that every paste is a real change.
void PasteLoop(benchmark::State& state, QLineEdit* field, const QString (&texts)[2]) {
  int k = 0;
  for (auto _ : state) {
    QApplication::clipboard()->setText(texts[k ^= 1]);
    field->selectAll();
    field->paste();
    field->repaint();
  }
}

const QString kNumbers[2] = {QString(kMegabyte - 1, ' ') + "7", QString(kMegabyte - 1, ' ') + "8"};
const QString kNotNumbers[2] = {QString(kMegabyte - 1, '1') + "x",
                                QString(kMegabyte - 1, '1') + "y"};

void BM_QtBaseline(benchmark::State& state) {
  QLineEdit field;
  field.setMaxLength(std::numeric_limits<int>::max());
  field.resize(form->Length_is->size());
  field.show();
  PasteLoop(state, &field, kNumbers);
}

void BM_NumberPasted(benchmark::State& state) {
  PasteLoop(state, form->Length_is, kNumbers);
  if (form->Length_res->text() != "7" && form->Length_res->text() != "8")
    state.SkipWithError("the paste was not read whole");
}

void BM_NoNumberPasted(benchmark::State& state) { PasteLoop(state, form->Length_is, kNotNumbers); }

BENCHMARK(BM_QtBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumberPasted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoNumberPasted)->Unit(benchmark::kMillisecond);

class DroppedBoxes final : public tarvola::MessageBoxes {
 public:
  void Show(const tarvola::BoxRequest&, QWidget*) override {}
};

// The real error box for a megabyte of text that is no number: from the paste until the box
// has painted and is closed.
double RealBoxMillis() {
  auto quiet = std::exchange(tarvola::Application->Seams().boxes,
                             std::make_unique<tarvola::QtMessageBoxes>());
  QTimer closer;
  closer.setInterval(1);
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->repaint();
      box->accept();
    }
  });
  closer.start();
  QElapsedTimer clock;
  clock.start();
  QApplication::clipboard()->setText(QString(kMegabyte - 1, '2') + "z");
  form->Length_is->selectAll();
  form->Length_is->paste();
  const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  tarvola::Application->Seams().boxes = std::move(quiet);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarvola::TApplication application("Tarvola");
  // Boxes that return at once, so every paste but the real box's is measured without one; the
  // home locale, whatever the machine's.
  application.Seams().boxes = std::make_unique<DroppedBoxes>();
  application.Seams().locale = [] { return QLocale(QLocale::Russian, QLocale::Russia); };
  tarvola::TMainForm mainForm;
  mainForm.PageControl1->SetActivePage(mainForm.TabSheet2);
  mainForm.show();
  form = &mainForm;
  benchmark::Initialize(&argc, argv);
  BaselineReporter reporter("BM_QtBaseline");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Summary(
      [](double base) {
        std::printf("\nper 1 MB paste (baseline: a bare line edit, %.1f ms)\n", base);
      },
      [](const char* name, double ms, double base) {
        std::printf("  %-14s %7.1f ms = %5.2f x baseline, own work %6.1f ms\n", name, ms, ms / base,
                    ms - base);
      });
  std::printf("  the real error box with 1 MB of text, shown and closed once: %.1f ms\n",
              RealBoxMillis());
  benchmark::Shutdown();
  form = nullptr;
  return 0;
}
