// The settings file stores a unit list's selection as an item index ("Length_Box1=4"), so
// each index must keep naming the unit it named when it was saved. Every label of every
// table is pinned here by the index the file holds: a unit inserted, removed or moved inside
// a table re-points the selections saved after it, and fails here naming the saved keys and
// indices that now mean another unit. New units go at the end of their table.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "core/units.h"
#include "settings/window_settings.h"

namespace tarvola {
namespace {

struct SavedTable {
  UnitTable table;
  std::span<const std::string_view> labels;  // what each saved index names, 0 upwards
};

// The lengths; the speed lists' distances are these and the knot.
constexpr std::string_view kLength[] = {
    "микрон",
    "мм.",
    "см.",
    "м.",
    "км.",
    "кабельтов (185,2 м)",
    "морск. миля (рус.=1,852км)",
    "морск. миля (англ.=1,853км)",
    "сухоп. миля (1,609км)",
    "дюйм (1/12 фута)",
    "фут (0,3048м.)",
    "ярд  (3 фута)",
    "рус. дюйм (1/12 фута)",
    "рус. фут (1/7 сажени)",
    "вершок (4,45см.)",
    "аршин (71,12см.)",
    "сажень (2,1336м.)",
    "верста  (1,0668км.)",
    "ст. рус миля (7,468 км)",
};
constexpr std::array<std::string_view, std::size(kLength) + 1> kSpeedDistance = [] {
  std::array<std::string_view, std::size(kLength) + 1> labels{};
  for (std::size_t i = 0; i < std::size(kLength); ++i) labels[i] = kLength[i];
  labels.back() = "узел (=миля/час)";
  return labels;
}();
constexpr std::string_view kArea[] = {
    "кв. микрон",
    "кв. мм.",
    "кв. см.",
    "кв. м.",
    "кв. км.",
    "кв. кабельтов ",
    "кв. морск. миля (рус.)",
    "кв. морск. миля (англ.)",
    "кв. сухоп. миля ",
    "кв. дюйм ",
    "кв. фут ",
    "кв. ярд  ",
    "кв. рус. дюйм ",
    "кв. рус. фут ",
    "кв. вершок ",
    "кв. аршин ",
    "кв. сажень ",
    "кв. верста  ",
    "кв. ст. рус миля ",
    "акр= 4840 кв. ярдов",
    "ар= 100 м2",
    "гектар (га.) = 100ар",
    "кв. десятина (дометр. рус. мера)=2400 кв. саженей",
    "кв. десятина (хоз-я 18-19 век) = 3200кв. саженей",
};
constexpr std::string_view kMass[] = {
    "мг.",
    "г.",
    "кг.",
    "центнер",
    "тонна",
    "фунт (Англ. 0,45кг.)",
    "фунт (Аптек. 0,37кг.)",
    "доля (44,43 мг.)",
    "золотник (4,266 г.)",
    "лот (12,8 г.)",
    "фунт ст.рус. (0,41 кг.)",
    "пуд (16,38 кг.)",
    "карат (200 мг.)",
    "гран (64,8 мг.)",
    "драхма (1,772 г.)",
    "унция (28,35 г.)",
    "унция (ст. рус. Аптек. 29,86г.)",
    "унция (ст. англ. Апт. 31,1035г.)",
};
constexpr std::string_view kTime[] = {"сек.", "мин.", "час", "сутки", "месяц", "год"};

const SavedTable kSaved[] = {
    {UnitTable::Length, kLength}, {UnitTable::SpeedDistance, kSpeedDistance},
    {UnitTable::Area, kArea},     {UnitTable::Mass, kMass},
    {UnitTable::Time, kTime},
};

// The keys that store an index into the table: "Length_Box1=5, Length_Box2=5".
std::string SavedKeys(UnitTable table, std::size_t index) {
  std::string keys;
  for (const UnitListEntry& entry : kUnitListTable) {
    if (entry.items != table) continue;
    if (!keys.empty()) keys += ", ";
    keys += std::string(entry.name) + "=" + std::to_string(index);
  }
  return keys;
}

// A table may grow at its end: no saved index moves then.
TEST(SavedIndices, EverySavedIndexStillNamesItsUnit) {
  for (const SavedTable& saved : kSaved) {
    const std::span<const std::string_view> now = LabelsOf(saved.table);
    for (std::size_t i = 0; i < saved.labels.size(); ++i) {
      const std::string_view named = i < now.size() ? now[i] : std::string_view("(nothing)");
      EXPECT_EQ(named, saved.labels[i])
          << "saved " << SavedKeys(saved.table, i) << " meant \"" << saved.labels[i]
          << "\" and would now mean \"" << named
          << "\": a unit inserted, removed or moved inside a table re-points every selection "
             "saved after it; add new units at the end of the table";
    }
  }
}

// Every unit list's table is pinned above, and every list's first selection names a unit.
TEST(SavedIndices, EveryListIsPinned) {
  for (const UnitListEntry& entry : kUnitListTable) {
    SCOPED_TRACE(std::string(entry.name));
    bool pinned = false;
    for (const SavedTable& saved : kSaved) {
      if (saved.table != entry.items) continue;
      pinned = true;
      EXPECT_LT(static_cast<std::size_t>(entry.initial), saved.labels.size());
    }
    EXPECT_TRUE(pinned);
  }
}

}  // namespace
}  // namespace tarvola
