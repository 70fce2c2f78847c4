#pragma once
// A fresh main window per test, with the decimal comma and boxes that are recorded instead
// of shown. The application object lives for the whole suite. Each window keeps its settings
// in a folder of its own, empty unless the test gives the text of Tarvola.INI, so every test
// starts from the defaults and what one test's close writes never reaches the next.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "ui/application.h"
#include "ui/combobox.h"
#include "ui/formsettings.h"
#include "ui/mainform.h"
#include "ui/messageboxes.h"

namespace tarvola::testing {

class FormFixture {
 public:
  explicit FormFixture(const std::optional<QByteArray>& settingsFile = std::nullopt) {
    static TApplication application("Tarvola");
    settingsPath_ = settingsDir_.filePath("Tarvola.INI");
    if (settingsFile) {
      QFile file(settingsPath_);
      if (file.open(QIODevice::WriteOnly)) file.write(*settingsFile);
    }
    SetSettingsFilePath(settingsPath_.toStdString());
    auto boxes = std::make_unique<RecordingBoxes>();
    boxes_ = boxes.get();
    Application->SetBoxes(std::move(boxes));
    form_ = std::make_unique<TMainForm>();
    form_->SetLocale(QLocale(QLocale::Russian, QLocale::Russia));
    boxes_->Clear();  // whatever creation showed
  }
  ~FormFixture() {
    form_.reset();
    Application->SetBoxes(std::make_unique<RecordingBoxes>());
    SetSettingsFilePath({});
  }

  TMainForm& Form() { return *form_; }
  RecordingBoxes& Boxes() { return *boxes_; }
  // Where this window reads and writes its settings.
  const QString& SettingsPath() const { return settingsPath_; }

  // Shown and active, as the user sees it: for keys, focus and the tab order.
  void ShowActive() {
    form_->show();
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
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
  RecordingBoxes* boxes_ = nullptr;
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
