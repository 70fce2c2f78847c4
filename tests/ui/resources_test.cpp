// The compiled-in resources: the help texts, the about picture and the icons that the window
// reads by their resource paths.

#include <QFile>
#include <QImage>
#include <QtTest>

#include "ui/app/windowicon.h"

class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void helpTextsAreUtf8Lines_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("line6");
    QTest::newRow("whats new") << ":/help/whats_new.txt" << 8
                               << QString::fromUtf8(
                                      "  * перевод цифр из римской системы счисления в  арабскую "
                                      "и обратно");
    QTest::newRow("notes") << ":/help/notes.txt" << 9
                           << QString::fromUtf8(
                                  "1\u00B023'12\\\"               = "
                                  "0,0242018989602963");
  }
  void helpTextsAreUtf8Lines() {
    QFETCH(QString, path);
    QFETCH(int, lines);
    QFETCH(QString, line6);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.endsWith('\n'));
    text.chop(1);  // what the dialog shows
    // With the final newline cut off, the split has no empty last element: "a\nb" gives 2 lines,
    // where "a\nb\n" would give 3.
    const QStringList split = text.split('\n');
    QCOMPARE(split.size(), lines);
    // Index 5 exists by now, since a count other than the row's 8 or 9 has already ended the test.
    QCOMPARE(split.at(5), line6);
  }

  void aboutPictureIs32By32In16Colours() {
    const QImage picture(":/images/about.png");
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(32, 32));
    // QImage reports 0 colours for an image without a colour table, so this demands an indexed
    // picture.
    QVERIFY(picture.colorCount() > 0);
    QVERIFY(picture.colorCount() <= 16);
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);  // the corners show the page
    QCOMPARE(picture.pixelColor(16, 16).alpha(), 255);
  }

  void iconsOfEverySize_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256})
      QTest::newRow(qPrintable(QString::number(size))) << size;
  }
  void iconsOfEverySize() {
    QFETCH(int, size);
    const QImage icon(QString(":/icons/tarvola-%1.png").arg(size));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
  }

  // The window manager picks the nearest picture: a dense screen's switcher and task list ask
  // for more than 48 px.
  void windowIconServesDenseScreens() {
    const QList<QSize> sizes = tarvola::ProgramWindowIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128})
      QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    for (const QSize& size : sizes) QVERIFY(!tarvola::ProgramWindowIcon().pixmap(size).isNull());
  }
};

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
