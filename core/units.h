#pragma once
// The unit catalogue: every unit the length, area, mass and speed lists offer, known to the
// rest of the program only by its item index in its list. The settings file stores those
// indices, so a table's order is part of the file's format: new units go at the end.
//
//   LabelsOf(UnitTable::Length)[4] == "км."     FactorAt(UnitTable::Length, 4) == 1000.0
//   FactorAt(UnitTable::SpeedDistance, 19) == 1852.0      (the knot)
//   FactorAt(UnitTable::Area, 19) == 63.61493535326433    (side of a square acre)
//   FactorAt(UnitTable::Length, 19) == std::nullopt       (no such entry)
// Labels are UTF-8 display text, never read back; factors are the listed doubles, not the
// modern definitions (the statute mile is 1609 m).

#include <optional>
#include <span>
#include <string_view>

namespace tarvola {

// Which family of lists a linear lookup serves; entry 19 differs between them.
enum class ListKind { Length = 1, SpeedDistance = 2, Area = 3 };

// Every item table a list can show: the three linear families and the mass and time units.
enum class UnitTable { Length = 1, SpeedDistance = 2, Area = 3, Mass, Time };
// A linear family's table has its ListKind's value, so the one converts to the other.
static_assert(static_cast<int>(UnitTable::Length) == static_cast<int>(ListKind::Length) &&
              static_cast<int>(UnitTable::SpeedDistance) ==
                  static_cast<int>(ListKind::SpeedDistance) &&
              static_cast<int>(UnitTable::Area) == static_cast<int>(ListKind::Area));
// The table's labels: Length 19 items (0..18), SpeedDistance 20 (0..19, 19 the knot), Area
// 24 (0..23), Mass 18 (0..17), Time 6 (0..5).
std::span<const std::string_view> LabelsOf(UnitTable table);
// The factor of the table's index-th entry: metres per unit (the side of a square, for the
// area lists), kilograms, seconds; nullopt when the index has no entry in that table (-1, no
// selection, or beyond the list).
std::optional<double> FactorAt(UnitTable table, int index);

// The speed page pairs the knot with the hour.
inline constexpr int kKnotIndex = 19;
inline constexpr int kHourIndex = 2;

// The selection each list starts with when nothing is saved.
inline constexpr int kInitialLengthIndex = 3;    // "м."
inline constexpr int kInitialAreaIndex = 3;      // "кв. м."
inline constexpr int kInitialMassIndex = 2;      // "кг."
inline constexpr int kInitialDistanceIndex = 3;  // "м."
inline constexpr int kInitialTimeIndex = 0;      // "сек."

}  // namespace tarvola
