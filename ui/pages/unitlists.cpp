// What the length, area, mass and speed pages share: building a value-and-result pair with
// its two unit lists, recomputing it, the lists' items (from the table of unit lists,
// settings/window_settings.h), the lookup of a selection's factor (the unit box when nothing
// is selected), and the writing of a result. Each such page has a value and its unit above,
// the result and its unit below; each change of the field or of a list recomputes the page.
// The arithmetic and its errors live in core/conversion.h, the labels and factors in
// core/units.h.

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/conversion.h"
#include "core/numtext.h"
#include "core/units.h"
#include "settings/window_settings.h"
#include "ui/app/application.h"
#include "ui/app/guard.h"
#include "ui/widgets/combobox.h"
#include "ui/window/mainform.h"

namespace tarvola {

namespace {

void Fill(TComboBox* list, std::span<const std::string_view> labels, int selection) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(labels.size()));
  for (const std::string_view label : labels)
    items << QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
  list->addItems(items);  // in one insertion: the list rebuilds its sizes once
  list->SetItemIndex(selection);
}

// Which side of its page each unit list is on, row for row with kUnitListTable: 1 the value's
// unit, 2 the result's. A conversion's factors are looked up by the side and the item table.
struct ListSide {
  UnitList list;
  int side;
};
constexpr std::array<ListSide, kUnitListTable.size()> kListSides = {{
    {UnitList::Length_Box1, 1},
    {UnitList::Length_Box2, 2},
    {UnitList::SquareBox1, 1},
    {UnitList::SquareBox2, 2},
    {UnitList::MassBox_1, 1},
    {UnitList::MassBox_2, 2},
    {UnitList::SpeedBox1_1, 1},
    {UnitList::SpeedBox2_1, 2},
    {UnitList::SpeedBox1_2, 1},
    {UnitList::SpeedBox2_2, 2},
}};
static_assert([] {
  for (std::size_t i = 0; i < kListSides.size(); ++i)
    if (kListSides[i].list != kUnitListTable[i].list) return false;
  return true;
}());

}  // namespace

TComboBox* TMainForm::MakeUnitList(QWidget* page, const char* name, int left, int top, int width,
                                   const QFont& font, const UnitListText& text, bool result) {
  // "Длина: единица значения", "Единица длины, в которой введено значение".
  const std::string accessible =
      std::string(text.quantity) + ": единица" + text.kind + (result ? " результата" : " значения");
  const std::string description =
      std::string("Единица ") + text.of +
      (result ? ", в которую переводится значение" : ", в которой введено значение");
  return MakeList(page, name, left, top, width, 24, font, accessible.c_str(), description.c_str());
}

void TMainForm::BuildConversionPage(QWidget* page, const ConversionNames& names,
                                    const ConversionPlaces& places, const QFont& listFont,
                                    const ConversionControls& made) {
  const std::string quantity(names.quantity);
  made.field = MakeEdit(page, names.field, places.fieldLeft, 5, places.fieldWidth, 28, 17,
                        (quantity + ": значение").c_str());
  made.from = MakeUnitList(page, names.from, places.listLeft, 5, places.listWidth, listFont,
                           {names.quantity, names.kind, names.of}, false);
  made.result = MakeResult(page, names.result, places.fieldLeft, 38, places.fieldWidth, 28, 17,
                           (quantity + ": результат").c_str());
  made.to = MakeUnitList(page, names.to, places.listLeft, places.resultListTop, places.listWidth,
                         listFont, {names.quantity, names.kind, names.of}, true);
}

void TMainForm::ConnectConversionPage(TEdit* field, TComboBox* from, TComboBox* to, Handler onField,
                                      Handler onFrom, Handler onTo) {
  GuardedConnect(field, &QLineEdit::textChanged, this, onField);
  GuardedConnect(from, &TComboBox::Change, this, onFrom);
  GuardedConnect(to, &TComboBox::Change, this, onTo);
}

void TMainForm::RecalcConversion(const TEdit* field, TEdit* result, TextConversion convert,
                                 const FactorSource& first, const FactorSource& second) {
  WriteResult(result, convert(field->text().toStdString(), DecimalSeparator(), first, second));
}

void TMainForm::FillUnitLists() {
  // Each list's control is named by its settings key.
  for (const UnitListEntry& entry : kUnitListTable) {
    TComboBox* list = findChild<TComboBox*>(
        QString::fromLatin1(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
    unitLists_[static_cast<std::size_t>(entry.list)] = list;
    Fill(list, LabelsOf(entry.items), entry.initial);
  }
}

TComboBox* TMainForm::UnitListBox(UnitList list) const {
  return unitLists_[static_cast<std::size_t>(list)];
}

void TMainForm::ReportNoUnit() {
  Application->MessageBox("Выберите единицу  измерения из списка", "Ошибка", BoxIcon::Error);
}

double TMainForm::UnitFactor(int BoxSide, UnitTable items) {
  int index = -1;
  for (std::size_t i = 0; i < kUnitListTable.size(); ++i) {
    if (kUnitListTable[i].items == items && kListSides[i].side == BoxSide)
      index = UnitListBox(kUnitListTable[i].list)->ItemIndex();
  }
  return UnitFactorOf(index, items, [this] { ReportNoUnit(); });
}

double TMainForm::LinearFactor(int BoxSide, ListKind Kind) {
  return UnitFactor(BoxSide, static_cast<UnitTable>(Kind));
}

double TMainForm::MassFactor(int BoxSide) { return UnitFactor(BoxSide, UnitTable::Mass); }

double TMainForm::TimeFactor(int BoxSide) { return UnitFactor(BoxSide, UnitTable::Time); }

// An error never gets here: the field then keeps the text it had.
void TMainForm::WriteResult(TEdit* field, const std::optional<double>& result) {
  field->setText(result
                     ? QString::fromStdString(FormatFloat(RoundFormat, *result, DecimalSeparator()))
                     : QString());
}

}  // namespace tarvola
