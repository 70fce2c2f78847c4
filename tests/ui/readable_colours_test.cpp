// Every text of both windows against what is actually drawn behind it: readable (4.5:1) in
// whatever colour the user picks and under either desktop scheme. The designed text colours
// (the clock and "Сегодня:" in navy, the about page's title in maroon) are kept on light
// backgrounds and drawn in the same hue light enough for 7:1 wherever the colour behind them
// is dark; the fields' and lists' frames stand out from their page (3:1).

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/contrast.h"
#include "form_fixture.h"
#include "form_test.h"
#include "ui/dialogs/whatsnew.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/spinedit.h"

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

// A high-contrast scheme: white on black everywhere.
QPalette HighContrastScheme() {
  QPalette p = QApplication::palette();
  for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
    p.setColor(role, Qt::black);
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    p.setColor(role, Qt::white);
  p.setColor(QPalette::Highlight, QColor(0, 255, 255));
  p.setColor(QPalette::HighlightedText, Qt::black);
  return p;
}

// How far the frame of a control stands out from the page around it: the most contrasting of
// the pixels of its left edge (at mid-height) and its top edge (at mid-width), against the
// colour just outside it.
double FrameContrast(const QImage& image, QWidget* window, QWidget* control) {
  const QRect box(control->mapTo(window, QPoint(0, 0)), control->size());
  const Rgb outside = AsRgb(image.pixelColor(box.left() - 2, box.center().y()));
  double best = 1;
  for (int d = 0; d < 3; ++d) {
    best = std::max(
        best, ContrastRatio(AsRgb(image.pixelColor(box.left() + d, box.center().y())), outside));
    best = std::max(
        best, ContrastRatio(AsRgb(image.pixelColor(box.center().x(), box.top() + d)), outside));
  }
  return best;
}

QPalette DarkScheme() {
  QPalette dark = QApplication::palette();
  dark.setColor(QPalette::Window, QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::Text, Qt::white);
  return dark;
}

// One text as the window drew it: the colour that fills most of the text's box is what is
// behind it; the text is drawn in its palette colour.
struct DrawnText {
  QString name;
  QRect box;  // in the window's coordinates
  QColor text;
  bool designed = true;  // the scheme's colour for its kind of text, or the design's own
};

// The texts the window shows now: captions of the visible tabs, labels, check boxes,
// buttons, fields (a list's or a spin edit's text part among them), the help texts.
std::vector<DrawnText> ShownTexts(QWidget* window) {
  std::vector<DrawnText> texts;
  const auto add = [&](QWidget* w, QRect local, QPalette::ColorRole role, const QString& name) {
    const QColor colour = w->palette().color(role);
    const bool designed =
        colour == QApplication::palette(w).color(role) || colour == kNavy || colour == kMaroon;
    texts.push_back(
        {name, QRect(w->mapTo(window, local.topLeft()), local.size()), colour, designed});
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || w->window() != window) continue;
    const QString name = w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName();
    if (auto* pages = qobject_cast<TPageControl*>(w)) {
      QWidget* strip = pages->TabStrip();
      for (int i = 0; i < pages->PageCount(); ++i)
        add(strip, pages->TabRect(i).translated(-strip->pos()).adjusted(4, 4, -4, -2),
            QPalette::WindowText, pages->Page(i)->objectName() + " tab");
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (!label->text().isEmpty()) add(w, w->contentsRect(), QPalette::WindowText, name);
    } else if (qobject_cast<QCheckBox*>(w)) {
      QStyleOptionButton option;
      option.initFrom(w);
      add(w, w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w),
          QPalette::WindowText, name);
    } else if (qobject_cast<QPushButton*>(w)) {
      add(w, w->rect().adjusted(4, 4, -4, -4), QPalette::ButtonText, name);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (edit->text().isEmpty()) continue;
      // A list's or a spin edit's text part is named after its control.
      const QString owner = qobject_cast<QComboBox*>(w->parentWidget()) ||
                                    qobject_cast<QAbstractSpinBox*>(w->parentWidget())
                                ? w->parentWidget()->objectName()
                                : name;
      add(w, w->rect().adjusted(3, 3, -3, -3), QPalette::Text, owner);
    } else if (auto* help = qobject_cast<QPlainTextEdit*>(w)) {
      add(help->viewport(), help->viewport()->rect().adjusted(2, 2, -2, -2), QPalette::Text, name);
      texts.back().text = help->palette().color(QPalette::Text);
    }
  }
  return texts;
}

// Checks every shown text of the window against the colour drawn behind it.
void VerifyReadable(QWidget* window, const QString& where) {
  QCoreApplication::processEvents();
  const QImage image = window->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  for (const DrawnText& t : ShownTexts(window)) {
    const QRect box(QPoint(qRound(t.box.left() * ratio), qRound(t.box.top() * ratio)),
                    QSize(qRound(t.box.width() * ratio), qRound(t.box.height() * ratio)));
    QHash<QRgb, int> count;
    QRgb behind = 0;
    int most = 0;
    for (int y = std::max(0, box.top()); y <= std::min(image.height() - 1, box.bottom()); ++y)
      for (int x = std::max(0, box.left()); x <= std::min(image.width() - 1, box.right()); ++x) {
        const QRgb pixel = image.pixel(x, y) | 0xff000000u;
        if (++count[pixel] > most) most = count[pixel], behind = pixel;
      }
    QVERIFY2(most > 0, qPrintable(where + ": " + t.name + " is not drawn"));
    double strongest = 1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
      strongest =
          std::max(strongest, ContrastRatio(AsRgb(QColor(it.key())), AsRgb(QColor(behind))));
    const double designed = ContrastRatio(AsRgb(t.text), AsRgb(QColor(behind)));
    // A colour kept as designed reads from 4.5:1; one chosen because the design did not
    // read is chosen well clear of that, at 7:1.
    // (or, on a mid-grey where nothing does, as far as white or black go).
    const double reachable = std::max(ContrastRatio({0, 0, 0}, AsRgb(QColor(behind))),
                                      ContrastRatio({255, 255, 255}, AsRgb(QColor(behind))));
    QVERIFY2(designed >= (t.designed ? kReadableContrast : std::min(kEnhancedContrast, reachable)),
             qPrintable(QString("%1: %2 in %3 on %4 gives %5:1")
                            .arg(where, t.name, t.text.name(), QColor(behind).name())
                            .arg(designed, 0, 'f', 2)));
    // And the text really is drawn in that colour: its strongest pixels come near it (a thin
    // glyph's smoothed edges never quite reach it).
    QVERIFY2(strongest >= designed * 0.6,
             qPrintable(QString("%1: %2 drawn at %3:1 only, in %4 on %5")
                            .arg(where, t.name)
                            .arg(strongest, 0, 'f', 2)
                            .arg(t.text.name(), QColor(behind).name())));
  }
}

}  // namespace

class ReadableColoursTest : public FormTest {
  Q_OBJECT
 private:
  QPalette lightScheme_;

 private slots:
  void init() {
    fixture_ = std::make_unique<FormFixture>();
    fixture_->ShowActive();
    form().PageControl1->SetActivePage(form().TabSheet7);
  }
  void cleanup() {
    fixture_.reset();
    QApplication::setPalette(lightScheme_);
  }
  void initTestCase() { lightScheme_ = QApplication::palette(); }

  // Every page of both windows, with every field holding a text, in the colours a user is
  // most likely to end up with: the colour dialog's first (black), the design's navy, white
  // and a mid-grey, under a light and a dark desktop scheme.
  void EveryTextOnEveryPage_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("window");
    for (const bool dark : {false, true})
      for (const auto& [name, colour] :
           {std::pair{"black", QColor(0, 0, 0)}, std::pair{"navy", QColor(0, 0, 128)},
            std::pair{"white", QColor(255, 255, 255)},
            std::pair{"mid-grey", QColor(128, 128, 128)}})
        QTest::addRow("%s scheme, %s", dark ? "dark" : "light", name) << dark << colour;
  }
  void EveryTextOnEveryPage() {
    QFETCH(bool, dark);
    QFETCH(QColor, window);
    if (dark) QApplication::setPalette(DarkScheme());
    form().SetColor(window);
    // Every field shows a text: the results and the stopwatch as the user sees them, and
    // rounding is on, so that the spin edit of its places shows too.
    QTest::mouseClick(form().BitBtn2, Qt::LeftButton);
    QVERIFY(form().Okrugl_do->Visible());
    form().Edit_d->setText("1");
    for (QLineEdit* edit : form().findChildren<QLineEdit*>())
      if (edit->text().isEmpty()) SetQuietly(edit, "12,5");
    for (int i = 0; i < form().PageControl1->PageCount(); ++i) {
      form().PageControl1->SetActivePageIndex(i);
      VerifyReadable(&form(), form().PageControl1->Page(i)->objectName());
      if (QTest::currentTestFailed()) return;
    }
    TWhats_new help(&form());
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    for (int i = 0; i < help.PageControl1->PageCount(); ++i) {
      help.PageControl1->SetActivePageIndex(i);
      VerifyReadable(&help, "help " + help.PageControl1->Page(i)->objectName());
      if (QTest::currentTestFailed()) return;
    }
  }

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

  // The frames of the fields, the lists and the spin edit, none of them focused, tell where
  // each begins (3:1) on the colour the user chose and under a high-contrast scheme; the
  // style's own frame is black on black.
  void FramesOfFieldsAndListsShow_data() {
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<QColor>("window");
    QTest::newRow("black") << false << QColor(0, 0, 0);
    QTest::newRow("navy") << false << QColor(0, 0, 128);
    QTest::newRow("button face") << false << QColor();
    QTest::newRow("high contrast") << true << QColor();
    QTest::newRow("high contrast, white chosen") << true << QColor(255, 255, 255);
  }
  void FramesOfFieldsAndListsShow() {
    QFETCH(bool, highContrast);
    QFETCH(QColor, window);
    if (highContrast) QApplication::setPalette(HighContrastScheme());
    if (window.isValid()) form().SetColor(window);
    QTest::mouseClick(form().BitBtn2, Qt::LeftButton);  // the spin edit shows
    form().BitBtn1->setFocus();
    for (int i = 0; i < form().PageControl1->PageCount(); ++i) {
      form().PageControl1->SetActivePageIndex(i);
      QCoreApplication::processEvents();
      const QImage image = form().grab().toImage();
      QList<QWidget*> controls = {form().Okrugl_do};
      for (QWidget* w :
           form().PageControl1->Page(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) controls << w;
      for (QWidget* control : controls) {
        const double contrast = FrameContrast(image, &form(), control);
        QVERIFY2(
            contrast >= kVisibleFrameContrast,
            qPrintable(
                QString("%1: frame at %2:1").arg(control->objectName()).arg(contrast, 0, 'f', 2)));
      }
    }
  }

  void DarkDesktopScheme() {
    const QPalette light = QApplication::palette();
    QApplication::setPalette(DarkScheme());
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
