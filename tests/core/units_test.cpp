/*
 * Pins the unit lists and their factors, which belong together by position: a label's index is
 * also the index of its factor. The label tests fix counts, spelling and index constants; the
 * factor tests then fix the values behind those indexes. For areas LinearFactorAt gives the side
 * of a square, so it has to be squared to get the area.
 */
#include "core/units.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvola {
namespace {

// The counts set the valid indexes, so 24 area labels go with factors 0 to 23. An item inserted in
// one place only would pair later labels with the wrong factors.
TEST(UnitLabels, ListsHaveTheirItemCounts) {
  EXPECT_EQ(LengthLabels().size(), 19u);
  EXPECT_EQ(SpeedDistanceLabels().size(), 20u);
  EXPECT_EQ(AreaLabels().size(), 24u);
  EXPECT_EQ(MassLabels().size(), 18u);
  EXPECT_EQ(TimeLabels().size(), 6u);
}

// The blanks inside and at the end of labels are part of what the lists show.
TEST(UnitLabels, KeepTheirBlanksAndOrder) {
  EXPECT_EQ(LengthLabels()[11], "ярд  (3 фута)");
  EXPECT_EQ(LengthLabels()[17], "верста  (1,0668км.)");
  EXPECT_EQ(AreaLabels()[5], "кв. кабельтов ");
  EXPECT_EQ(AreaLabels()[11], "кв. ярд  ");
  EXPECT_EQ(AreaLabels()[17], "кв. верста  ");
  EXPECT_EQ(AreaLabels()[6], "кв. морск. миля (рус.)");
  EXPECT_EQ(AreaLabels()[19], "акр= 4840 кв. ярдов");
  EXPECT_EQ(AreaLabels()[23], "кв. десятина (хоз-я 18-19 век) = 3200кв. саженей");
  EXPECT_EQ(SpeedDistanceLabels()[kKnotIndex], "узел (=миля/час)");
  EXPECT_EQ(MassLabels()[17], "унция (ст. англ. Апт. 31,1035г.)");
  EXPECT_EQ(TimeLabels()[kHourIndex], "час");
}

// An index below 19 means the same unit in both lists; the distance list only adds one entry at
// the end.
TEST(UnitLabels, SpeedDistanceListRepeatsTheLengthList) {
  for (std::size_t i = 0; i < LengthLabels().size(); ++i) {
    EXPECT_EQ(SpeedDistanceLabels()[i], LengthLabels()[i]) << i;
  }
}

// Comparing labels rather than bare numbers catches an item moved without its constant.
TEST(UnitLabels, InitialSelectionsNameTheBaseUnits) {
  EXPECT_EQ(LengthLabels()[kInitialLengthIndex], "м.");
  EXPECT_EQ(AreaLabels()[kInitialAreaIndex], "кв. м.");
  EXPECT_EQ(MassLabels()[kInitialMassIndex], "кг.");
  EXPECT_EQ(SpeedDistanceLabels()[kInitialDistanceIndex], "м.");
  EXPECT_EQ(TimeLabels()[kInitialTimeIndex], "сек.");
}

// The area each side stands for, squared in double precision: a wrong digit in a side shows
// up as a wrong area. The acre is 4046.86 m² (to double precision), not 4840 square yards.
TEST(LinearFactors, AreaSidesSquareToTheListedAreas) {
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
    const auto side = LinearFactorAt(row.index, ListKind::Area);
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(side.has_value());
    // Compared without tolerance, so rows hold the rounded double product: 185.2 squared is
    // 34299.04 on paper, but its row says 34299.03999999999.
    EXPECT_EQ(*side * *side, row.area);
  }
}

TEST(LinearFactors, SharedEntriesAreTheSameForEveryKind) {
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(LinearFactorAt(i, ListKind::Length), LinearFactorAt(i, ListKind::Area));
    EXPECT_EQ(LinearFactorAt(i, ListKind::Length), LinearFactorAt(i, ListKind::SpeedDistance));
  }
  EXPECT_EQ(LinearFactorAt(4, ListKind::Length), 1000.0);
  EXPECT_EQ(LinearFactorAt(8, ListKind::Length), 1609.0);  // the program's statute mile
  // Two labels share one length here and in the next pair; their area rows agree too, 0.00064516
  // for 9 and 12, 0.09290304 for 10 and 13.
  EXPECT_EQ(LinearFactorAt(9, ListKind::Length), LinearFactorAt(12, ListKind::Length));
  EXPECT_EQ(LinearFactorAt(10, ListKind::Length), LinearFactorAt(13, ListKind::Length));
}

// The lists part at index 19: distance has the nautical mile of the knot, area the side of the
// acre, and length already ends at 18. The kind must therefore match the list the index came from.
TEST(LinearFactors, EntryNineteenDependsOnTheListKind) {
  EXPECT_EQ(LinearFactorAt(19, ListKind::SpeedDistance), 1852.0);
  EXPECT_EQ(LinearFactorAt(19, ListKind::SpeedDistance), LinearFactorAt(6, ListKind::Length));
  EXPECT_EQ(LinearFactorAt(19, ListKind::Area), 63.61493535326433);
  EXPECT_EQ(LinearFactorAt(19, ListKind::Length), std::nullopt);
}

// Tries both ends of each table. Length uses 20 because 19, just past its list, is covered above.
TEST(Factors, IndexWithoutEntryHasNoFactor) {
  const struct {
    const char* what;
    std::optional<double> factor;
  } rows[] = {
      {"length -1", LinearFactorAt(-1, ListKind::Length)},
      {"length 20", LinearFactorAt(20, ListKind::Length)},
      {"distance -1", LinearFactorAt(-1, ListKind::SpeedDistance)},
      {"distance 20", LinearFactorAt(20, ListKind::SpeedDistance)},
      {"area -1", LinearFactorAt(-1, ListKind::Area)},
      {"area 24", LinearFactorAt(24, ListKind::Area)},
      {"mass -1", MassFactorAt(-1)},
      {"mass 18", MassFactorAt(18)},
      {"time -1", TimeFactorAt(-1)},
      {"time 6", TimeFactorAt(6)},
  };
  for (const auto& row : rows) EXPECT_EQ(row.factor, std::nullopt) << row.what;
}

TEST(Factors, MassAndTimeEntries) {
  // Masses are in kilograms: entry 17, labelled 31,1035 grams, is 0.0311035.
  EXPECT_EQ(MassFactorAt(0), 0.000001);
  EXPECT_EQ(MassFactorAt(2), 1.0);
  EXPECT_EQ(MassFactorAt(6), 0.37324177);
  EXPECT_EQ(MassFactorAt(13), 0.0000648);
  EXPECT_EQ(MassFactorAt(17), 0.0311035);
  EXPECT_EQ(TimeFactorAt(kHourIndex), 3600.0);
  // With a day of 86400 seconds a month is 2592000 and a year 31536000, so twelve months, 360
  // days, do not make a year.
  EXPECT_EQ(*TimeFactorAt(4), 30 * *TimeFactorAt(3));   // a month is 30 days
  EXPECT_EQ(*TimeFactorAt(5), 365 * *TimeFactorAt(3));  // a year is 365 days
}

}  // namespace
}  // namespace tarvola
