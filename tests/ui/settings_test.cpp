// The window's settings file: what a first run writes, what each saved value gives the
// window at the next start, what a close writes back, and a close that cannot write.
// The screen is 1024 x 768 with the offscreen platform's frame margins, so the bounds in the
// file are those of the frame: 129 high, 1024 wide, while the client area is smaller.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "core/units.h"
#include "form_fixture.h"
#include "support/test_user.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/spinedit.h"
#include "ui/window/formsettings.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

// Ends every line with CR LF, the last one too, so results can be joined to other text and
// compared byte for byte with a written file. An empty string in the list gives a blank line.
QByteArray Lines(const QStringList& lines) {
  QByteArray text;
  for (const QString& line : lines) text += line.toUtf8() + "\r\n";
  return text;
}

// What a first run with no settings file writes when it is closed at once.
QByteArray Sample() {
  // The order here is the order in which the keys are written to a new file, so it matters as much
  // as the values. The bounds hold only for a screen 1024 wide; main sets that screen up.
  return Lines({"[Form]",         "Top=0",         "Left=0",        "WState=0",
                "Height=129",     "Width=1024",    "Length_Box1=3", "Length_Box2=3",
                "SquareBox1=3",   "SquareBox2=3",  "MassBox_1=2",   "MassBox_2=2",
                "SpeedBox1_1=3",  "SpeedBox2_1=3", "SpeedBox1_2=0", "SpeedBox2_2=0",
                "page=TabSheet1", "round to=15",   "use_round=0",   "color=-2147483633",
                "align=0",        "FormStyle=3"});
}

// The marker text keeps a missing or unreadable file apart from an empty one, so a comparison
// fails with a visible reason.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// Line by line first, so that a difference is shown where it is; then byte for byte.
#define COMPARE_FILE(actual, expected)                           \
  do {                                                           \
    const QByteArray actual_ = (actual), expected_ = (expected); \
    QCOMPARE(QString::fromUtf8(actual_).split("\r\n"),           \
             QString::fromUtf8(expected_).split("\r\n"));        \
    QCOMPARE(actual_, expected_);                                \
  } while (false)

// The file a save of these settings writes, as text.
QByteArray SavedText(const WindowSettings& settings, const QString& path) {
  // The writer keeps the lines of an existing file and changes keys in place. Removing the file
  // first makes the result depend on the settings alone, and a failed write shows as "<no file>"
  // rather than as old text.
  QFile::remove(path);
  WriteWindowSettings(path.toStdString(), settings, [](const std::string&) { return 0; });
  return ReadAll(path);
}

// The value a line "key=value" of the file holds, or "<none>".
QString WrittenValue(const QString& path, const QString& key) {
  // Sections are not looked at and case counts: the first line that starts with the key and "="
  // wins. The "=" belongs to the match, so a key that is the beginning of a longer one does not
  // match it. For "round to" the line "round to=3" gives "3".
  for (const QByteArray& line : ReadAll(path).split('\n')) {
    const QString text = QString::fromUtf8(line).remove('\r');
    if (text.startsWith(key + "=")) return text.mid(key.size() + 1);
  }
  return "<none>";
}

// The checks in here return from this helper only. When one fails the test is marked as failed,
// but the calling function runs on.
void ShowAsStartUpDoes(TMainForm& form) {
  form.show();  // keeps the state the settings set: minimised, maximised or normal
  if (form.windowState() & Qt::WindowMinimized)
    // Nothing is exposed; the window's state reaches its native window with the show.
    QTRY_VERIFY(form.windowHandle() && (form.windowHandle()->windowStates() & Qt::WindowMinimized));
  else
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// One thing to look at in the window, as text: "page", "state", "bounds", "on top",
// "Check_top", "color", "rounding", "RoundFormat", "ComboBoxWstate", a unit list by name
// (its index and text), "shown <control>", or "written <key>", which closes the window and
// reads the key back.
QString Observe(FormFixture& fixture, const QString& what) {
  // The fixed words and the two prefixes are tried first; whatever is left is taken as the object
  // name of a unit list.
  TMainForm& form = fixture.Form();
  if (what == "page") return form.PageControl1->ActivePage()->objectName();
  if (what == "state") {
    // Minimised is tested first because Qt's window states are flags and a window can be minimised
    // and maximised at once.
    const Qt::WindowStates state = form.windowState();
    if (state & Qt::WindowMinimized) return "minimised";
    return state & Qt::WindowMaximized ? "maximised" : "normal";
  }
  if (what == "bounds") {
    const QRect b = form.BoundsRect();
    return QString("%1,%2,%3,%4").arg(b.left()).arg(b.top()).arg(b.width()).arg(b.height());
  }
  if (what == "on top") return form.windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? "yes" : "no";
  if (what == "Check_top") return form.Check_top->isChecked() ? "ticked" : "unticked";
  if (what == "color") {
    // Compared with the palette rather than a fixed value, so the answer holds for whatever style
    // the platform picks.
    if (form.Color() == QApplication::palette().color(QPalette::Button)) return "button face";
    return form.Color().name();
  }
  if (what == "rounding") {
    // isHidden tells whether the control itself was hidden. isVisible would also be false when
    // only a parent is not showing. The default reads "off 15 regular": hidden, 15 places, button
    // not bold.
    return QString("%1 %2 %3")
        .arg(form.Okrugl_do->isHidden() ? "off" : "on")
        .arg(form.Okrugl_do->Value())
        .arg(form.BitBtn2->font().bold() ? "bold" : "regular");
  }
  if (what == "RoundFormat") return QString::fromStdString(form.RoundFormat);
  if (what == "ComboBoxWstate") return QString::number(form.ComboBoxWstate->ItemIndex());
  // The first "written" item closes the window, which saves the file; later ones find it closed
  // and only read. Rows therefore put these items last, after the ones that look at the live
  // window.
  if (what.startsWith("written ")) {
    if (form.isVisible()) form.close();
    return WrittenValue(fixture.SettingsPath(), what.mid(8));
  }
  if (what.startsWith("shown ")) {
    // Hidden is meant for the control itself, so a control on a page that is not in front still
    // counts as shown.
    const QWidget* widget = form.findChild<QWidget*>(what.mid(6));
    return widget ? (widget->isHidden() ? "no" : "yes") : "<none>";
  }
  // A list without a selection gives "-1 " with the blank at the end, since the index is followed
  // by an empty text. Expected values must keep that blank.
  if (auto* list = form.findChild<TComboBox*>(what))
    return QString("%1 %2").arg(list->ItemIndex()).arg(list->Text());
  // A misspelt item comes back as text that matches no expected value, so the row fails instead of
  // passing unnoticed.
  return "<unknown: " + what + ">";
}

}  // namespace

// Qt Test runs each private slot as a test and takes the rows from the slot of the same name
// ending in _data. Each test builds its own FormFixture, so it starts from the file it names and
// not from what another test saved.
class SettingsTest : public QObject {
  Q_OBJECT
 private slots:
  void FirstRunWritesTheSample() {
    FormFixture fixture;
    // Also shows that building the window does not write the file; only then is the text read
    // below the work of the close.
    QVERIFY(!QFile::exists(fixture.SettingsPath()));
    ShowAsStartUpDoes(fixture.Form());
    // A precondition of the sample: its Width=1024 is the docked width of this screen.
    QCOMPARE(fixture.Form().screen()->availableGeometry().width(), 1024);
    fixture.Form().close();
    QVERIFY(!fixture.Form().isVisible());
    COMPARE_FILE(ReadAll(fixture.SettingsPath()), Sample());
    QVERIFY(fixture.Boxes().Boxes().empty());
  }

  void SavedValuesAtTheNextStart_data() {
    QTest::addColumn<QByteArray>("file");  // null: no settings file at all
    QTest::addColumn<QStringList>("expected");
    // The same four values go into the docking rows below, so that only the align key accounts for
    // the different bounds. It has no section line and must follow one.
    const QByteArray freeAt = "Left=100\r\nTop=200\r\nWidth=600\r\nHeight=129\r\n";
    QTest::newRow("no file: the defaults")
        << QByteArray() << QStringList{"page=TabSheet1",          "state=normal",
                                       "bounds=0,0,1024,129",     "on top=yes",
                                       "Check_top=ticked",        "color=button face",
                                       "rounding=off 15 regular", "RoundFormat=",
                                       "ComboBoxWstate=0",        "Length_Box1=3 м.",
                                       "SquareBox2=3 кв. м.",     "MassBox_1=2 кг.",
                                       "SpeedBox1_1=3 м.",        "SpeedBox2_2=0 сек."};
    QTest::newRow("the sample file gives the defaults again")
        << Sample()
        << QStringList{"page=TabSheet1", "bounds=0,0,1024,129", "on top=yes",
                       "rounding=off 15 regular", "ComboBoxWstate=0"};
    // The page value is matched with its case, unlike the section and key names in the row after
    // next, so this name is unknown and the default page stays.
    QTest::newRow("page name in lower case: the angles page")
        << Lines({"[Form]", "page=tabsheet2"}) << QStringList{"page=TabSheet1"};
    QTest::newRow("TabSheet9 is the area page")
        << Lines({"[Form]", "page=TabSheet9"}) << QStringList{"page=TabSheet9"};
    // "massbox_1= 4" is read as index 4 of the list MassBox_1, and the blanks on both sides of
    // TabSheet3 are dropped.
    QTest::newRow("section and keys match in any case, blanks around values ignored")
        << Lines({"[FORM]", "PAGE =  TabSheet3  ", "massbox_1= 4"})
        << QStringList{"page=TabSheet3", "MassBox_1=4 тонна"};
    QTest::newRow("maximised: the bounds are not read")
        << Lines({"[Form]", "WState=2", "Top=300", "Left=300", "Height=50", "Width=50"})
        << QStringList{"state=maximised", "bounds=0,0,1024,768", "written WState=2"};
    QTest::newRow("minimised") << Lines({"[Form]", "WState=1"})
                               << QStringList{"state=minimised", "written WState=1"};
    QTest::newRow("free: at the saved place and size")
        << "[Form]\r\nalign=2\r\n" + freeAt
        << QStringList{"ComboBoxWstate=2", "bounds=100,200,600,129", "written Left=100",
                       "written Width=600"};
    QTest::newRow("docked to the top: full width, only the height kept")
        << "[Form]\r\nalign=0\r\n" + freeAt
        << QStringList{"ComboBoxWstate=0", "bounds=0,0,1024,129"};
    // The top follows from the height: 768 - 129 = 639. The saved Left, Top and Width play no
    // part.
    QTest::newRow("docked to the bottom")
        << "[Form]\r\nalign=1\r\n" + freeAt
        << QStringList{"ComboBoxWstate=1", "bounds=0,639,1024,129"};
    // The index is not kept as read: the list falls back to -1, and the close writes -1 in place
    // of 7.
    QTest::newRow("docking index 7: no selection, docked to the top")
        << "[Form]\r\nalign=7\r\n" + freeAt
        << QStringList{"ComboBoxWstate=-1", "bounds=0,0,1024,129", "written align=-1"};
    // 0x90 is 9 * 16 = 144, the height expected.
    QTest::newRow("hexadecimal height")
        << Lines({"[Form]", "align=2", "Left=10", "Top=20", "Width=500", "Height=0x90"})
        << QStringList{"bounds=10,20,500,144"};
    // 2147483647 is the largest 32-bit signed integer, so adding any positive offset to it before
    // limiting it would overflow.
    QTest::newRow("huge bounds: the work area at most")
        << Lines({"[Form]", "align=2", "Width=2147483647", "Height=2147483647"})
        << QStringList{"bounds=0,0,1024,768", "written Width=1024", "written Height=768"};
    // Without an align key the window is docked to the top, which is why Left=100 has no effect.
    QTest::newRow("huge bounds docked: the work area's height at most")
        << Lines({"[Form]", "Left=100", "Width=100000", "Height=100000"})
        << QStringList{"bounds=0,0,1024,768"};
    QTest::newRow("a free window off every screen comes onto the screen")
        << Lines({"[Form]", "align=2", "Left=-5000", "Top=-5000", "Width=600", "Height=129"})
        << QStringList{"bounds=0,0,600,129", "written Left=0", "written Top=0"};
    // The size is kept and the place gives way: 1024 - 600 = 424 and 768 - 129 = 639.
    QTest::newRow("off the screen to the lower right: moved in whole")
        << Lines({"[Form]", "align=2", "Left=3000", "Top=2000", "Width=600", "Height=129"})
        << QStringList{"bounds=424,639,600,129"};
    // The format has one "#" for each place, so 3 gives "0.###"; with rounding off it is empty.
    QTest::newRow("rounding on with 3 places")
        << Lines({"[Form]", "use_round=1", "round to=3"})
        << QStringList{"rounding=on 3 bold", "RoundFormat=0.###", "written use_round=1",
                       "written round to=3"};
    QTest::newRow("use_round 5 counts as on")
        << Lines({"[Form]", "use_round=5"}) << QStringList{"rounding=on 15 bold"};
    // The number of places is kept and written back even while rounding is off.
    QTest::newRow("use_round yes counts as off")
        << Lines({"[Form]", "use_round=yes", "round to=4"})
        << QStringList{"rounding=off 4 regular", "RoundFormat=", "written round to=4"};
    QTest::newRow("round to 25: 17 places")
        << Lines({"[Form]", "round to=25", "use_round=1"})
        << QStringList{"rounding=on 17 bold", "RoundFormat=0.#################"};
    // Negative counts are raised to 0. The format then keeps its point with no "#" after it.
    QTest::newRow("round to -4: no places")
        << Lines({"[Form]", "round to=-4", "use_round=1"})
        << QStringList{"rounding=on 0 bold", "RoundFormat=0.", "written round to=0"};
    // Out of range in either direction means no selection, and -1 is saved. Text that is not a
    // number, in the next row, gives the default index instead.
    QTest::newRow("unit index beyond the list: no selection, empty text")
        << Lines({"[Form]", "Length_Box1=40", "SpeedBox2_2=-2"})
        << QStringList{"Length_Box1=-1 ", "SpeedBox2_2=-1 ", "Length_Box2=3 м.",
                       "written Length_Box1=-1", "written SpeedBox2_2=-1"};
    QTest::newRow("unit index not a number: the default")
        << Lines({"[Form]", "Length_Box1=abc"}) << QStringList{"Length_Box1=3 м."};
    // Red sits in the lowest byte of the saved number: 255 is 0x0000FF, which Qt names #ff0000.
    QTest::newRow("a plain colour")
        << Lines({"[Form]", "color=255"}) << QStringList{"color=#ff0000", "written color=255"};
    QTest::newRow("not on top") << Lines({"[Form]", "FormStyle=0"})
                                << QStringList{"on top=no", "Check_top=unticked",
                                               "written FormStyle=0"};
    // The rounding clicks refresh the pages after the lists are set: the speed page pairs a
    // restored knot with the hour and hides its time list.
    QTest::newRow("a knot restored: its time list set to the hour and hidden")
        << Lines({"[Form]", "SpeedBox1_1=" + QString::number(kKnotIndex), "SpeedBox1_2=0",
                  "SpeedBox2_2=1"})
        << QStringList{"SpeedBox1_2=2 час",  "shown SpeedBox1_2=no",  "shown Lab3=no",
                       "SpeedBox2_2=1 мин.", "shown SpeedBox2_2=yes", "written SpeedBox1_2=2"};
    // The length has to be given because the text holds zero bytes, at the first of which a plain
    // conversion would stop. The 24 bytes run through the last zero: 2 + 6 + 1 + 14 + 1.
    QTest::newRow("a binary file gives the defaults")
        << QByteArray("\x00\xff[Form]\x00page=TabSheet2\x00\r\n", 24)
        << QStringList{"page=TabSheet1", "rounding=off 15 regular"};
  }
  void SavedValuesAtTheNextStart() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    // Null, not empty, stands for no file: an empty but non-null array would still be passed on as
    // a file's contents.
    FormFixture fixture(file.isNull() ? std::nullopt : std::optional<QByteArray>(file));
    ShowAsStartUpDoes(fixture.Form());
    for (const QString& item : expected) {
      // "what=value", split at the first "=": "written round to=3" looks at "written round to".
      const QString what = item.left(item.indexOf('='));
      const QString wanted = item.mid(what.size() + 1);
      // The item's name is on both sides so that a failure says which item differed. Items are
      // looked at in order, and the first difference ends the row.
      QCOMPARE(what + ": " + Observe(fixture, what), what + ": " + wanted);
    }
    QVERIFY(fixture.Boxes().Boxes().empty());
  }

  void UnitListWithoutSelectionAsksForAUnit() {
    // Index 40 is beyond the list, which leaves it without a selection from the start.
    FormFixture fixture(Lines({"[Form]", "Length_Box1=40", "page=TabSheet2"}));
    ShowAsStartUpDoes(fixture.Form());
    QTest::keyClicks(fixture.Form().Length_is, "5");
    COMPARE_BOXES(fixture.Boxes().Boxes(), NoUnitBox());
    fixture.Form().close();
    // Being asked for a unit selects none: the missing selection is saved as it is.
    QCOMPARE(WrittenValue(fixture.SettingsPath(), "Length_Box1"), QString("-1"));
  }

  void WhatTheUserChangedSurvivesARestart() {
    // Declared outside the block so that the text outlives the first window, which is gone before
    // the second one starts.
    QByteArray written;
    {
      FormFixture first;
      TMainForm& form = first.Form();
      ShowAsStartUpDoes(form);
      FormFixture::Pick(form.Length_Box1, 4);
      FormFixture::Pick(form.SpeedBox2_2, 2);
      form.PageControl1->SetActivePage(form.TabSheet4);
      QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
      form.Okrugl_do->SetValue(4);
      // Index 2 is the free placement. It is picked before the bounds are set, as a docked window
      // takes its place and width from the screen.
      FormFixture::Pick(form.ComboBoxWstate, 2);
      form.Check_top->click();
      form.SetBounds(40, 50, 700, 140);
      // Retried because a window's new geometry can arrive through the event loop.
      QTRY_COMPARE(form.BoundsRect(), QRect(40, 50, 700, 140));
      form.close();
      written = ReadAll(first.SettingsPath());
      QVERIFY(first.Boxes().Boxes().empty());
    }
    COMPARE_FILE(written,
                 Lines({"[Form]",         "Top=50",        "Left=40",       "WState=0",
                        "Height=140",     "Width=700",     "Length_Box1=4", "Length_Box2=3",
                        "SquareBox1=3",   "SquareBox2=3",  "MassBox_1=2",   "MassBox_2=2",
                        "SpeedBox1_1=3",  "SpeedBox2_1=3", "SpeedBox1_2=0", "SpeedBox2_2=2",
                        "page=TabSheet4", "round to=4",    "use_round=1",   "color=-2147483633",
                        "align=2",        "FormStyle=0"}));
    FormFixture second(written);
    TMainForm& form = second.Form();
    ShowAsStartUpDoes(form);
    QCOMPARE(form.PageControl1->ActivePage(), form.TabSheet4);
    QCOMPARE(form.Length_Box1->ItemIndex(), 4);
    QCOMPARE(form.SpeedBox2_2->ItemIndex(), 2);
    QVERIFY(!form.Okrugl_do->isHidden());
    QCOMPARE(form.Okrugl_do->Value(), 4);
    QCOMPARE(form.RoundFormat, std::string("0.####"));
    QCOMPARE(form.BoundsRect(), QRect(40, 50, 700, 140));
    QVERIFY(!form.Check_top->isChecked());
    form.close();
    // Loading and saving with no change in between must give back the same bytes.
    COMPARE_FILE(ReadAll(second.SettingsPath()), written);
  }

  // The settings kept for a save without a close follow each kind of change by themselves,
  // with nothing asking the window at the end: each row is one change of one setting.
  void KeptSettingsFollowEachChange_data() {
    QTest::addColumn<int>("change");
    const char* const tags[] = {"the page by Ctrl+Tab", "a unit picked",  "rounding clicked on",
                                "places typed",         "docking picked", "stay on top unticked",
                                "a free window moved",  "the colour set"};
    // The row number is the case number in the switch of the test, so the tags and the cases must
    // stay in the same order. The last tag, 7, runs the default branch, as would any tag added
    // after it.
    for (int i = 0; i < static_cast<int>(std::size(tags)); ++i) QTest::newRow(tags[i]) << i;
  }
  void KeptSettingsFollowEachChange() {
    QFETCH(int, change);
    FormFixture fixture;
    TMainForm& form = fixture.Form();
    ShowAsStartUpDoes(form);
    // Made before the change, so that it has to learn of it by itself; it is not told again below.
    const KeptSettings kept(form);
    const QString keptFile = fixture.SettingsPath() + ".kept";
    const QString nowFile = fixture.SettingsPath() + ".now";
    const QByteArray before = SavedText(kept.Value(), keptFile);
    // Both must agree at the start, or a difference at the end would not show which change was
    // missed.
    QCOMPARE(before, SavedText(CurrentSettings(form), nowFile));
    switch (change) {
      case 0:
        QTest::keyClick(&form, Qt::Key_Tab, Qt::ControlModifier);
        break;
      case 1:
        FormFixture::Pick(form.Length_Box1, 4);
        break;
      case 2:
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        break;
      case 3:
        // Rounding has to be on first, since the field for the places is hidden while it is off.
        // The two backspaces then take away the digits of the default 15 before the 7 is typed.
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        QTest::keyClicks(form.Okrugl_do, "\b\b7");
        break;
      case 4:
        FormFixture::Pick(form.ComboBoxWstate, 2);
        break;
      case 5:
        form.Check_top->click();
        break;
      case 6:
        FormFixture::Pick(form.ComboBoxWstate, 2);
        form.SetBounds(40, 50, 700, 140);
        break;
      default:
        form.SetColorValue(FromRgb(255, 0, 0));
        break;
    }
    const QByteArray now = SavedText(CurrentSettings(form), nowFile);
    // Without this check a change that did nothing would pass, as the kept settings would still
    // equal the old ones.
    QVERIFY2(now != before, "the change changed no setting");
    // The kept settings may catch up only after events have run, so they are saved and read afresh
    // on each try against the one fixed text.
    QTRY_COMPARE(SavedText(kept.Value(), keptFile), now);
  }

  void AKeyAlreadyPresentIsRewrittenInPlace() {
    // The lines that must survive are a comment, a blank line, a Top in another section and the
    // unknown key Colour. Top=-40 comes out as 0 because the window is docked to the top.
    const QByteArray before =
        Lines({"; kept by hand", "[Other]", "Top=7", "", "[form]", "page = TabSheet2",
               "Colour=blue", "Top=-40", "[Last]", "x=1"});
    FormFixture fixture(before);
    ShowAsStartUpDoes(fixture.Form());
    fixture.Form().close();
    // Keys already there keep their position and lose the blanks around "="; the section name
    // keeps its spelling. Missing keys follow in the usual order at the end of the section, before
    // [Last], not at the end of the file.
    COMPARE_FILE(ReadAll(fixture.SettingsPath()), Lines({"; kept by hand",
                                                         "[Other]",
                                                         "Top=7",
                                                         "",
                                                         "[form]",
                                                         "page=TabSheet2",
                                                         "Colour=blue",
                                                         "Top=0",
                                                         "Left=0",
                                                         "WState=0",
                                                         "Height=129",
                                                         "Width=1024",
                                                         "Length_Box1=3",
                                                         "Length_Box2=3",
                                                         "SquareBox1=3",
                                                         "SquareBox2=3",
                                                         "MassBox_1=2",
                                                         "MassBox_2=2",
                                                         "SpeedBox1_1=3",
                                                         "SpeedBox2_1=3",
                                                         "SpeedBox1_2=0",
                                                         "SpeedBox2_2=0",
                                                         "round to=15",
                                                         "use_round=0",
                                                         "color=-2147483633",
                                                         "align=0",
                                                         "FormStyle=3",
                                                         "[Last]",
                                                         "x=1"}));
  }

  void AFailedWriteIsReportedAndTheWindowCloses_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a folder in place of the file") << "folder";
    QTest::newRow("a write-protected folder") << "read-only folder";
  }
  void AFailedWriteIsReportedAndTheWindowCloses() {
    QFETCH(QString, obstacle);
    FormFixture fixture;
    TMainForm& form = fixture.Form();
    const QString path = fixture.SettingsPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (obstacle == "folder") {
      // A folder with the file's own name cannot be opened for writing as a file.
      QVERIFY(QDir().mkdir(path));
    } else {
      QVERIFY(HandToTestUser(folder.toStdString()));
      // Read and execute without write lets the owner enter the folder but not create a file in
      // it.
      QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    ShowAsStartUpDoes(form);
    {
      // The block limits this object's life to the close, so the window is built and shown, and
      // the folder's rights are restored, outside it.
      const AsTestUser user;  // as root, who writes into write-protected folders, as a user
      QVERIFY(user.Acting());
      form.close();
    }
    // Gives the write permission back, without which the contents of the folder could not be
    // removed afterwards.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The failed save must not keep the window open; it is reported in a single error box.
    QVERIFY(!form.isVisible());
    const std::string message = "Unable to write to " + path.toStdString() + ".";
    COMPARE_BOXES(fixture.Boxes().Boxes(), ErrorBox(message.c_str()));
  }
};

// The platform reads its settings while QApplication is being built, so the screen file and the
// variable must be in place before that. The folder is declared first and so is removed only after
// the application is gone.
int main(int argc, char** argv) {
  // The screen of the sample file: its work area 1024 pixels wide.
  QTemporaryDir dir;
  const QString config = dir.filePath("screen.json");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(R"({"screens": [{"name": "work1024", "x": 0, "y": 0, "width": 1024, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  // Closing flushes the buffered text; otherwise the platform could find an incomplete file.
  file.close();
  // Replaces any platform already set in the environment, so the expected bounds do not depend on
  // the machine's real screen.
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  QApplication app(argc, argv);
  SettingsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "settings_test.moc"
