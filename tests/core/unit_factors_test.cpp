// Every factor of every unit table, pinned through the lookup the window's lists use
// (FactorAt): a wrong digit in any entry makes every conversion with that unit wrong, and
// here it fails by the table and index it is at.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/units.h"

namespace tarvola {
namespace {

struct TableFactors {
  const char* table_name;
  UnitTable table;
  std::span<const double> factors;  // index 0 upwards, the whole table
};

// The tables as the catalogue lists them, ten entries to a line.
// clang-format off
// Metres per unit, shared by the length lists and the first 19 entries of the others.
constexpr double kLinear[] = {
    0.000001, 0.001, 0.01, 1, 1000, 185.2, 1852, 1853, 1609, 0.0254,
    0.3048, 0.9144, 0.0254, 0.3048, 0.0445, 0.7112, 2.1336, 1066.8, 7468,
};
constexpr double kSpeedDistance[] = {
    0.000001, 0.001, 0.01, 1, 1000, 185.2, 1852, 1853, 1609, 0.0254,
    0.3048, 0.9144, 0.0254, 0.3048, 0.0445, 0.7112, 2.1336, 1066.8, 7468,
    1852,  // the knot: a distance of one sea mile, paired with the hour
};
// The sides of squares: the linear entries, then the acre (the root of 4046.86), the are,
// the hectare and the two desyatinas (2400 and 3200 square sazhens).
constexpr double kAreaSides[] = {
    0.000001, 0.001, 0.01, 1, 1000, 185.2, 1852, 1853, 1609, 0.0254,
    0.3048, 0.9144, 0.0254, 0.3048, 0.0445, 0.7112, 2.1336, 1066.8, 7468,
    63.61493535326433, 10, 100, 104.52462630404378, 120.69464226716943,
};
// Kilograms per unit.
constexpr double kMass[] = {
    0.000001, 0.001, 1, 100, 1000, 0.45359237, 0.37324177, 0.00004443, 0.004266, 0.0128,
    0.40951241, 16.38, 0.0002, 0.0000648, 0.001772, 0.02835, 0.02986, 0.0311035,
};
// Seconds per unit: a month of 30 days, a year of 365.
constexpr double kTime[] = {1, 60, 3600, 86400, 2592000, 31536000};
// clang-format on

TEST(UnitFactors, EveryEntryOfEveryTable) {
  const TableFactors tables[] = {
      {"length", UnitTable::Length, kLinear},
      {"speed distance", UnitTable::SpeedDistance, kSpeedDistance},
      {"area side", UnitTable::Area, kAreaSides},
      {"mass", UnitTable::Mass, kMass},
      {"time", UnitTable::Time, kTime},
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(t.table_name);
    // The list shows one item per factor, and there is nothing past the last.
    ASSERT_EQ(LabelsOf(t.table).size(), t.factors.size());
    for (std::size_t i = 0; i < t.factors.size(); ++i) {
      SCOPED_TRACE("index " + std::to_string(i));
      EXPECT_EQ(FactorAt(t.table, static_cast<int>(i)), t.factors[i]);
    }
    EXPECT_EQ(FactorAt(t.table, static_cast<int>(t.factors.size())), std::nullopt);
    EXPECT_EQ(FactorAt(t.table, -1), std::nullopt);
  }
}

}  // namespace
}  // namespace tarvola
