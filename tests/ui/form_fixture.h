#pragma once
// A fresh main window per test, with the stand-ins for the platform swapped in whole
// (ui/app/seams.h): boxes that are recorded instead of shown, a fixed clock (1 May 2002, noon,
// unless the test gives another moment), the home locale with its decimal comma, and a
// settings folder of the window's own, empty unless the test gives the text of Tarvola.INI.
// So every test starts from the defaults, and neither what one test's close writes nor a
// stand-in one test installs reaches the next. The application object lives for the whole
// suite.

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "doubles.h"
#include "ui/app/application.h"
#include "ui/app/seams.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/widgets/combobox.h"
#include "ui/window/mainform.h"

namespace tarvola::testing {

inline const QDateTime kFixtureMoment(QDate(2002, 5, 1), QTime(12, 0));

class FormFixture {
 public:
  explicit FormFixture(const std::optional<QByteArray>& settingsFile = std::nullopt,
                       const QDateTime& clockStart = kFixtureMoment) {
    static TApplication application("Tarvola");
    settingsPath_ = settingsDir_.filePath("Tarvola.INI");
    if (settingsFile) {
      QFile file(settingsPath_);
      if (file.open(QIODevice::WriteOnly)) file.write(*settingsFile);
    }
    tarvola::Seams doubles;
    auto boxes = std::make_unique<RecordingBoxes>();
    boxes_ = boxes.get();
    doubles.boxes = std::move(boxes);
    auto clock = std::make_unique<FixedClock>(clockStart.date(), clockStart.time());
    clock_ = clock.get();
    doubles.clock = std::move(clock);
    doubles.settingsToRead = [path = settingsPath_.toStdString()] { return path; };
    doubles.settingsToSave = doubles.settingsToRead;
    doubles.locale = [this] { return locale_; };
    Application->SwapSeams(std::move(doubles));
    form_ = std::make_unique<TMainForm>();
    boxes_->Clear();  // whatever creation showed
  }
  ~FormFixture() {
    form_.reset();
    Application->SwapSeams(QuietSeams());
  }
  FormFixture(const FormFixture&) = delete;
  FormFixture& operator=(const FormFixture&) = delete;

  // The real platform but for the boxes, which are recorded: between tests no box may wait
  // for a click on a screen that nobody sees.
  static tarvola::Seams QuietSeams() {
    tarvola::Seams quiet;
    quiet.boxes = std::make_unique<RecordingBoxes>();
    return quiet;
  }

  TMainForm& Form() { return *form_; }
  RecordingBoxes& Boxes() { return *boxes_; }
  FixedClock& Clock() { return *clock_; }
  // The seams this window runs with, for a test that puts a stand-in of its own in one.
  tarvola::Seams& Seams() { return Application->Seams(); }
  // Where this window reads and writes its settings.
  const QString& SettingsPath() const { return settingsPath_; }

  // The user switches the regional settings: the window hears of it as it hears of the
  // system's change.
  void SetLocale(const QLocale& locale) {
    locale_ = locale;
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form_.get(), &change);
  }

  // Shown and active, as the user sees it: for keys, focus and the tab order.
  void ShowActive() {
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The platform's answer comes as an event: what the window does on becoming active (the
    // focus, the start-up's news for a screen reader) is done before the test goes on.
    QCoreApplication::processEvents();
  }

  // What the user does with a list: a pick from its drop-down, or typing into its text.
  static void Pick(TComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
  static void TypeOver(TComboBox* list, const QString& text) {
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), text);
  }

 private:
  QTemporaryDir settingsDir_;
  QString settingsPath_;
  QLocale locale_{QLocale::Russian, QLocale::Russia};
  RecordingBoxes* boxes_ = nullptr;
  FixedClock* clock_ = nullptr;
  std::unique_ptr<TMainForm> form_;
};

// Text put into a field without raising its change: the state a test starts from.
inline void SetQuietly(QLineEdit* field, const QString& text) {
  const QSignalBlocker quiet(field);
  field->setText(text);
}

// A table's "places" for a row that leaves rounding off.
inline constexpr int kRoundingOff = -1;

// Rounding as the user sets it: the button, then the places (kRoundingOff: nothing).
inline void SetRounding(TMainForm& form, int places) {
  if (places == kRoundingOff) return;
  form.BitBtn2->click();
  form.Okrugl_do->SetValue(places);
}

inline QString Describe(const std::vector<BoxRequest>& boxes) {
  QStringList parts;
  for (const BoxRequest& box : boxes)
    parts << QString("{kind %1, \"%2\", \"%3\", icon %4}")
                 .arg(static_cast<int>(box.kind))
                 .arg(QString::fromStdString(box.text), QString::fromStdString(box.caption))
                 .arg(static_cast<int>(box.icon));
  return "[" + parts.join(", ") + "]";
}

// QVERIFY2 with both sequences in the message.
#define COMPARE_BOXES(actual, ...)                                                    \
  do {                                                                                \
    const std::vector<::tarvola::BoxRequest> expected_{__VA_ARGS__};                  \
    QVERIFY2((actual) == expected_,                                                   \
             qPrintable("got " + ::tarvola::testing::Describe(actual) + "\nwanted " + \
                        ::tarvola::testing::Describe(expected_)));                    \
  } while (false)

inline BoxRequest NoUnitBox() {
  return {BoxKind::MessageBox, "Выберите единицу  измерения из списка", "Ошибка", BoxIcon::Error};
}
inline BoxRequest ErrorBox(const char* text) {
  return {BoxKind::ErrorReport, text, "Tarvola", BoxIcon::Error};
}

}  // namespace tarvola::testing
