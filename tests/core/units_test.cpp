/*
 * Pins the labels and factors of the five unit tables. A list index is the only link between the
 * two: the same number picks the text through LabelsOf and the factor through FactorAt, so an
 * entry inserted, dropped or moved in one place gives wrong conversions. The tests therefore check
 * sizes, label positions, factors and the entries that tables share. An index outside a table must
 * give an empty optional, not a number.
 */
#include "core/units.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvola {
namespace {

// The distance list is the 19 lengths plus the knot, and the area list is the same 19 plus five
// land measures. These sizes also fix the first index without an entry, which other tests use as a
// missing selection.
TEST(UnitLabels, ListsHaveTheirItemCounts) {
  EXPECT_EQ(LabelsOf(UnitTable::Length).size(), 19u);
  EXPECT_EQ(LabelsOf(UnitTable::SpeedDistance).size(), 20u);
  EXPECT_EQ(LabelsOf(UnitTable::Area).size(), 24u);
  EXPECT_EQ(LabelsOf(UnitTable::Mass).size(), 18u);
  EXPECT_EQ(LabelsOf(UnitTable::Time).size(), 6u);
}

// The blanks inside and at the end of labels are part of what the lists show.
TEST(UnitLabels, KeepTheirBlanksAndOrder) {
  // The comparison is exact, so trimming a label or collapsing its double blank fails here.
  EXPECT_EQ(LabelsOf(UnitTable::Length)[11], "ярд  (3 фута)");
  EXPECT_EQ(LabelsOf(UnitTable::Length)[17], "верста  (1,0668км.)");
  EXPECT_EQ(LabelsOf(UnitTable::Area)[5], "кв. кабельтов ");
  EXPECT_EQ(LabelsOf(UnitTable::Area)[11], "кв. ярд  ");
  EXPECT_EQ(LabelsOf(UnitTable::Area)[17], "кв. верста  ");
  EXPECT_EQ(LabelsOf(UnitTable::Area)[6], "кв. морск. миля (рус.)");
  EXPECT_EQ(LabelsOf(UnitTable::Area)[19], "акр= 4840 кв. ярдов");
  EXPECT_EQ(LabelsOf(UnitTable::Area)[23], "кв. десятина (хоз-я 18-19 век) = 3200кв. саженей");
  EXPECT_EQ(LabelsOf(UnitTable::SpeedDistance)[kKnotIndex], "узел (=миля/час)");
  EXPECT_EQ(LabelsOf(UnitTable::Mass)[17], "унция (ст. англ. Апт. 31,1035г.)");
  EXPECT_EQ(LabelsOf(UnitTable::Time)[kHourIndex], "час");
}

// Only the first 19 entries are compared; the distance list's last one, the knot, has no
// counterpart among the lengths.
TEST(UnitLabels, SpeedDistanceListRepeatsTheLengthList) {
  for (std::size_t i = 0; i < LabelsOf(UnitTable::Length).size(); ++i) {
    EXPECT_EQ(LabelsOf(UnitTable::SpeedDistance)[i], LabelsOf(UnitTable::Length)[i]) << i;
  }
}

// The starting indices are checked through the label they select. Adding a unit ahead of the metre
// without moving the index would open the page on another unit, and this test would fail.
TEST(UnitLabels, InitialSelectionsNameTheBaseUnits) {
  EXPECT_EQ(LabelsOf(UnitTable::Length)[kInitialLengthIndex], "м.");
  EXPECT_EQ(LabelsOf(UnitTable::Area)[kInitialAreaIndex], "кв. м.");
  EXPECT_EQ(LabelsOf(UnitTable::Mass)[kInitialMassIndex], "кг.");
  EXPECT_EQ(LabelsOf(UnitTable::SpeedDistance)[kInitialDistanceIndex], "м.");
  EXPECT_EQ(LabelsOf(UnitTable::Time)[kInitialTimeIndex], "сек.");
}

// The area each side stands for, squared in double precision: a wrong digit in a side shows
// up as a wrong area. The acre is 4046.86 m² (to double precision), not 4840 square yards.
TEST(LinearFactors, AreaSidesSquareToTheListedAreas) {
  // The areas are the double products themselves, compared without tolerance, which is why 185.2
  // squared is written 34299.03999999999 and not 34299.04. The last two rows follow from entry 16,
  // the square sazhen: 2400 * 4.55224896 = 10925.397504, and 3200 of them make 14567.196672.
  const struct {
    int index;
    double area;
  } rows[] = {
      {0, 0.000000000001}, {1, 0.000001},
      {2, 0.0001},         {3, 1},
      {4, 1000000},        {5, 34299.03999999999},
      {6, 3429904},        {7, 3433609},
      {8, 2588881},        {9, 0.00064516},
      {10, 0.09290304},    {11, 0.83612736},
      {12, 0.00064516},    {13, 0.09290304},
      {14, 0.00198025},    {15, 0.50580544},
      {16, 4.55224896},    {17, 1138062.24},
      {18, 55771024},      {19, 4046.8599999999997},
      {20, 100},           {21, 10000},
      {22, 10925.397504},  {23, 14567.196672000002},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.index);
    const auto side = FactorAt(UnitTable::Area, row.index);
    // ASSERT leaves the test when the entry is missing, so the dereference below never meets an
    // empty optional.
    ASSERT_TRUE(side.has_value());
    EXPECT_EQ(*side * *side, row.area);
  }
}

// Walks indices 0 to 18, the part common to the three tables. A correction to one of these factors
// has to reach all three, or the same unit would differ from page to page.
TEST(LinearFactors, SharedEntriesAreTheSameForEveryKind) {
  for (int i = 0; i < static_cast<int>(LabelsOf(UnitTable::Length).size()); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(FactorAt(UnitTable::Length, i), FactorAt(UnitTable::Area, i));
    EXPECT_EQ(FactorAt(UnitTable::Length, i), FactorAt(UnitTable::SpeedDistance, i));
  }
  EXPECT_EQ(FactorAt(UnitTable::Length, 4), 1000.0);
  EXPECT_EQ(FactorAt(UnitTable::Length, 8), 1609.0);  // the program's statute mile
  // Entries 9 and 12 are separate items with one factor, as are 10 and 13, so converting between
  // the two of a pair returns the input unchanged.
  EXPECT_EQ(FactorAt(UnitTable::Length, 9), FactorAt(UnitTable::Length, 12));
  EXPECT_EQ(FactorAt(UnitTable::Length, 10), FactorAt(UnitTable::Length, 13));
}

// The knot's index is the acre in the area list and lies beyond the length list.
TEST(LinearFactors, EntryNineteenDependsOnTheListKind) {
  // The knot is stored as a plain distance, the sea mile of entry 6. It becomes a speed only when
  // paired with the hour: 1852 / 3600 = 0.514 m/s.
  EXPECT_EQ(FactorAt(UnitTable::SpeedDistance, kKnotIndex), 1852.0);
  EXPECT_EQ(FactorAt(UnitTable::SpeedDistance, kKnotIndex), FactorAt(UnitTable::Length, 6));
  // The same index is a side in metres here: 63.61493535326433 squared is the acre's 4046.86 m².
  // Reading an index against the wrong table gives a plausible number, not an error.
  EXPECT_EQ(FactorAt(UnitTable::Area, kKnotIndex), 63.61493535326433);
  // The length table ends at 18, so this is the first index past it.
  EXPECT_EQ(FactorAt(UnitTable::Length, kKnotIndex), std::nullopt);
}

// Tries -1, the value for no selection, and an index past the end in each table. Apart from length
// 20, the upper index equals the table's size, where an off-by-one in the bounds check would show.
TEST(Factors, IndexWithoutEntryHasNoFactor) {
  const struct {
    const char* what;
    std::optional<double> factor;
  } rows[] = {
      {"length -1", FactorAt(UnitTable::Length, -1)},
      {"length 20", FactorAt(UnitTable::Length, 20)},
      {"distance -1", FactorAt(UnitTable::SpeedDistance, -1)},
      {"distance 20", FactorAt(UnitTable::SpeedDistance, 20)},
      {"area -1", FactorAt(UnitTable::Area, -1)},
      {"area 24", FactorAt(UnitTable::Area, 24)},
      {"mass -1", FactorAt(UnitTable::Mass, -1)},
      {"mass 18", FactorAt(UnitTable::Mass, 18)},
      {"time -1", FactorAt(UnitTable::Time, -1)},
      {"time 6", FactorAt(UnitTable::Time, 6)},
  };
  for (const auto& row : rows) EXPECT_EQ(row.factor, std::nullopt) << row.what;
}

// Spot checks against the label order: entry 2 is the kilogram with factor 1, and entry 13 is
// 0.0000648 kg, the grain of the help example.
TEST(Factors, MassAndTimeEntries) {
  EXPECT_EQ(FactorAt(UnitTable::Mass, 0), 0.000001);
  EXPECT_EQ(FactorAt(UnitTable::Mass, 2), 1.0);
  EXPECT_EQ(FactorAt(UnitTable::Mass, 6), 0.37324177);
  EXPECT_EQ(FactorAt(UnitTable::Mass, 13), 0.0000648);
  EXPECT_EQ(FactorAt(UnitTable::Mass, 17), 0.0311035);
  EXPECT_EQ(FactorAt(UnitTable::Time, kHourIndex), 3600.0);
  // 30 * 86400 = 2592000 seconds.
  EXPECT_EQ(*FactorAt(UnitTable::Time, 4),
            30 * *FactorAt(UnitTable::Time, 3));  // a month is 30 days
  // 365 * 86400 = 31536000 seconds, so a year is five days longer than twelve of these months, and
  // converting between the two does not give a round 12.
  EXPECT_EQ(*FactorAt(UnitTable::Time, 5),
            365 * *FactorAt(UnitTable::Time, 3));  // a year is 365 days
}

}  // namespace
}  // namespace tarvola
