#include "core/units.h"

#include <array>
#include <cstddef>

namespace tarvola {
namespace {

// One entry of a list: the text the list shows and the unit's factor.
struct Unit {
  std::string_view label;
  double factor;
};

constexpr int kLengthCount = 19;

// Metres per unit. The length lists show entries 0..18; the speed distance lists add the knot
// as entry 19. The program's own values, not the modern definitions: the statute mile is
// 1609 m, the vershok 0.0445 m.
constexpr std::array<Unit, 20> kDistanceUnits = {{
    {"микрон", 0.000001},                   // 0
    {"мм.", 0.001},                         // 1
    {"см.", 0.01},                          // 2
    {"м.", 1},                              // 3
    {"км.", 1000},                          // 4
    {"кабельтов (185,2 м)", 185.2},         // 5
    {"морск. миля (рус.=1,852км)", 1852},   // 6
    {"морск. миля (англ.=1,853км)", 1853},  // 7
    {"сухоп. миля (1,609км)", 1609},        // 8
    {"дюйм (1/12 фута)", 0.0254},           // 9
    {"фут (0,3048м.)", 0.3048},             // 10
    {"ярд  (3 фута)", 0.9144},              // 11 (two blanks, as the list shows it)
    {"рус. дюйм (1/12 фута)", 0.0254},      // 12
    {"рус. фут (1/7 сажени)", 0.3048},      // 13
    {"вершок (4,45см.)", 0.0445},           // 14
    {"аршин (71,12см.)", 0.7112},           // 15
    {"сажень (2,1336м.)", 2.1336},          // 16
    {"верста  (1,0668км.)", 1066.8},        // 17 (two blanks)
    {"ст. рус миля (7,468 км)", 7468},      // 18
    {"узел (=миля/час)", 1852},             // 19: a nautical mile an hour
}};

// The square of a length unit: its side is that unit.
constexpr Unit Square(std::string_view label, int lengthEntry) {
  return {label, kDistanceUnits[static_cast<std::size_t>(lengthEntry)].factor};
}

// The side of each square in metres. Most labels end in one or two blanks; they are kept, the
// lists show them so. The acre's side is the square root of 4046.86, so an acre comes out as
// 4046.86 m² rather than 4840 square yards; the two desyatinas are squares of the sazhen times
// the square roots of 2400 and 3200.
constexpr std::array<Unit, 24> kAreaUnits = {{
    Square("кв. микрон", 0),                                                    // 0
    Square("кв. мм.", 1),                                                       // 1
    Square("кв. см.", 2),                                                       // 2
    Square("кв. м.", 3),                                                        // 3
    Square("кв. км.", 4),                                                       // 4
    Square("кв. кабельтов ", 5),                                                // 5
    Square("кв. морск. миля (рус.)", 6),                                        // 6
    Square("кв. морск. миля (англ.)", 7),                                       // 7
    Square("кв. сухоп. миля ", 8),                                              // 8
    Square("кв. дюйм ", 9),                                                     // 9
    Square("кв. фут ", 10),                                                     // 10
    Square("кв. ярд  ", 11),                                                    // 11
    Square("кв. рус. дюйм ", 12),                                               // 12
    Square("кв. рус. фут ", 13),                                                // 13
    Square("кв. вершок ", 14),                                                  // 14
    Square("кв. аршин ", 15),                                                   // 15
    Square("кв. сажень ", 16),                                                  // 16
    Square("кв. верста  ", 17),                                                 // 17
    Square("кв. ст. рус миля ", 18),                                            // 18
    {"акр= 4840 кв. ярдов", 63.61493535326433},                                 // 19
    {"ар= 100 м2", 10},                                                         // 20
    {"гектар (га.) = 100ар", 100},                                              // 21
    {"кв. десятина (дометр. рус. мера)=2400 кв. саженей", 104.52462630404378},  // 22
    {"кв. десятина (хоз-я 18-19 век) = 3200кв. саженей", 120.69464226716943},   // 23
}};

// Kilograms per unit.
constexpr std::array<Unit, 18> kMassUnits = {{
    {"мг.", 0.000001},                                // 0
    {"г.", 0.001},                                    // 1
    {"кг.", 1},                                       // 2
    {"центнер", 100},                                 // 3
    {"тонна", 1000},                                  // 4
    {"фунт (Англ. 0,45кг.)", 0.45359237},             // 5
    {"фунт (Аптек. 0,37кг.)", 0.37324177},            // 6
    {"доля (44,43 мг.)", 0.00004443},                 // 7
    {"золотник (4,266 г.)", 0.004266},                // 8
    {"лот (12,8 г.)", 0.0128},                        // 9
    {"фунт ст.рус. (0,41 кг.)", 0.40951241},          // 10
    {"пуд (16,38 кг.)", 16.38},                       // 11
    {"карат (200 мг.)", 0.0002},                      // 12
    {"гран (64,8 мг.)", 0.0000648},                   // 13
    {"драхма (1,772 г.)", 0.001772},                  // 14
    {"унция (28,35 г.)", 0.02835},                    // 15
    {"унция (ст. рус. Аптек. 29,86г.)", 0.02986},     // 16
    {"унция (ст. англ. Апт. 31,1035г.)", 0.0311035},  // 17
}};

// Seconds per unit: a month is 30 days and a year 365 days.
constexpr std::array<Unit, 6> kTimeUnits = {{
    {"сек.", 1},         // 0
    {"мин.", 60},        // 1
    {"час", 3600},       // 2
    {"сутки", 86400},    // 3
    {"месяц", 2592000},  // 4
    {"год", 31536000},   // 5
}};

template <std::size_t N>
constexpr std::array<std::string_view, N> LabelsOf(const std::array<Unit, N>& units) {
  std::array<std::string_view, N> labels{};
  for (std::size_t i = 0; i < N; ++i) labels[i] = units[i].label;
  return labels;
}

constexpr auto kDistanceLabels = LabelsOf(kDistanceUnits);
constexpr auto kAreaLabels = LabelsOf(kAreaUnits);
constexpr auto kMassLabels = LabelsOf(kMassUnits);
constexpr auto kTimeLabels = LabelsOf(kTimeUnits);

// The factor of the index-th entry, or nothing beyond the entries. A list that is the first
// entries of a table (length of the distance units) is given as the span of those entries, so
// the bound checked is the bound of what is read.
std::optional<double> FactorAt(std::span<const Unit> units, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= units.size()) return std::nullopt;
  return units[static_cast<std::size_t>(index)].factor;
}

std::span<const std::string_view> LengthLabels() {
  return std::span<const std::string_view>(kDistanceLabels).first(kLengthCount);
}
std::span<const std::string_view> SpeedDistanceLabels() { return kDistanceLabels; }
std::span<const std::string_view> AreaLabels() { return kAreaLabels; }
std::span<const std::string_view> MassLabels() { return kMassLabels; }
std::span<const std::string_view> TimeLabels() { return kTimeLabels; }

std::optional<double> LinearFactorAt(int index, ListKind kind) {
  switch (kind) {
    case ListKind::Length:
      return FactorAt(std::span<const Unit>(kDistanceUnits).first(kLengthCount), index);
    case ListKind::SpeedDistance:
      return FactorAt(kDistanceUnits, index);
    case ListKind::Area:
      return FactorAt(kAreaUnits, index);
  }
  return std::nullopt;
}

std::optional<double> MassFactorAt(int index) { return FactorAt(kMassUnits, index); }
std::optional<double> TimeFactorAt(int index) { return FactorAt(kTimeUnits, index); }

}  // namespace

std::span<const std::string_view> LabelsOf(UnitTable table) {
  switch (table) {
    case UnitTable::Length:
      return LengthLabels();
    case UnitTable::SpeedDistance:
      return SpeedDistanceLabels();
    case UnitTable::Area:
      return AreaLabels();
    case UnitTable::Mass:
      return MassLabels();
    case UnitTable::Time:
      return TimeLabels();
  }
  return {};
}

std::optional<double> FactorAt(UnitTable table, int index) {
  switch (table) {
    case UnitTable::Mass:
      return MassFactorAt(index);
    case UnitTable::Time:
      return TimeFactorAt(index);
    default:
      return LinearFactorAt(index, static_cast<ListKind>(table));
  }
}

}  // namespace tarvola
