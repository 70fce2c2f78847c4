// Both dialogs on a small screen at twice the scale (1280×800 at QT_SCALE_FACTOR=2, a work
// area of 640×400; and a 1024×600 screen at twice the density): each is placed, and where
// needed sized, inside the screen's work area, so that its buttons can be reached; so is an
// error box quoting a long paste, its text whole.

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <utility>
#include <vector>

#include "form_fixture.h"
#include "ui/app/seams.h"
#include "ui/dialogs/messageboxes.h"
#include "ui/dialogs/whatsnew.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Every button of the dialog lies inside the dialog and the work area, whole.
void VerifyButtonsReachable(QWidget* dialog) {
  const QRect inside = dialog->rect();
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(dialog)) continue;
    const QRect at(button->mapTo(dialog, QPoint()), button->size());
    QVERIFY2(inside.contains(at), qPrintable(button->text() + " is cut off by the dialog"));
    QVERIFY2(WorkArea().contains(QRect(button->mapToGlobal(QPoint()), button->size())),
             qPrintable(button->text() + " is off the screen"));
  }
}

}  // namespace

class DialogsFitTest : public QObject {
  Q_OBJECT
 private slots:
  void ColourDialogFitsTheWorkArea() {
    FormFixture fixture;
    fixture.ShowActive();
    // Looked at while it runs, then closed: the checks come after it has ended.
    QRect frame;
    QImage drawn;
    std::vector<std::pair<QString, QRect>> buttons;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (QTest::qWaitForWindowExposed(dialog)) {
        frame = dialog->frameGeometry();
        drawn = dialog->grab().toImage();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
          if (button->isVisibleTo(dialog))
            buttons.emplace_back(button->text(),
                                 QRect(button->mapToGlobal(QPoint()), button->size()));
      }
      dialog->reject();
    });
    RunColorDialog(Qt::black, &fixture.Form());
    QVERIFY2(WorkArea().contains(frame), qPrintable(QString("%1x%2 at %3,%4")
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(frame.x())
                                                        .arg(frame.y())));
    QVERIFY(!buttons.empty());
    for (const auto& [text, at] : buttons)
      QVERIFY2(WorkArea().contains(at) && frame.contains(at), qPrintable(text));
  }

  // A long paste quoted by the error report: the box lies inside the work area, and its text
  // is laid out whole inside the box, the sentence's end included, however long the paste.
  void ErrorBoxWithALongPasteFitsTheWorkArea_data() {
    QTest::addColumn<int>("digits");
    QTest::newRow("300 digits") << 300;
    QTest::newRow("2000 digits") << 2000;
    QTest::newRow("200,000 digits") << 200000;
  }
  void ErrorBoxWithALongPasteFitsTheWorkArea() {
    QFETCH(int, digits);
    const QString end = "x' is not a valid floating point value.";
    const QString text = "'" + QString(digits, '1') + end;
    FormFixture fixture;
    fixture.ShowActive();
    QRect frame, label;
    QString shown;
    int needed = 0;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      if (QTest::qWaitForWindowExposed(box)) {
        frame = box->frameGeometry();
        const auto* quoted = box->findChild<QLabel*>("qt_msgbox_label");
        label = QRect(quoted->mapTo(box, QPoint()), quoted->size());
        shown = quoted->text().remove(QChar(0x200B));
        needed = quoted->heightForWidth(quoted->width());
      }
      box->accept();
    });
    QtMessageBoxes().Show({BoxKind::ErrorReport, text.toStdString(), "Tarvola", BoxIcon::Error},
                          &fixture.Form());
    QVERIFY2(WorkArea().contains(frame), qPrintable(QString("%1x%2 at %3,%4")
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(frame.x())
                                                        .arg(frame.y())));
    QVERIFY(QRect(QPoint(), frame.size()).contains(label));
    QVERIFY2(needed <= label.height(),
             qPrintable(QString("%1 > %2").arg(needed).arg(label.height())));
    QVERIFY(shown.startsWith("'111"));
    QVERIFY2(shown.endsWith(end), qPrintable(shown.right(60)));
  }

  void HelpDialogFitsTheWorkArea() {
    FormFixture fixture;
    fixture.ShowActive();
    TWhats_new help(&fixture.Form());
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTRY_VERIFY(WorkArea().contains(help.frameGeometry()));
    VerifyButtonsReachable(&help);
    // The pages above OK, whatever room is left to them.
    QVERIFY(help.PageControl1->geometry().bottom() < help.BitBtn1->y());
  }
};

// The screen is 1280×800 at 96 dpi and Qt's scale 2 unless TARVOLA_TEST_SCREEN gives
// "width height dpi" (the scale then comes from the environment).
int main(int argc, char** argv) {
  QList<QByteArray> screen = qgetenv("TARVOLA_TEST_SCREEN").split(' ');
  if (screen.size() != 3) {
    screen = {"1280", "800", "96"};
    qputenv("QT_SCALE_FACTOR", "2");
  }
  QTemporaryDir dir;
  const QString config = dir.filePath("screen.json");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": )" + screen[0] +
             R"(, "height": )" + screen[1] + R"(, "logicalDpi": )" + screen[2] +
             R"(, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  QApplication app(argc, argv);
  DialogsFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "dialogs_fit_test.moc"
