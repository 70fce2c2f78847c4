#include "core/units.h"

#include <array>

namespace tarvola {
namespace {

// The length lists show entries 0..18; the speed distance lists add the knot as entry 19.
constexpr std::array<std::string_view, 20> kSpeedDistanceLabels = {
    "микрон",                       // 0
    "мм.",                          // 1
    "см.",                          // 2
    "м.",                           // 3
    "км.",                          // 4
    "кабельтов (185,2 м)",          // 5
    "морск. миля (рус.=1,852км)",   // 6
    "морск. миля (англ.=1,853км)",  // 7
    "сухоп. миля (1,609км)",        // 8
    "дюйм (1/12 фута)",             // 9
    "фут (0,3048м.)",               // 10
    "ярд  (3 фута)",                // 11  (two blanks, as the list shows it)
    "рус. дюйм (1/12 фута)",        // 12
    "рус. фут (1/7 сажени)",        // 13
    "вершок (4,45см.)",             // 14
    "аршин (71,12см.)",             // 15
    "сажень (2,1336м.)",            // 16
    "верста  (1,0668км.)",          // 17  (two blanks)
    "ст. рус миля (7,468 км)",      // 18
    "узел (=миля/час)",             // 19
};

// Most area labels end in one or two blanks; they are kept, the lists show them so.
constexpr std::array<std::string_view, 24> kAreaLabels = {
    "кв. микрон",                                         // 0
    "кв. мм.",                                            // 1
    "кв. см.",                                            // 2
    "кв. м.",                                             // 3
    "кв. км.",                                            // 4
    "кв. кабельтов ",                                     // 5
    "кв. морск. миля (рус.)",                             // 6
    "кв. морск. миля (англ.)",                            // 7
    "кв. сухоп. миля ",                                   // 8
    "кв. дюйм ",                                          // 9
    "кв. фут ",                                           // 10
    "кв. ярд  ",                                          // 11
    "кв. рус. дюйм ",                                     // 12
    "кв. рус. фут ",                                      // 13
    "кв. вершок ",                                        // 14
    "кв. аршин ",                                         // 15
    "кв. сажень ",                                        // 16
    "кв. верста  ",                                       // 17
    "кв. ст. рус миля ",                                  // 18
    "акр= 4840 кв. ярдов",                                // 19
    "ар= 100 м2",                                         // 20
    "гектар (га.) = 100ар",                               // 21
    "кв. десятина (дометр. рус. мера)=2400 кв. саженей",  // 22
    "кв. десятина (хоз-я 18-19 век) = 3200кв. саженей",   // 23
};

constexpr std::array<std::string_view, 18> kMassLabels = {
    "мг.",                               // 0
    "г.",                                // 1
    "кг.",                               // 2
    "центнер",                           // 3
    "тонна",                             // 4
    "фунт (Англ. 0,45кг.)",              // 5
    "фунт (Аптек. 0,37кг.)",             // 6
    "доля (44,43 мг.)",                  // 7
    "золотник (4,266 г.)",               // 8
    "лот (12,8 г.)",                     // 9
    "фунт ст.рус. (0,41 кг.)",           // 10
    "пуд (16,38 кг.)",                   // 11
    "карат (200 мг.)",                   // 12
    "гран (64,8 мг.)",                   // 13
    "драхма (1,772 г.)",                 // 14
    "унция (28,35 г.)",                  // 15
    "унция (ст. рус. Аптек. 29,86г.)",   // 16
    "унция (ст. англ. Апт. 31,1035г.)",  // 17
};

constexpr std::array<std::string_view, 6> kTimeLabels = {
    "сек.", "мин.", "час", "сутки", "месяц", "год",
};

constexpr int kLengthCount = 19;

// Metres per unit for entries 0..18, shared by every linear list. The program's own values,
// not the modern definitions: the statute mile is 1609 m, the vershok 0.0445 m.
constexpr std::array<double, kLengthCount> kSharedLinearFactors = {
    0.000001, 0.001,  0.01,   1,      1000,   185.2,  1852,   1853,   1609, 0.0254,
    0.3048,   0.9144, 0.0254, 0.3048, 0.0445, 0.7112, 2.1336, 1066.8, 7468,
};

constexpr double kKnotMetres = 1852;

// Sides of squares for area entries 19..23. The acre's side is the square root of 4046.86,
// so an acre comes out as 4046.86 m² rather than 4840 square yards; the two desyatinas are
// squares of the sazhen times the square roots of 2400 and 3200.
constexpr std::array<double, 5> kAreaOnlySides = {
    63.61493535326433, 10, 100, 104.52462630404378, 120.69464226716943,
};

constexpr std::array<double, 18> kMassFactors = {
    0.000001, 0.001,      1,     100,    1000,      0.45359237, 0.37324177, 0.00004443, 0.004266,
    0.0128,   0.40951241, 16.38, 0.0002, 0.0000648, 0.001772,   0.02835,    0.02986,    0.0311035,
};

// A month is 30 days and a year 365 days.
constexpr std::array<double, 6> kTimeFactors = {1, 60, 3600, 86400, 2592000, 31536000};

template <typename Array>
std::optional<double> EntryAt(const Array& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return std::nullopt;
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::span<const std::string_view> LengthLabels() {
  return std::span<const std::string_view>(kSpeedDistanceLabels).first(kLengthCount);
}
std::span<const std::string_view> SpeedDistanceLabels() { return kSpeedDistanceLabels; }
std::span<const std::string_view> AreaLabels() { return kAreaLabels; }
std::span<const std::string_view> MassLabels() { return kMassLabels; }
std::span<const std::string_view> TimeLabels() { return kTimeLabels; }

std::optional<double> LinearFactorAt(int index, ListKind kind) {
  if (index >= 0 && index < kLengthCount)
    return kSharedLinearFactors[static_cast<std::size_t>(index)];
  switch (kind) {
    case ListKind::Length:
      return std::nullopt;
    case ListKind::SpeedDistance:
      if (index == kKnotIndex) return kKnotMetres;
      return std::nullopt;
    case ListKind::Area:
      return EntryAt(kAreaOnlySides, index - kLengthCount);
  }
  return std::nullopt;
}

std::optional<double> MassFactorAt(int index) { return EntryAt(kMassFactors, index); }
std::optional<double> TimeFactorAt(int index) { return EntryAt(kTimeFactors, index); }

}  // namespace tarvola
