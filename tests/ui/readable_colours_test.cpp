// The designed text colours (the clock and "Сегодня:" in navy, the about page's title in
// maroon) on the real windows: kept on light backgrounds, and drawn in the same hue light
// enough to read (4.5:1) wherever the colour actually behind them is dark, whether the user
// chose that colour or the desktop's scheme brought it.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include "core/contrast.h"
#include "form_fixture.h"
#include "ui/whatsnew.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

Rgb AsRgb(const QColor& c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);

// The text's colour against what its page really paints behind it.
double ContrastOnItsPage(QWidget* text, QPalette::ColorRole role) {
  QWidget* page = text->parentWidget();
  return ContrastRatio(AsRgb(text->palette().color(role)),
                       AsRgb(page->palette().color(page->backgroundRole())));
}

// The drawn clock: its most contrasting pixel against the page's colour.
double DrawnContrast(QWidget* text) {
  const QImage image = text->grab().toImage();
  QWidget* page = text->parentWidget();
  const Rgb behind = AsRgb(page->palette().color(page->backgroundRole()));
  double best = 1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
      best = std::max(best, ContrastRatio(AsRgb(QColor(image.pixel(x, y))), behind));
  return best;
}

}  // namespace

class ReadableColoursTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<FormFixture> fixture_;
  TMainForm& form() { return fixture_->Form(); }

 private slots:
  void init() {
    fixture_ = std::make_unique<FormFixture>();
    fixture_->ShowActive();
    form().PageControl1->SetActivePage(form().TabSheet7);
  }
  void cleanup() { fixture_.reset(); }

  void WindowColourTheUserChose_data() {
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("designKept");
    QTest::newRow("button face") << QColor(240, 240, 240) << true;
    QTest::newRow("white") << QColor(255, 255, 255) << true;
    QTest::newRow("light yellow") << QColor(255, 255, 200) << true;
    QTest::newRow("near black") << QColor(30, 30, 30) << false;
    QTest::newRow("navy itself") << QColor(0, 0, 128) << false;
    QTest::newRow("dark green") << QColor(0, 60, 0) << false;
  }
  void WindowColourTheUserChose() {
    QFETCH(QColor, window);
    QFETCH(bool, designKept);
    form().SetColor(window);
    QCoreApplication::processEvents();
    for (QWidget* text :
         {static_cast<QWidget*>(form().LabelTr1), static_cast<QWidget*>(form().EditTr_time)}) {
      const auto role = qobject_cast<QLineEdit*>(text) ? QPalette::Text : QPalette::WindowText;
      QVERIFY2(ContrastOnItsPage(text, role) >= kReadableContrast, qPrintable(text->objectName()));
      if (designKept) {
        QCOMPARE(text->palette().color(role), kNavy);
      } else {
        QCOMPARE(text->palette().color(role).hue(), kNavy.hue());
      }
    }
    QVERIFY(DrawnContrast(form().EditTr_time) >= kReadableContrast);
    // And back: a light colour again gives the designed navy again.
    form().SetColor(QColor(255, 255, 255));
    QCOMPARE(form().LabelTr1->palette().color(QPalette::WindowText), kNavy);
  }

  void DarkDesktopScheme() {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    // The window keeps the desktop's button face, now dark.
    QCOMPARE(form().ColorValue(), clBtnFace);
    QVERIFY(ContrastOnItsPage(form().LabelTr1, QPalette::WindowText) >= kReadableContrast);
    QVERIFY(ContrastOnItsPage(form().EditTr_time, QPalette::Text) >= kReadableContrast);
    QVERIFY(DrawnContrast(form().EditTr_time) >= kReadableContrast);

    TWhats_new dialog(&form());
    dialog.EnsureBuilt();
    QLabel* title = dialog.Label1;
    QVERIFY(ContrastOnItsPage(title, QPalette::WindowText) >= kReadableContrast);
    QCOMPARE(title->palette().color(QPalette::WindowText).hue(), kMaroon.hue());

    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    QCOMPARE(form().LabelTr1->palette().color(QPalette::WindowText), kNavy);
    QCOMPARE(title->palette().color(QPalette::WindowText), kMaroon);
  }
};

QTEST_MAIN(ReadableColoursTest)

#include "readable_colours_test.moc"
