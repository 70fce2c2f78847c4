#pragma once
// The main window: a wide, low strip with nine pages and three controls beside them.
//
// Every control of the layout is a public member under its layout name, which is also its Qt
// objectName (Length_is, TabSheet9, Okrugl_do, N21). Every handler is a member named after its
// control and event; it takes the sender and ignores it. Handlers run only through the guard
// (ui/app/guard.h), so an error that leaves one is shown by the application's error report.
//
//   MainForm->Length_is->setText("5");   // km in m: Length_res->text() == "5000"
//
// Which source file holds what is in docs/ARCHITECTURE.md (a page's members: its file in
// ui/pages/).

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/colour.h"
#include "core/conversion.h"
#include "core/daytext.h"
#include "settings/form_style.h"
#include "settings/window_settings.h"
#include "ui/appearance/design.h"
#include "ui/dialogs/colordialog.h"
#include "ui/widgets/combobox.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/spinedit.h"
#include "ui/window/windowframe.h"

namespace tarvola {

using TEdit = QLineEdit;
using TLabel = QLabel;
using TButton = QPushButton;
using TBitBtn = QPushButton;
using TSpeedButton = QPushButton;  // never takes the focus
using TCheckBox = QCheckBox;
using TMenuItem = QAction;  // a hidden item: only its shortcut acts
using TTimer = QTimer;

// The window's docking within the screen's work area.
enum TAlign : int { alNone = 0, alTop = 1, alBottom = 2 };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TMainForm : public QWidget {
  Q_OBJECT
 public:
  // Sets MainForm first, builds every control, then runs FormCreate; the window's own fields
  // are empty and zero from the start.
  explicit TMainForm(QWidget* owner = nullptr);
  ~TMainForm() override;

  // The controls, grouped by page, each page's sheet first.
  // Beside the pages: exit, rounding, the strip, the hidden menu.
  TBitBtn* BitBtn1 = nullptr;
  TSpinEdit* Okrugl_do = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TPageControl* PageControl1 = nullptr;
  QObject* MainMenu1 = nullptr;
  TMenuItem* N21 = nullptr;
  // Angles.
  TTabSheet* TabSheet1 = nullptr;
  TEdit* Edit_d = nullptr;
  TLabel* Label1 = nullptr;
  TEdit* Edit_m = nullptr;
  TLabel* Label2 = nullptr;
  TEdit* Edit_s = nullptr;
  TLabel* Label3 = nullptr;
  TEdit* Edit_rad_res = nullptr;
  TEdit* Edit_rad = nullptr;
  TLabel* Label5 = nullptr;
  TEdit* Edit_dms_res = nullptr;
  // Length.
  TTabSheet* TabSheet2 = nullptr;
  TEdit* Length_is = nullptr;
  TComboBox* Length_Box1 = nullptr;
  TEdit* Length_res = nullptr;
  TComboBox* Length_Box2 = nullptr;
  // Area.
  TTabSheet* TabSheet9 = nullptr;
  TEdit* Square_is = nullptr;
  TEdit* Square_res = nullptr;
  TComboBox* SquareBox1 = nullptr;
  TComboBox* SquareBox2 = nullptr;
  // Mass.
  TTabSheet* TabSheet3 = nullptr;
  TEdit* Mass_is = nullptr;
  TComboBox* MassBox_1 = nullptr;
  TEdit* Mass_res = nullptr;
  TComboBox* MassBox_2 = nullptr;
  // Speed.
  TTabSheet* TabSheet4 = nullptr;
  TEdit* Speed_is = nullptr;
  TComboBox* SpeedBox1_1 = nullptr;
  TLabel* Lab3 = nullptr;
  TComboBox* SpeedBox1_2 = nullptr;
  TEdit* Speed_res = nullptr;
  TComboBox* SpeedBox2_1 = nullptr;
  TLabel* Lab4 = nullptr;
  TComboBox* SpeedBox2_2 = nullptr;
  // Proportion.
  TTabSheet* TabSheet5 = nullptr;
  TEdit* P3 = nullptr;
  TLabel* Lab1 = nullptr;
  TEdit* P1 = nullptr;
  TEdit* P2 = nullptr;
  TLabel* Lab2 = nullptr;
  TEdit* P_res = nullptr;
  // Day.
  TTabSheet* TabSheet7 = nullptr;
  TLabel* LabelTr1 = nullptr;
  TEdit* Edit_date = nullptr;
  TEdit* Edit_week = nullptr;
  TEdit* EditTr_time = nullptr;
  TTimer* Timer1 = nullptr;
  TEdit* Timer = nullptr;
  TButton* Button2 = nullptr;
  TMenuItem* timerstart1 = nullptr;
  // Roman numerals.
  TTabSheet* TabSheet8 = nullptr;
  TEdit* Edit_arab = nullptr;
  TEdit* Edit_rim = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label6 = nullptr;
  TEdit* Edit_rim_is = nullptr;
  TEdit* Edit_arab_res = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label8 = nullptr;
  // Options.
  TTabSheet* TabSheet6 = nullptr;
  TComboBox* ComboBoxWstate = nullptr;
  TCheckBox* Check_top = nullptr;
  TLabel* LabelTr_1 = nullptr;
  TSpeedButton* SpeedButtonColor = nullptr;
  TSpeedButton* SpeedButtonHelp = nullptr;
  TColorDialog* ColorDialogTr = nullptr;
  // Beyond the layout: F1, a hidden item like N21 and timerstart1, opens the help from any
  // page.
  TMenuItem* HelpKey = nullptr;
  // And F3 the colour dialog.
  TMenuItem* ColorKey = nullptr;

  // The window's own fields.
  double StopwatchStart = 0;  // times of day, fractions of a day
  double StopwatchNow = 0;
  std::uint8_t StopwatchRunning = 0;
  std::string RoundFormat;  // "" or "0." and 0..17 "#"
  std::string RomanText;

  // Length.
  void Length_isChange(QObject* Sender);
  void Length_Box1Change(QObject* Sender);
  void Length_Box2Change(QObject* Sender);
  void RecalcLength();
  // Area: one handler for the field and both lists.
  void Square_isChange(QObject* Sender);
  void RecalcArea();
  // Mass.
  void Mass_isChange(QObject* Sender);
  void MassBox_1Change(QObject* Sender);
  void MassBox_2Change(QObject* Sender);
  void RecalcMass();
  // Speed.
  void Speed_isChange(QObject* Sender);
  void SpeedBox1_1Change(QObject* Sender);
  void SpeedBox1_2Change(QObject* Sender);
  void SpeedBox2_1Change(QObject* Sender);
  void SpeedBox2_2Change(QObject* Sender);
  void RecalcSpeed();
  // Angles.
  void Edit_dChange(QObject* Sender);
  void Edit_mChange(QObject* Sender);
  void Edit_sChange(QObject* Sender);
  void Edit_radChange(QObject* Sender);
  void RecalcDmsToRad();
  void RecalcRadToDms();
  void RecalcAngles();  // both directions
  // Proportion.
  void P1Change(QObject* Sender);
  void P2Change(QObject* Sender);
  void P3Change(QObject* Sender);
  void RecalcProportion();
  // Roman numerals.
  void Edit_arabChange(QObject* Sender);
  void Edit_rim_isChange(QObject* Sender);
  // Day page: clock and stopwatch.
  void Button2Click(QObject* Sender);
  void timerstart1Click(QObject* Sender);
  void Timer1Timer(QObject* Sender);
  // Options page.
  void ComboBoxWstateChange(QObject* Sender);
  void Check_topClick(QObject* Sender);
  void SpeedButtonColorClick(QObject* Sender);
  void SpeedButtonHelpClick(QObject* Sender);
  // Rounding: RecalcAll recomputes every page that formats with RoundFormat.
  void BitBtn2Click(QObject* Sender);
  void Okrugl_doChange(QObject* Sender);
  void RecalcAll();
  // Creation and closing.
  void FormCreate(QObject* Sender);
  void FormClose(QObject* Sender, TCloseAction& Action);
  // Exit.
  void BitBtn1Click(QObject* Sender);
  void N21Click(QObject* Sender);

  // The unit lookups of the four conversion pages: the factor of the selection
  // of the BoxSide (1 value, 2 result) list of that kind, or the unit box and then 0.
  double LinearFactor(int BoxSide, ListKind Kind);
  double MassFactor(int BoxSide);
  double TimeFactor(int BoxSide);
  // The control of a unit list, found by its name when the lists are filled.
  TComboBox* UnitListBox(UnitList list) const;
  // "Выберите единицу  измерения из списка", caption "Ошибка", error icon.
  void ReportNoUnit();

  // The steps of FormCreate, in their order.
  void LoadSettings();
  void FillDateLine();
  void StartDayClock();  // the clock's first text, the stopwatch not started
  void WriteClock();     // the time of day in the clock's field

  // The user's regional settings (the locale of the seams, ui/app/seams.h): the decimal
  // separator every page reads and writes with, read when the window is made and again when
  // the system announces a change (QEvent::LocaleChange).
  char DecimalSeparator() const { return decimalSeparator_; }
  const QLocale& Locale() const { return locale_; }

  // Docking. Align places the window's frame along the top or bottom edge of
  // the work area at its full width, keeping its height; a hidden window is placed when it
  // is first shown. alNone leaves it where it is.
  int Align() const { return align_; }
  void SetAlign(int align);
  // 0 or 3; changing it on a shown window keeps it shown where it was.
  int FormStyle() const { return formStyle_; }
  void SetFormStyle(int style);
  // The window's bounds: its frame, title bar and borders included, in screen pixels. Any
  // values are taken; placing the window brings them onto the screen (OnScreen).
  QRect BoundsRect() const;
  void SetBounds(int left, int top, int width, int height);
  int Left() const { return BoundsRect().left(); }
  int Top() const { return BoundsRect().top(); }
  int Width() const { return BoundsRect().width(); }
  int Height() const { return BoundsRect().height(); }
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  // The window's colour as the settings file keeps it: a plain value or a
  // system colour, kept exactly as set and painted as the desktop shows it, so clBtnFace
  // follows the desktop's theme. The pages and the fields painted in their parent's colour
  // follow it.
  //   SetColorValue(clBtnFace);  ColorValue() == -2147483633;  Color() == the palette's window
  //   SetColorValue(FromRgb(255, 0, 0));  Color() == QColor(255, 0, 0)
  TColor ColorValue() const { return color_; }
  void SetColorValue(TColor color);
  // The colour as painted; SetColor sets the plain value of a QColor.
  QColor Color() const;
  void SetColor(const QColor& color);

  // The design density is 120 pixels per inch; positions, sizes and fonts scale by this.
  double LayoutScale() const { return design_.Factor(); }

 protected:
  bool event(QEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // The building order, the shared helpers and the Tab order.
  void BuildLayout();
  void BuildOutsideControls();
  // Where the controls beside the pages go in a client area of that size, and the height
  // that area needs for them (layout.cpp).
  struct OutsidePlaces {
    QRect roundButton, places, exit;
    int neededHeight = 0;
  };
  OutsidePlaces OutsidePlacesAt(QSize client) const;
  void PlaceOutsideControls();
  // The right and bottom edges of what the pages hold, in a page's coordinates.
  QSize PagesExtent() const;
  void ConnectHandlers();
  // A page's controls in their Tab order.
  using TabSegment = std::vector<QWidget*>;
  // One page of the strip: which page it is (kPageTable, settings/window_settings.h), what
  // makes its sheet and controls, what connects them, and what recomputes it when the
  // rounding changes (null: nothing on it is rounded).
  struct PageParts {
    Page page;
    TabSegment (TMainForm::*build)();
    void (TMainForm::*connect)();
    void (TMainForm::*recalc)();
  };
  static std::span<const PageParts> Pages();
  void SetTabOrder(const TabSegment& pages);
  // A page's sheet in the strip, named as kPageTable names it; caption in UTF-8.
  TTabSheet* MakeSheet(Page page, const char* caption);
  int Scaled(int designPixels) const { return design_.Scaled(designPixels); }
  void Place(QWidget* widget, int left, int top, int width, int height) const;
  QFont DesignFont(const char* face, int pixels, bool bold = false, bool italic = false) const {
    return design_.Font(face, pixels, bold, italic);
  }
  TEdit* MakeEdit(QWidget* page, const char* name, int left, int top, int width, int height,
                  int fontPixels, const char* accessibleName);
  TEdit* MakeResult(QWidget* page, const char* name, int left, int top, int width, int height,
                    int fontPixels, const char* accessibleName);
  TLabel* MakeLabel(QWidget* page, const char* name, int left, int top, int width, int height,
                    const QString& text, const QFont& font);
  TComboBox* MakeList(QWidget* page, const char* name, int left, int top, int width, int height,
                      const QFont& font, const char* accessibleName, const char* description);
  // An item of the hidden menu: no menu shows it, its shortcut acts wherever the focus is.
  TMenuItem* MakeMenuItem(const char* name, const char* text, Qt::Key shortcut);
  // A push button that Enter and keypad Enter press while it has the focus, as Space does.
  TButton* MakeButton(QWidget* parent, const char* name, const char* text, int left, int top,
                      int width, int height, const char* accessibleName);
  // Each page's building and connections, then those of the controls beside the pages.
  TabSegment BuildAnglesPage();
  void ConnectAnglesPage();
  TabSegment BuildLengthPage();
  void ConnectLengthPage();
  TabSegment BuildAreaPage();
  void ConnectAreaPage();
  TabSegment BuildMassPage();
  void ConnectMassPage();
  TabSegment BuildSpeedPage();
  void ConnectSpeedPage();
  TabSegment BuildProportionPage();
  void ConnectProportionPage();
  TabSegment BuildDayPage();
  void ConnectDayPage();
  TabSegment BuildRomanPage();
  void ConnectRomanPage();
  TabSegment BuildOptionsPage();
  void ConnectOptionsPage();
  void BuildRoundingControls();
  void ConnectRoundingControls();
  void BuildExitControls();
  void ConnectExitControls();
  // What the conversion pages share. A page's texts for a listener: quantity
  // "Длина", kind "" (or " расстояния" for the speed page), of "длины".
  struct UnitListText {
    const char* quantity;
    const char* kind;
    const char* of;
  };
  struct ConversionNames {
    const char* field;
    const char* from;
    const char* result;
    const char* to;
    const char* quantity;
    const char* kind;
    const char* of;
  };
  struct ConversionPlaces {
    int fieldLeft = 15;
    int fieldWidth = 256;
    int listLeft = 285;
    int listWidth = 286;
    int resultListTop = 38;
  };
  // The members the page's controls are made into.
  struct ConversionControls {
    TEdit*& field;
    TComboBox*& from;
    TEdit*& result;
    TComboBox*& to;
  };
  using TextConversion = std::optional<double> (*)(std::string_view, char, const FactorSource&,
                                                   const FactorSource&);
  // The value's field and unit list in the upper row, the result's in the lower.
  void BuildConversionPage(QWidget* page, const ConversionNames& names,
                           const ConversionPlaces& places, const QFont& listFont,
                           const ConversionControls& made);
  TComboBox* MakeUnitList(QWidget* page, const char* name, int left, int top, int width,
                          const QFont& font, const UnitListText& text, bool result);
  using Handler = void (TMainForm::*)(QObject*);
  void ConnectConversionPage(TEdit* field, TComboBox* from, TComboBox* to, Handler onField,
                             Handler onFrom, Handler onTo);
  // The field's text converted with the two lookups, written into result.
  void RecalcConversion(const TEdit* field, TEdit* result, TextConversion convert,
                        const FactorSource& first, const FactorSource& second);
  double UnitFactor(int BoxSide, UnitTable items);
  // The lists' items and first selections; a conversion page's result in RoundFormat (an
  // empty field for an empty input)
  void FillUnitLists();
  void WriteResult(TEdit* field, const std::optional<double>& result);
  // Docking.
  void PlaceFrame(const QRect& frame);
  void ApplyDocking();
  // No frame while hidden; nothing while it is not known (ui/window/windowframe.h).
  std::optional<QMargins> FrameMargins() const;
  // At a frame of that width (its tabs' rows and the controls beside the pages depend on it).
  QSize MinimumFrameSize(int frameWidth) const;
  QRect OnScreen(const QRect& frame) const;
  // A move or resize the window did not make itself: the user's, to keep (a docked window is
  // docked again once the user's move ends, keeping the height), or the window manager's
  // framing, to place the window again for.
  void FollowMoveOrResize();
  void ConnectDocking();
  void DockAgainAfterUsersMove();
  // Places the window again when its frame is known and is not the one the last placement
  // allowed for.
  void CheckFrame();
  // Takes the seams' locale.
  void ReadLocale();
  // Paints ColorValue() with the application's current palette.
  void PaintColor();

  class LabelSizer : public QObject {
   public:
    bool eventFilter(QObject* watched, QEvent* event) override;
  };
  LabelSizer labelSizer_;
  class StyleHeight : public QObject {
   public:
    bool eventFilter(QObject* watched, QEvent* event) override;
  };
  StyleHeight styleHeight_;
  void FitControlsToStyle();
  // Gives a field its own face when it first shows: a field lays its text out, loading the
  // face, as soon as it gets one, so start-up would load the faces of every page. A face set
  // on the field directly in the meantime wins.
  class FontOnShow : public QObject {
   public:
    void Set(QWidget* widget, const QFont& font);
    bool eventFilter(QObject* watched, QEvent* event) override;

   private:
    QHash<QObject*, QFont> pending_;
  };
  FontOnShow fontOnShow_;
  DesignScale design_;
  char decimalSeparator_ = '.';
  QLocale locale_;
  // The clock's long time form, its type already fitted to the field: made from the locale
  // at the clock's first writing after a locale change, not at every tick.
  std::optional<LongTimeForm> clockForm_;
  // The page that shows has been named to a screen reader, once the window was first active.
  bool pageToldAtStart_ = false;
  QDate dateShown_;  // the day the date line tells, written again once the clock passes it
  int align_ = alTop;
  int formStyle_ = fsStayOnTop;
  QRect bounds_;  // the frame's place while the window is hidden
  FramePlacement placement_;
  QTimer moveEnded_;  // runs out once the user's moves and resizes have stopped
  TColor color_ = clBtnFace;
  std::array<TComboBox*, kUnitListTable.size()> unitLists_{};
  QObject* schemeWatcher_ = nullptr;  // repaints a system colour when the desktop's scheme changes
};

// The one main window, set as the very first step of its constructor.
extern TMainForm* MainForm;

// One character from the locale's decimal symbol; "." when that is not one ASCII character.
char DecimalSeparatorOf(const QLocale& locale);

}  // namespace tarvola
