// No control of the real window clips its own drawing: every control is at least as tall as
// its style draws it, keeping its place, and the angle page's marks, which stand above the
// page's top edge by design, keep their ink inside the page. CTest runs this at 96 dpi, at a
// scale factor of 2, at 192 dpi (TARVOLA_TEST_DPI picks the screen's density) and at 192 dpi
// with no scaling by Qt (TARVOLA_TEST_BASE_DPI=192: type and layout 1.6 times the design).

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "form_fixture.h"
#include "form_test.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

// The controls the layout places on a page or on the window: labels fit themselves.
QList<QWidget*> ControlsOf(QWidget* parent) {
  QList<QWidget*> controls;
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!qobject_cast<QLabel*>(w) && !w->objectName().isEmpty()) controls << w;
  return controls;
}

// The first row of the label's own drawing that holds ink, its antialiased edge included (a
// pixel clearly darker than the page), in the label's pixels.
std::optional<double> FirstInkRow(QLabel* label) {
  const QPixmap pixmap = label->grab();
  const QImage image = pixmap.toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 200) return y / pixmap.devicePixelRatio();
  return std::nullopt;
}

}  // namespace

class ControlsFitTest : public FormTest {
  Q_OBJECT
 private slots:
  void EveryControlIsAsTallAsItsStyleNeeds() {
    QHash<QWidget*, QPoint> designed;
    QList<QWidget*> all = ControlsOf(&form());
    for (TTabSheet* page : form().findChildren<TTabSheet*>()) all << ControlsOf(page);
    for (QWidget* control : all) designed.insert(control, control->pos());
    QVERIFY(all.size() > 40);
    fixture_->ShowActive();
    for (TTabSheet* page : form().findChildren<TTabSheet*>()) {
      form().PageControl1->SetActivePage(page);
      QCoreApplication::processEvents();
      for (QWidget* control : all) {
        if (!control->isVisible()) continue;
        const QString what = control->objectName() + " on " + page->objectName();
        QVERIFY2(control->height() >= control->sizeHint().height(),
                 qPrintable(what + QString(": %1 high, the style needs %2")
                                       .arg(control->height())
                                       .arg(control->sizeHint().height())));
        QVERIFY2(control->pos() == designed.value(control), qPrintable(what + " moved"));
      }
    }
    // The tick the issue was found on, by name.
    form().PageControl1->SetActivePage(form().TabSheet6);
    QVERIFY(form().Check_top->height() >= form().Check_top->sizeHint().height());
  }

  // At any width, and at any density (the suite runs at 96 and 192 dpi), the controls beside
  // the pages lie inside the window, clear of the tabs, of the showing page's controls and of
  // each other, wide enough for their captions; the tabs and the pages' controls lie inside
  // the window too.
  void NothingOverlapsAtAnyWidth_data() {
    QTest::addColumn<int>("width");
    for (const int width : {400, 540, 640, 800, 1024, 1600}) QTest::addRow("%d px", width) << width;
  }
  void NothingOverlapsAtAnyWidth() {
    QFETCH(int, width);
    form().SetAlign(alNone);
    form().SetBounds(0, 0, width, 129);
    fixture_->ShowActive();
    QTest::mouseClick(form().BitBtn2, Qt::LeftButton);  // the places show too
    const QList<QWidget*> beside = {form().BitBtn2, form().Okrugl_do, form().BitBtn1};
    for (TTabSheet* page : form().findChildren<TTabSheet*>()) {
      form().PageControl1->SetActivePage(page);
      QCoreApplication::processEvents();
      const QRect client = form().rect();
      const QString where =
          QString("%1 px wide (%2), %3: ").arg(width).arg(form().width()).arg(page->objectName());
      const auto in = [&](QWidget* w) { return QRect(w->mapTo(&form(), QPoint()), w->size()); };
      for (int i = 0; i < form().PageControl1->PageCount(); ++i)
        QVERIFY2(client.contains(form().PageControl1->TabRect(i)),
                 qPrintable(where + "tab " + QString::number(i) + " outside the window"));
      QList<QWidget*> pageControls;
      for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) pageControls << w;
      for (QWidget* w : pageControls)
        QVERIFY2(client.contains(in(w)), qPrintable(where + w->objectName() + " cut off"));
      for (QWidget* b : beside) {
        const QString what = where + b->objectName();
        QVERIFY2(client.contains(in(b)), qPrintable(what + " cut off"));
        for (int i = 0; i < form().PageControl1->PageCount(); ++i)
          QVERIFY2(!in(b).intersects(form().PageControl1->TabRect(i)),
                   qPrintable(what + " covers tab " + QString::number(i)));
        for (QWidget* w : pageControls)
          QVERIFY2(!in(b).intersects(in(w)), qPrintable(what + " covers " + w->objectName()));
        for (QWidget* other : beside)
          QVERIFY2(other == b || !in(b).intersects(in(other)),
                   qPrintable(what + " covers " + other->objectName()));
      }
      for (QPushButton* button : {form().BitBtn1, form().BitBtn2})
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 6 <= button->width(),
                 qPrintable(where + button->text() + " does not fit its button"));
    }
  }

  void MarksAboveThePageKeepTheirInkInside() {
    fixture_->ShowActive();
    for (TTabSheet* page : {form().TabSheet1, form().TabSheet4}) {
      form().PageControl1->SetActivePage(page);
      QCoreApplication::processEvents();
      for (QLabel* label : page->findChildren<QLabel*>()) {
        const std::optional<double> ink = FirstInkRow(label);
        QVERIFY2(ink, qPrintable(label->objectName() + " draws nothing"));
        // Ink that reaches the page's top edge is ink the edge cuts: one clear row above it.
        QVERIFY2(label->y() + *ink >= 1,
                 qPrintable(label->objectName() +
                            QString(" ink starts %1 px above the page").arg(-(label->y() + *ink))));
      }
    }
  }
};

int main(int argc, char** argv) {
  const QByteArray dpi = qEnvironmentVariableIsSet("TARVOLA_TEST_DPI") ? qgetenv("TARVOLA_TEST_DPI")
                                                                       : QByteArray("96");
  // The density Qt scales from: at the screen's own density, larger type without Qt's
  // scaling, as a desktop's font setting gives (QT_FONT_DPI).
  const QByteArray base = qEnvironmentVariableIsSet("TARVOLA_TEST_BASE_DPI")
                              ? qgetenv("TARVOLA_TEST_BASE_DPI")
                              : QByteArray("96");
  QTemporaryDir dir;
  const QString config = dir.filePath("screen.json");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(
      R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1600, "height": 900, "logicalDpi": )" +
      dpi + R"(, "logicalBaseDpi": )" + base + R"(, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  QApplication app(argc, argv);
  ControlsFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "controls_fit_test.moc"
