// The controls of the nine pages, each at its designed place (120 pixels per inch, scaled),
// with an accessible name that says what a sighted user reads beside it.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "ui/charcase.h"
#include "ui/combobox.h"
#include "ui/mainform.h"
#include "ui/pagecontrol.h"

namespace tarvola {

namespace {

const QColor kNavy(0, 0, 128);

// Works for labels and line edits alike: a QLabel paints with WindowText and a QLineEdit with
// Text, so setting both spares the caller the choice. It starts from the widget's current palette,
// which keeps the other roles as they were, and setColor without a group covers the active,
// inactive and disabled states.
void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::Text, color);
  widget->setPalette(p);
}

// For literals handed straight to Qt or to MakeLabel, which takes a QString. Accessible names go
// to the Make helpers as plain char pointers, and those decode the UTF-8 themselves.
QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// TabSheet1 must exist by now, since it becomes the parent of these controls. The upper row takes
// degrees, minutes and seconds and ends in the radians result; the lower row goes the other way.
// Both results share left edge 287 and width 289, so move them together.
void TMainForm::BuildAnglesPage() {
  QWidget* page = TabSheet1;
  const QFont mark = DesignFont("MS Sans Serif", 30);
  Edit_d = MakeEdit(page, "Edit_d", 8, 2, 93, 28, 17, "Углы: градусы");
  Label1 = MakeLabel(page, "Label1", 102, -1, 10, 36, U("°"), mark);
  Edit_m = MakeEdit(page, "Edit_m", 118, 2, 57, 28, 17, "Углы: минуты");
  // The negative top makes LabelSizer check this mark when it is first shown. At scale 1, if the
  // ink began 4 pixels below the label's top, it would start at -6 + 4 = -2; the cut is then 2 + 1
  // = 3 and the label moves to -3. With ink 7 pixels down the cut is 0 and the label stays.
  Label2 = MakeLabel(page, "Label2", 179, -6, 6, 36, U("'"), mark);
  Edit_s = MakeEdit(page, "Edit_s", 190, 2, 49, 28, 17, "Углы: секунды");
  Label3 = MakeLabel(page, "Label3", 243, -6, 11, 36, U("\""), mark);
  Edit_rad_res =
      MakeResult(page, "Edit_rad_res", 287, 2, 289, 28, 17, "Углы: результат в радианах");
  Edit_rad = MakeEdit(page, "Edit_rad", 8, 35, 230, 28, 17, "Углы: радианы");
  Label5 = MakeLabel(page, "Label5", 242, 43, 37, 20, U("рад."), DesignFont("MS Sans Serif", 17));
  Edit_dms_res = MakeResult(page, "Edit_dms_res", 287, 35, 289, 28, 17,
                            "Углы: результат в градусах, минутах и секундах");
}

// Four pages with one pattern: a value beside its unit, and below them the result beside its own
// unit. The unit lists stay empty here; BuildLayout calls FillUnitLists after the pages are built
// and before the handlers are connected.
void TMainForm::BuildConversionPages() {
  const QFont list = DesignFont("MS Sans Serif", 13);

  QWidget* page = TabSheet2;
  Length_is = MakeEdit(page, "Length_is", 15, 5, 256, 28, 17, "Длина: значение");
  Length_Box1 = MakeList(page, "Length_Box1", 285, 5, 286, 24, list, "Длина: единица значения",
                         "Единица длины, в которой введено значение");
  // StyleHeight may make a field taller than designed, and only downwards. The field above ends at
  // 5 + 28 = 33, so it can grow by 5 designed pixels before it touches this row.
  Length_res = MakeResult(page, "Length_res", 15, 38, 256, 28, 17, "Длина: результат");
  Length_Box2 = MakeList(page, "Length_Box2", 285, 38, 286, 24, list, "Длина: единица результата",
                         "Единица длины, в которую переводится значение");

  page = TabSheet9;
  Square_is = MakeEdit(page, "Square_is", 15, 5, 256, 28, 17, "Площадь: значение");
  SquareBox1 = MakeList(page, "SquareBox1", 285, 5, 286, 24, list, "Площадь: единица значения",
                        "Единица площади, в которой введено значение");
  Square_res = MakeResult(page, "Square_res", 15, 38, 256, 28, 17, "Площадь: результат");
  SquareBox2 = MakeList(page, "SquareBox2", 285, 38, 286, 24, list, "Площадь: единица результата",
                        "Единица площади, в которую переводится значение");

  page = TabSheet3;
  Mass_is = MakeEdit(page, "Mass_is", 15, 5, 256, 28, 17, "Масса: значение");
  MassBox_1 = MakeList(page, "MassBox_1", 285, 5, 286, 24, list, "Масса: единица значения",
                       "Единица массы, в которой введено значение");
  Mass_res = MakeResult(page, "Mass_res", 15, 38, 256, 28, 17, "Масса: результат");
  MassBox_2 = MakeList(page, "MassBox_2", 285, 38, 286, 24, list, "Масса: единица результата",
                       "Единица массы, в которую переводится значение");

  page = TabSheet4;
  // The window's own face, which BuildLayout sets before it builds pages. Where the page inherits
  // it, MakeList finds no difference and skips setFont, so the drop-down is not built early.
  const QFont window = font();
  const QFont slash = DesignFont("MS Sans Serif", 30, true);
  Speed_is = MakeEdit(page, "Speed_is", 12, 5, 219, 28, 17, "Скорость: значение");
  SpeedBox1_1 = MakeList(page, "SpeedBox1_1", 240, 5, 223, 24, window,
                         "Скорость: единица расстояния значения",
                         "Единица расстояния скорости, в которой введено значение");
  // The slash fills the gap between the two lists: the first ends at 240 + 223 = 463 and the
  // second starts at 475, where this box ends (465 + 10). Widening either list means moving the
  // slash too.
  Lab3 = MakeLabel(page, "Lab3", 465, -5, 10, 36, U("/"), slash);
  SpeedBox1_2 =
      MakeList(page, "SpeedBox1_2", 475, 5, 96, 24, window, "Скорость: единица времени значения",
               "Единица времени скорости, в которой введено значение");
  Speed_res = MakeResult(page, "Speed_res", 12, 38, 219, 28, 17, "Скорость: результат");
  SpeedBox2_1 = MakeList(page, "SpeedBox2_1", 240, 42, 223, 24, window,
                         "Скорость: единица расстояния результата",
                         "Единица расстояния скорости, в которую переводится значение");
  Lab4 = MakeLabel(page, "Lab4", 465, 30, 10, 36, U("/"), slash);
  SpeedBox2_2 =
      MakeList(page, "SpeedBox2_2", 475, 42, 96, 24, window, "Скорость: единица времени результата",
               "Единица времени скорости, в которую переводится значение");
}

void TMainForm::BuildProportionPage() {
  QWidget* page = TabSheet5;
  const QFont bold = DesignFont("MS Sans Serif", 17, true);
  // The numbers in the names do not follow the reading order: P3 and P1 form the first row, P2 and
  // P_res the second.
  P3 = MakeEdit(page, "P3", 25, 1, 236, 28, 17, "Пропорция: проценты первой строки");
  Lab1 = MakeLabel(page, "Lab1", 265, 5, 43, 20, U("%  --"), bold);
  P1 = MakeEdit(page, "P1", 325, 1, 246, 28, 17, "Пропорция: значение первой строки");
  P2 = MakeEdit(page, "P2", 25, 33, 236, 28, 17, "Пропорция: проценты второй строки");
  Lab2 = MakeLabel(page, "Lab2", 265, 41, 43, 20, U("%  --"), bold);
  P_res = MakeResult(page, "P_res", 325, 33, 246, 28, 17, "Пропорция: результат");
}

void TMainForm::BuildDayPage() {
  QWidget* page = TabSheet7;
  LabelTr1 = MakeLabel(page, "LabelTr1", 5, 5, 85, 24, U("Сегодня:"),
                       DesignFont("Arial", 20, false, true));
  SetTextColor(LabelTr1, kNavy);
  Edit_date = MakeEdit(page, "Edit_date", 95, 5, 166, 27, 17, "День: сегодня");
  // Replaces the face MakeEdit has just queued. The pending map holds one font per widget, so the
  // later call wins and the event filter is not installed twice.
  fontOnShow_.Set(Edit_date, DesignFont("Arial", 17, true));
  // A transparent Base lets the page show through the field, while its text colour and other roles
  // stay unchanged.
  Edit_date->setPalette([&] {
    QPalette p = Edit_date->palette();
    p.setBrush(QPalette::Base, Qt::transparent);
    return p;
  }());
  EditTr_time = MakeResult(page, "EditTr_time", 275, 10, 156, 51, 40, "День: часы");
  // Set directly, not through fontOnShow_: this marks the widget as having its own font, so the
  // face queued by MakeResult is discarded when the field is first shown.
  EditTr_time->setFont(DesignFont("MS Serif", 40));
  // Comes after MakeResult so that the navy is added to whatever palette the field has by then.
  SetTextColor(EditTr_time, kNavy);
  EditTr_time->setText(U("88:88:88"));
  Button2 = new QPushButton(U("Старт(F2)"), page);
  Button2->setObjectName("Button2");
  Place(Button2, 465, 5, 91, 26);
  Button2->setAccessibleName(U("День: старт секундомера"));
  Edit_week = MakeEdit(page, "Edit_week", 5, 35, 256, 28, 17, "День: дата и день недели");
  Edit_week->setPalette([&] {
    QPalette p = Edit_week->palette();
    p.setBrush(QPalette::Base, Qt::transparent);
    return p;
  }());
  Timer = MakeResult(page, "Timer", 465, 35, 91, 26, 17, "День: секундомер");
  fontOnShow_.Set(Timer, DesignFont("OCR A Extended", 17));
  Timer->setText(U("0:00:00"));
}

void TMainForm::BuildRomanPage() {
  QWidget* page = TabSheet8;
  // Read after BuildLayout has set the window's font; taken earlier, the labels would get Qt's
  // default face.
  const QFont window = font();
  Edit_arab = MakeEdit(page, "Edit_arab", 10, 5, 86, 28, 17, "Римские: арабское число");
  Label4 = MakeLabel(page, "Label4", 100, 15, 45, 16, U("араб. ="), window);
  Edit_rim = MakeResult(page, "Edit_rim", 155, 5, 376, 28, 17, "Римские: римское число, результат");
  Label6 = MakeLabel(page, "Label6", 535, 15, 31, 16, U("рим."), window);
  Edit_rim_is =
      MakeEdit(page, "Edit_rim_is", 10, 40, 311, 28, 17, "Римские: римское число до 10000");
  SetUpperCase(Edit_rim_is);
  Label7 = MakeLabel(page, "Label7", 325, 50, 107, 16, U("рим. (до 10000) ="), window);
  Edit_arab_res =
      MakeResult(page, "Edit_arab_res", 450, 40, 81, 28, 17, "Римские: арабское число, результат");
  Label8 = MakeLabel(page, "Label8", 535, 50, 35, 16, U("араб."), window);
}

void TMainForm::BuildOptionsPage() {
  QWidget* page = TabSheet6;
  SpeedButtonColor = new QPushButton(U("Цвет программы"), page);
  SpeedButtonColor->setObjectName("SpeedButtonColor");
  Place(SpeedButtonColor, 35, 5, 155, 26);
  // Tab passes over the button, and a click leaves the focus where it was.
  SpeedButtonColor->setFocusPolicy(Qt::NoFocus);
  SpeedButtonColor->setAccessibleName(U("Опции: цвет программы"));
  SpeedButtonHelp = new QPushButton(U("Справка"), page);
  SpeedButtonHelp->setObjectName("SpeedButtonHelp");
  Place(SpeedButtonHelp, 35, 35, 155, 26);
  SpeedButtonHelp->setFocusPolicy(Qt::NoFocus);
  SpeedButtonHelp->setAccessibleName(U("Опции: справка"));
  LabelTr_1 = MakeLabel(page, "LabelTr_1", 260, 15, 36, 16, U("Окно:"), font());
  ComboBoxWstate = MakeList(page, "ComboBoxWstate", 305, 10, 191, 24, font(), "Опции: окно",
                            "Положение окна на экране");
  // The order fixes the indexes: 0 is top, 1 bottom, 2 normal. Qt makes the first item current
  // when an empty list is filled, hence the reset that follows.
  ComboBoxWstate->addItems({U("Вверху"), U("Внизу"), U("Обычное")});
  // The designed text, with no item selected until the settings choose one.
  ComboBoxWstate->SetItemIndex(-1);
  // Must follow the index change, because a Qt combo box rewrites its edit text when its index
  // changes.
  ComboBoxWstate->setEditText(U("ComboBoxWstate"));
  LabelTr_1->setBuddy(ComboBoxWstate);  // "Окно:" labels the list for a screen reader
  Check_top = new QCheckBox(U("Поверх остальных"), page);
  Check_top->setObjectName("Check_top");
  Place(Check_top, 305, 45, 176, 16);
  // Matches the stay-on-top flag BuildLayout gives the window. The handlers are connected later,
  // so this change does not reach them.
  Check_top->setChecked(true);
  Check_top->setAccessibleName(U("Опции: поверх остальных"));
}

}  // namespace tarvola
