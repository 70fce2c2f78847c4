// The real message boxes, as the user reads them: every box shows its text as plain text,
// whole, so what the user typed is never read as markup or cut short.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <utility>

#include "form_fixture.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

struct ShownBox {
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  bool shown = false;
};

// Shows the box through the real seam and reads the open box's label before closing it.
ShownBox ShowAndRead(const std::function<void()>& show) {
  ShownBox seen;
  QTimer reader;
  reader.setInterval(10);
  QObject::connect(&reader, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    if (label) {
      seen.text = label->text();
      seen.format = label->textFormat();
      seen.shown = true;
    }
    box->accept();
  });
  reader.start();
  show();
  return seen;
}

}  // namespace

class MessageBoxesTest : public QObject {
  Q_OBJECT
 private slots:
  void EveryKindOfBoxShowsPlainText_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("markup in ShowMessage") << int(BoxKind::Message) << "<b>1</b>";
    QTest::newRow("entity in MessageBox") << int(BoxKind::MessageBox) << "&lt; &amp;";
    QTest::newRow("rich-text start in the error report")
        << int(BoxKind::ErrorReport) << "<qt>x</qt><br>";
  }
  void EveryKindOfBoxShowsPlainText() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QtMessageBoxes boxes;
    const ShownBox seen = ShowAndRead([&] {
      boxes.Show({static_cast<BoxKind>(kind), text.toStdString(), "Tarvola", BoxIcon::Error},
                 nullptr);
    });
    QVERIFY(seen.shown);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.text, text);
  }

  // A megabyte pasted into a field: the box opens at once, fits on the screen, and keeps the
  // quoted text's beginning and the sentence's end.
  void MegabyteShowsItsBeginningAndEnd() {
    const QString text =
        "'" + QString((1 << 20) - 1, '1') + "x" + "' is not a valid floating point value.";
    QtMessageBoxes boxes;
    const ShownBox seen = ShowAndRead([&] {
      boxes.Show({BoxKind::ErrorReport, text.toStdString(), "Tarvola", BoxIcon::Error}, nullptr);
    });
    QVERIFY(seen.shown);
    // Its lines may break inside the run of digits (ui/dialogs/messageboxes.h).
    const QString shown = QString(seen.text).remove(QChar(0x200B));
    const qsizetype cut = shown.indexOf(QString::fromUtf8(" … "));
    QVERIFY(cut > 0 && cut <= 1000);
    const QString tail = shown.mid(cut + 3);
    QVERIFY(!tail.isEmpty() && tail.size() <= 1000);
    QCOMPARE(shown, text.left(cut) + QString::fromUtf8(" … ") + text.right(tail.size()));
    // A text that fits is shown whole.
    const QString whole(300, 'y');
    const QString read =
        ShowAndRead([&] {
          boxes.Show({BoxKind::Message, whole.toStdString(), "Tarvola", BoxIcon::None}, nullptr);
        }).text;
    QCOMPARE(QString(read).remove(QChar(0x200B)), whole);
  }

  // The whole road of a typed text: the field, the number text's error, the report, the box.
  void TypedTextReachesTheBoxWhole_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("markup") << "<b>1</b>";
    QTest::newRow("entity") << "&lt;";
    QTest::newRow("NUL inside") << QString::fromUtf8("12.") + QChar(0) + QString::fromUtf8("5x");
    QTest::newRow("right-to-left override") << QString::fromUtf8("\u202e5,21");
  }
  void TypedTextReachesTheBoxWhole() {
    QFETCH(QString, typed);
    FormFixture fixture;
    auto previous = std::exchange(fixture.Seams().boxes, std::make_unique<QtMessageBoxes>());
    const ShownBox seen = ShowAndRead([&] { fixture.Form().Length_is->setText(typed); });
    fixture.Seams().boxes = std::move(previous);
    QVERIFY(seen.shown);
    QCOMPARE(seen.format, Qt::PlainText);
    // The typed text as typed; between the isolates only where it could reorder the
    // sentence.
    const bool isolated = typed.contains(QChar(0x202e));
    QCOMPARE(seen.text, "'" + (isolated ? QChar(0x2068) + typed + QChar(0x2069) : typed) +
                            "' is not a valid floating point value.");
  }
};

QTEST_MAIN(MessageBoxesTest)

#include "messageboxes_test.moc"
