#include "settings/window_settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <vector>

#include "core/colour.h"
#include "core/numtext.h"
#include "settings/inifile.h"
#include "settings/test_folder.h"

namespace tarvola {
namespace {

using testing::ReadFile;
using testing::TestFolder;
using testing::WriteFile;

constexpr int kWorkAreaWidth = 1024;
constexpr int kListSize = 10;

// The main window as the settings steps see it, on a 1024-pixel work area with the task bar
// at the bottom: it logs every change the steps make, and acts as the window would where
// later steps depend on it (rounding toggled by BitBtn2Click, the docking, Check_topClick).
class FakeWindow : public SettingsWindow {
 public:
  std::vector<std::string> log;
  std::function<void(const std::string&)> onGet;  // told the key whose value is taken

  int state = kStateNormal;
  int top = 50, left = 60, height = 129, width = 777;  // the layout's bounds
  std::int32_t color = clBtnFace;
  std::map<UnitList, int> lists;
  int style = fsStayOnTop;
  bool checkTop = true;
  std::string spinText = "15";
  bool spinVisible = false;
  std::string roundFormat;
  std::string page = "TabSheet1";
  int align = 0;

  int WindowState() override { return Got("WState", state); }
  void SetWindowState(int s) override { Log("SetWindowState", s), state = s; }
  int Top() override { return Got("Top", top); }
  void SetTop(int v) override { Log("SetTop", v), top = v; }
  int Left() override { return Got("Left", left); }
  void SetLeft(int v) override { Log("SetLeft", v), left = v; }
  int Height() override { return Got("Height", height); }
  void SetHeight(int v) override { Log("SetHeight", v), height = v; }
  int Width() override { return Got("Width", width); }
  void SetWidth(int v) override { Log("SetWidth", v), width = v; }
  std::int32_t Color() override { return Got("color", color); }
  void SetColor(std::int32_t v) override { Log("SetColor", v), color = v; }
  void SetRoundFormatEmpty() override { log.push_back("SetRoundFormatEmpty"), roundFormat.clear(); }
  int ListIndex(UnitList list) override {
    return Got(std::string(UnitListName(list)), lists[list]);
  }
  void SetListIndex(UnitList list, int index) override {
    log.push_back("SetListIndex(" + std::string(UnitListName(list)) + "," + std::to_string(index) +
                  ")");
    lists[list] = index >= 0 && index < kListSize ? index : -1;
  }
  int FormStyle() override { return Got("FormStyle", style); }
  void SetFormStyle(int v) override { Log("SetFormStyle", v), style = v; }
  void SetCheckTop(bool ticked) override {
    Log("SetCheckTop", ticked);
    if (ticked == checkTop) return;
    checkTop = ticked;
    log.push_back("Check_topClick");
    style = ticked ? fsStayOnTop : fsNormal;
  }
  void SetSpinValue(int places) override {
    Log("SetSpinValue", places);
    std::string text = std::to_string(places);
    if (text == spinText) return;
    spinText = text;
    Okrugl_doChange();
  }
  std::string SpinText() override { return Got("round to", spinText); }
  bool SpinVisible() override { return Got("use_round", spinVisible); }
  void BitBtn2Click() override {
    log.push_back("BitBtn2Click");
    spinVisible = !spinVisible;
    if (spinVisible) {
      Okrugl_doChange();
    } else {
      roundFormat.clear();
    }
  }
  std::string ActivePageName() override { return Got("page", page); }
  void SetActivePageName(std::string_view name) override {
    log.push_back("SetActivePageName(" + std::string(name) + ")");
    page = name;
  }
  int AlignIndex() override { return Got("align", align); }
  void SetAlignIndex(int index) override {
    Log("SetAlignIndex", index);
    align = index >= 0 && index <= 2 ? index : -1;
  }
  void ComboBoxWstateChange() override {
    log.push_back("ComboBoxWstateChange");
    if (align == 2) return;  // free: keeps its place and size
    left = 0;
    width = kWorkAreaWidth;
    top =
        align == 1 ? 738 - height : 0;  // docked to the bottom or (also with no selection) the top
  }

  int Clicks() const {
    return static_cast<int>(std::count(log.begin(), log.end(), "BitBtn2Click"));
  }

 private:
  void Okrugl_doChange() {
    roundFormat =
        "0." + std::string(static_cast<std::size_t>(std::max(0, SpinTextValue(spinText))), '#');
  }
  void Log(const char* what, int value) {
    log.push_back(std::string(what) + "(" + std::to_string(value) + ")");
  }
  template <typename T>
  T Got(const std::string& key, T value) {
    if (onGet) onGet(key);
    return value;
  }
};

const char* const kSaveOrder[] = {
    "Top",         "Left",        "WState",      "Height",    "Width",     "Length_Box1",
    "Length_Box2", "SquareBox1",  "SquareBox2",  "MassBox_1", "MassBox_2", "SpeedBox1_1",
    "SpeedBox2_1", "SpeedBox1_2", "SpeedBox2_2", "page",      "round to",  "use_round",
    "color",       "align",       "FormStyle",
};

int hiddenMarks = 0;
int CountHiddenMark(const std::string&) { return ++hiddenMarks; }

TEST(LoadAndSave, FirstRunAppliesTheDefaultsInOrderAndWritesTheSampleFile) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  FakeWindow window;
  LoadSettings(window, path);
  EXPECT_EQ(window.log, (std::vector<std::string>{
                            "SetWindowState(0)",
                            "SetTop(0)",
                            "SetLeft(0)",
                            "SetHeight(129)",
                            "SetWidth(777)",
                            "SetColor(-2147483633)",
                            "SetRoundFormatEmpty",
                            "SetListIndex(Length_Box1,3)",
                            "SetListIndex(Length_Box2,3)",
                            "SetListIndex(SquareBox1,3)",
                            "SetListIndex(SquareBox2,3)",
                            "SetListIndex(MassBox_1,2)",
                            "SetListIndex(MassBox_2,2)",
                            "SetListIndex(SpeedBox1_1,3)",
                            "SetListIndex(SpeedBox2_1,3)",
                            "SetListIndex(SpeedBox1_2,0)",
                            "SetListIndex(SpeedBox2_2,0)",
                            "SetFormStyle(3)",
                            "SetCheckTop(1)",
                            "SetSpinValue(15)",
                            "BitBtn2Click",
                            "BitBtn2Click",
                            "SetActivePageName(TabSheet1)",
                            "SetAlignIndex(0)",
                            "ComboBoxWstateChange",
                        }));
  EXPECT_FALSE(std::filesystem::exists(path)) << "the load writes nothing";
  EXPECT_EQ(window.roundFormat, "");

  hiddenMarks = 0;
  SaveSettings(window, path, CountHiddenMark);
  EXPECT_EQ(ReadFile(path),
            "[Form]\r\n"
            "Top=0\r\n"
            "Left=0\r\n"
            "WState=0\r\n"
            "Height=129\r\n"
            "Width=1024\r\n"
            "Length_Box1=3\r\n"
            "Length_Box2=3\r\n"
            "SquareBox1=3\r\n"
            "SquareBox2=3\r\n"
            "MassBox_1=2\r\n"
            "MassBox_2=2\r\n"
            "SpeedBox1_1=3\r\n"
            "SpeedBox2_1=3\r\n"
            "SpeedBox1_2=0\r\n"
            "SpeedBox2_2=0\r\n"
            "page=TabSheet1\r\n"
            "round to=15\r\n"
            "use_round=0\r\n"
            "color=-2147483633\r\n"
            "align=0\r\n"
            "FormStyle=3\r\n");
  EXPECT_EQ(hiddenMarks, 1);
}

TEST(Save, TakesEachValueFromTheWindowJustBeforeItsKeyIsWritten) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  FakeWindow window;
  std::vector<std::string> taken;
  window.onGet = [&](const std::string& key) {
    std::string text = ReadFile(path);
    taken.push_back(key + "@" + std::to_string(std::count(text.begin(), text.end(), '\n')));
  };
  SaveSettings(window, path, CountHiddenMark);
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < std::size(kSaveOrder); ++i) {
    expected.push_back(std::string(kSaveOrder[i]) + "@" + std::to_string(i == 0 ? 0 : i + 1));
  }
  EXPECT_EQ(taken, expected);
}

TEST(Save, KeepsKeysWhereTheyStandAndWritesTheWindowAsItIs) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  WriteFile(path, "; mine\r\n[form]\r\nPAGE=TabSheet3\r\nOther=1\r\n\r\n[Tools]\r\nx=y\r\n");
  FakeWindow window;
  window.spinText = "25";  // typed beyond the range, the spin edit never lost the focus
  window.lists[UnitList::SpeedBox2_2] = -1;
  window.page = "TabSheet9";
  SaveSettings(window, path, CountHiddenMark);
  std::string text = ReadFile(path);
  EXPECT_TRUE(text.starts_with("; mine\r\n[form]\r\nPAGE=TabSheet9\r\nOther=1\r\nTop=50\r\n"));
  EXPECT_TRUE(text.ends_with("FormStyle=3\r\n\r\n[Tools]\r\nx=y\r\n"));
  EXPECT_NE(text.find("round to=25\r\n"), std::string::npos);
  EXPECT_NE(text.find("SpeedBox2_2=-1\r\n"), std::string::npos);

  for (const char* spin : {"abc", "", "3 "}) {
    window.spinText = spin;
    SaveSettings(window, path, CountHiddenMark);
    EXPECT_EQ(TIniFile(path).ReadInteger("Form", "round to", 99), 0) << spin;
  }
}

// Each file is loaded into a fresh window and saved again to another file.
TEST(Load, HandEditedFilesGiveTheseEffects) {
  struct Case {
    const char* what;
    const char* keys;                  // the lines after "[Form]"
    std::vector<std::string> done;     // in the log
    std::vector<std::string> notDone;  // no log line starts with it
    std::vector<std::string> saved;    // lines of the file saved afterwards
    int clicks = 2;
  } const cases[] = {
      {"page in another case", "page=tabsheet2", {}, {"SetActivePageName"}, {"page=TabSheet1"}},
      {"page with extra text", "page=TabSheet1x", {}, {"SetActivePageName"}, {}},
      {"page by name, not position",
       "page= TabSheet9 ",
       {"SetActivePageName(TabSheet9)"},
       {},
       {"page=TabSheet9"}},
      {"maximised skips the bounds",
       "WState=2\r\nTop=5\r\nLeft=6\r\nHeight=7\r\nWidth=8",
       {"SetWindowState(2)"},
       {"SetTop", "SetLeft", "SetHeight", "SetWidth"},
       {"WState=2", "Top=0", "Width=1024", "Height=129"}},
      {"minimised keeps them", "WState=1\r\nTop=5", {"SetWindowState(1)", "SetTop(5)"}, {}, {}},
      {"a state out of range keeps the current one", "WState=9", {"SetWindowState(0)"}, {}, {}},
      {"free window keeps place and size",
       "align=2\r\nLeft=100\r\nTop=200\r\nWidth=600\r\nHeight=129",
       {"SetTop(200)", "SetLeft(100)", "SetHeight(129)", "SetWidth(600)", "SetAlignIndex(2)"},
       {},
       {"Top=200", "Left=100", "Width=600", "Height=129", "align=2"}},
      {"docked window keeps only the height",
       "align=0\r\nLeft=100\r\nTop=200\r\nWidth=600\r\nHeight=100",
       {"SetAlignIndex(0)"},
       {},
       {"Top=0", "Left=0", "Width=1024", "Height=100"}},
      {"rounding on with 3 places",
       "use_round=1\r\nround to=3",
       {"SetSpinValue(3)"},
       {},
       {"use_round=1", "round to=3"},
       1},
      {"any number but 0 is true", "use_round=5", {}, {}, {"use_round=1"}, 1},
      {"not a number is the default false", "use_round=yes", {}, {}, {"use_round=0"}, 2},
      {"too many places", "round to=25", {"SetSpinValue(17)"}, {}, {"round to=17"}},
      {"negative places", "round to=-4", {"SetSpinValue(0)"}, {}, {"round to=0"}},
      {"index outside its list",
       "Length_Box1=40",
       {"SetListIndex(Length_Box1,40)"},
       {},
       {"Length_Box1=-1"}},
      {"index not a number",
       "Length_Box1=abc",
       {"SetListIndex(Length_Box1,3)"},
       {},
       {"Length_Box1=3"}},
      {"plain colour", "color=255", {"SetColor(255)"}, {}, {"color=255"}},
      {"normal style unticks Check_top",
       "FormStyle=0",
       {"SetFormStyle(0)", "SetCheckTop(0)", "Check_topClick"},
       {},
       {"FormStyle=0"}},
      {"a multi-document style is taken as stay on top",
       "FormStyle=1",
       {"SetFormStyle(3)"},
       {},
       {"FormStyle=3"}},
      {"docking index outside the list",
       "align=7",
       {"SetAlignIndex(7)", "ComboBoxWstateChange"},
       {},
       {"align=-1", "Top=0", "Width=1024"}},
      {"hexadecimal", "Height=0x10", {"SetHeight(16)"}, {}, {"Height=16"}},
  };
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const std::string again = folder / "again.INI";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(path, std::string("[Form]\r\n") + c.keys + "\r\n");
    std::filesystem::remove(again);
    FakeWindow window;
    LoadSettings(window, path);
    for (const std::string& entry : c.done) {
      EXPECT_NE(std::find(window.log.begin(), window.log.end(), entry), window.log.end()) << entry;
    }
    for (const std::string& prefix : c.notDone) {
      for (const std::string& entry : window.log) EXPECT_FALSE(entry.starts_with(prefix)) << entry;
    }
    EXPECT_EQ(window.Clicks(), c.clicks);
    SaveSettings(window, again, CountHiddenMark);
    const std::string text = ReadFile(again);
    for (const std::string& line : c.saved) {
      EXPECT_NE(text.find("\r\n" + line + "\r\n"), std::string::npos) << line;
    }
  }
}

TEST(Load, RoundingOnBuildsTheFormatFromThePlacesRead) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  WriteFile(path, "[Form]\r\nuse_round=1\r\nround to=3\r\n");
  FakeWindow window;
  LoadSettings(window, path);
  EXPECT_TRUE(window.spinVisible);
  EXPECT_EQ(window.roundFormat, "0.###");
  EXPECT_EQ(window.spinText, "3");
}

// The save stops at the key that cannot be written; the keys before it stay in the file,
// whole, and the hidden mark is not given.
TEST(Save, StopsAtTheFirstKeyThatCannotBeWritten) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  FakeWindow window;

  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 40;  // room for "[Form]", "Top", "Left", "WState" but not "Height"
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  hiddenMarks = 0;
  std::string message;
  try {
    SaveSettings(window, path, CountHiddenMark);
  } catch (const EIniFileException& e) {
    message = e.Message();
  }
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(message, "Unable to write to " + path);
  EXPECT_EQ(ReadFile(path), "[Form]\r\nTop=50\r\nLeft=60\r\nWState=0\r\n");
  EXPECT_EQ(hiddenMarks, 0);

  hiddenMarks = 0;
  EXPECT_THROW(SaveSettings(window, folder / "no/such/Tarvola.INI", CountHiddenMark),
               EIniFileException);
  EXPECT_EQ(hiddenMarks, 0);
}

TEST(MatchPageName, OnlyTheExactNamesOfTheNinePages) {
  for (std::string_view text : {"TabSheet1", "TabSheet5", "TabSheet9"})
    EXPECT_EQ(MatchPageName(text), text);
  for (std::string_view text :
       {"tabsheet2", "TABSHEET1", "TabSheet10", "TabSheet0", " TabSheet1", ""}) {
    EXPECT_EQ(MatchPageName(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace tarvola
