/*
 * Follows a conversion from the typed text to the text shown. The input is parsed with a decimal
 * comma, then the lists are read, then the arithmetic runs, and the result is formatted again. Two
 * counters in the fixture record lookups and boxes, which lets the tests prove that empty or
 * malformed text stops before the first lookup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conversion.h"
#include "core/errors.h"
#include "core/numtext.h"

namespace tarvola {
namespace {

// Up to fifteen optional decimals and no exponent: 0,0000648 where the general format gives
// 6,48E-5.
constexpr std::string_view kFifteenPlaces = "0.###############";

// A list selected at an index; every lookup is logged so a test can see none was made.
class ConversionText : public ::testing::Test {
 protected:
  FactorSource List(int index, UnitTable table) {
    // The lookup is counted before the index is checked, so a missing entry raises both counters.
    return [this, index, table] {
      ++lookups_;
      return UnitFactorOf(index, table, [this] { ++boxes_; });
    };
  }
  FactorSource Mass(int index) { return List(index, UnitTable::Mass); }
  FactorSource Time(int index) { return List(index, UnitTable::Time); }
  int lookups_ = 0;
  int boxes_ = 0;
};

// An empty result becomes a visible marker, so an unexpected one fails as a text mismatch and the
// optional is never dereferenced while empty.
std::string General(std::optional<double> r) {
  return r ? FormatFloat("", *r, ',') : std::string("<empty>");
}

TEST_F(ConversionText, ResultsAsThePagesShowThem) {
  constexpr auto L = UnitTable::Length;
  EXPECT_EQ(General(ConvertLength("1", ',', List(9, L), List(2, L))), "2,54");
  // 1,78 * 0,3048 / 0,7112, cut to 15 significant digits.
  EXPECT_EQ(General(ConvertLength("1,78", ',', List(10, L), List(15, L))), "0,762857142857143");
  EXPECT_EQ(General(ConvertLength("-3", ',', List(3, L), List(4, L))), "-0,003");
  EXPECT_EQ(General(ConvertLength("1", ',', List(9, L), List(12, L))), "1");
  EXPECT_EQ(General(ConvertMass("1", ',', Mass(13), Mass(2))), "6,48E-5");
  EXPECT_EQ(FormatFloat(kFifteenPlaces, *ConvertMass("1", ',', Mass(13), Mass(2)), ','),
            "0,0000648");
  // The double is really 4046.8599999999997; rounding to 15 digits hides the tail.
  EXPECT_EQ(General(ConvertArea("1", ',', List(19, UnitTable::Area), List(3, UnitTable::Area))),
            "4046,86");
  constexpr auto D = UnitTable::SpeedDistance;
  EXPECT_EQ(
      General(ConvertSpeed("1", ',', List(kKnotIndex, D), Time(kHourIndex), List(3, D), Time(0))),
      "0,514444444444444");
  // Per month to per year: 31536000 / 2592000 = 365/30, not 12.
  EXPECT_EQ(General(ConvertSpeed("1", ',', List(3, D), Time(4), List(3, D), Time(5))),
            "12,1666666666667");
  EXPECT_EQ(boxes_, 0);
}

// Index -1 would show a box if it were read, so both counters at 0 prove that the return comes
// first.
TEST_F(ConversionText, EmptyInputLooksAtNoList) {
  EXPECT_EQ(ConvertLength("", ',', List(-1, UnitTable::Length), List(-1, UnitTable::Length)),
            std::nullopt);
  EXPECT_EQ(ConvertArea("", ',', List(-1, UnitTable::Area), List(-1, UnitTable::Area)),
            std::nullopt);
  EXPECT_EQ(ConvertMass("", ',', Mass(-1), Mass(-1)), std::nullopt);
  EXPECT_EQ(ConvertSpeed("", ',', List(-1, UnitTable::SpeedDistance), Time(-1),
                         List(-1, UnitTable::SpeedDistance), Time(-1)),
            std::nullopt);
  EXPECT_EQ(lookups_, 0);
  EXPECT_EQ(boxes_, 0);
}

// A text that is not a number, or a number beyond the double range, fails before any list
// is looked at, so no "choose a unit" box comes first.
TEST_F(ConversionText, BadInputFailsBeforeAnyLookup) {
  const struct {
    const char* text;
    const char* message;
  } rows[] = {
      {"1.5", "'1.5' is not a valid floating point value"},
      {"  ", "'  ' is not a valid floating point value"},
      {"1E400", "Floating point overflow"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    try {
      ConvertLength(row.text, ',', List(-1, UnitTable::Length), List(-1, UnitTable::Length));
      // Without this line a conversion that raised nothing would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), row.message);
    }
  }
  EXPECT_EQ(lookups_, 0);
}

TEST_F(ConversionText, MissingListsGiveTheirErrorsAfterTheBox) {
  constexpr auto L = UnitTable::Length;
  EXPECT_THROW(ConvertLength("5", ',', List(3, L), List(-1, L)), EZeroDivide);
  EXPECT_THROW(ConvertLength("0", ',', List(3, L), List(-1, L)), EInvalidOp);
  EXPECT_EQ(General(ConvertLength("5", ',', List(-1, L), List(3, L))), "0");
  // One box per call, including the third, which succeeds with 5 * 0 / 1 = 0.
  EXPECT_EQ(boxes_, 3);
}

}  // namespace
}  // namespace tarvola
