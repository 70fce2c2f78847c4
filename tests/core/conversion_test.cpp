/*
 * Pins the order of events in a unit conversion as well as its arithmetic. The conversions take
 * their factors as callables, so the fixture can hand in sources that write to a shared log when
 * they are called, while the arithmetic tests hand in constants. A list without an entry reports
 * once and yields 0, and that 0 then goes through the ordinary multiplications and divisions. The
 * expected logs therefore show both when each list is read and which step, if any, raises the
 * error.
 */
#include "core/conversion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"

namespace tarvola {
namespace {

// Fixed factors for the arithmetic.
FactorSource Fixed(double factor) {
  // The factor is captured by value, so the source stays usable after this function returns.
  return [factor] { return factor; };
}

// Records, in order, every list looked at, every "choose a unit" box and how the
// conversion ended, so a test reads the sequence the user would see.
class ConversionLog : public ::testing::Test {
 protected:
  // Nothing is logged here, only when the conversion calls the returned source. "look" is pushed
  // before the lookup, so a "box" in the log belongs to the list named just before it. The source
  // captures the fixture by pointer and must not outlive it.
  FactorSource List(std::string name, int index, UnitTable table) {
    return [this, name, index, table] {
      log_.push_back("look " + name);
      return UnitFactorOf(index, table, Report());
    };
  }
  NoUnitReport Report() {
    return [this] { log_.push_back("box"); };
  }

  // Turns the outcome into the last log entry. Just the three arithmetic errors are caught;
  // another exception escapes and fails the test. std::to_string prints six decimals, so 1/3600 is
  // logged as "0.000278".
  void Run(const std::function<double()>& conversion) {
    try {
      const double r = conversion();
      log_.push_back("result " + std::to_string(r));
    } catch (const EZeroDivide&) {
      log_.push_back("EZeroDivide");
    } catch (const EInvalidOp&) {
      log_.push_back("EInvalidOp");
    } catch (const EOverflow&) {
      log_.push_back("EOverflow");
    }
  }

  std::vector<std::string> log_;
};

// The index of a list with nothing selected.
constexpr int kNone = -1;
// The metre's factor is 1, so it leaves the value unchanged and the missing list alone decides the
// outcome.
constexpr int kMetre = 3;

// Indices 19 and 18 are one past the end of the length and mass tables, which must behave like no
// selection at all.
TEST_F(ConversionLog, FactorLookupReportsThenYieldsZero) {
  EXPECT_EQ(UnitFactorOf(kKnotIndex, UnitTable::Length, Report()), 0.0);
  EXPECT_EQ(UnitFactorOf(18, UnitTable::Mass, Report()), 0.0);
  EXPECT_EQ(UnitFactorOf(kNone, UnitTable::Time, Report()), 0.0);
  EXPECT_EQ(log_, (std::vector<std::string>{"box", "box", "box"}));
  EXPECT_EQ(UnitFactorOf(kHourIndex, UnitTable::Time, Report()), 3600.0);
  EXPECT_EQ(log_.size(), 3u);  // a list with an entry shows no box
}

// The missing list becomes a divisor of 0: 5 * 1 / 0. The box comes first because the factor is
// fetched before the division.
TEST_F(ConversionLog, MissingSecondLengthListDividesByZeroAfterTheBox) {
  Run([&] {
    return ConvertLengthValue(5, List("1", kMetre, UnitTable::Length),
                              List("2", kNone, UnitTable::Length));
  });
  EXPECT_EQ(log_, (std::vector<std::string>{"look 1", "look 2", "box", "EZeroDivide"}));
}

// Same path with a zero value: 0 * 1 / 0 is 0/0, which has an error of its own.
TEST_F(ConversionLog, ZeroOverMissingSecondListIsInvalid) {
  Run([&] {
    return ConvertLengthValue(0, List("1", kMetre, UnitTable::Length),
                              List("2", kNone, UnitTable::Length));
  });
  EXPECT_EQ(log_, (std::vector<std::string>{"look 1", "look 2", "box", "EInvalidOp"}));
}

// A missing first list is only a multiplier: 5 * 0 / 1 = 0. The user sees the box and then an
// ordinary result, and the second list is still read.
TEST_F(ConversionLog, MissingFirstListGivesZero) {
  Run([&] {
    return ConvertLengthValue(5, List("1", kNone, UnitTable::Length),
                              List("2", kMetre, UnitTable::Length));
  });
  EXPECT_EQ(log_, (std::vector<std::string>{"look 1", "box", "look 2", "result 0.000000"}));
}

// The first 0 turns the 5 into 0, so the second gives 0/0 and not 5/0. Index 18 is just past the
// last mass entry.
TEST_F(ConversionLog, BothMassListsMissingShowTwoBoxesThenInvalid) {
  Run([&] {
    return ConvertMass("5", ',', List("1", kNone, UnitTable::Mass), List("2", 18, UnitTable::Mass))
        .value();
  });
  EXPECT_EQ(log_, (std::vector<std::string>{"look 1", "box", "look 2", "box", "EInvalidOp"}));
}

// Squaring a missing side still gives 0, so this ends in 0/0 as the mass case does. Index 24 is
// one past the last area entry.
TEST_F(ConversionLog, AreaLooksAtTheSecondSideAfterTheFirst) {
  Run([&] {
    return ConvertAreaValue(2, List("1", kNone, UnitTable::Area), List("2", 24, UnitTable::Area));
  });
  EXPECT_EQ(log_, (std::vector<std::string>{"look 1", "box", "look 2", "box", "EInvalidOp"}));
}

// One box per list looked at, in the order of the steps, up to the first division error.
TEST_F(ConversionLog, SpeedLooksAtListsInOrderUpToTheFirstDivisionError) {
  const struct {
    const char* what;
    int distance1, time1, distance2, time2;
    std::vector<std::string> log;
  } rows[] = {
      {"first time missing",
       kMetre,
       kNone,
       kMetre,
       kNone,
       {"look d1", "look t1", "box", "EZeroDivide"}},
      {"first distance and time missing",
       kNone,
       kNone,
       kMetre,
       0,
       {"look d1", "box", "look t1", "box", "EInvalidOp"}},
      {"second distance missing",
       kMetre,
       0,
       kNone,
       0,
       {"look d1", "look t1", "look d2", "box", "EZeroDivide"}},
      {"first distance and second time missing",
       kNone,
       0,
       kMetre,
       kNone,
       {"look d1", "box", "look t1", "look d2", "look t2", "box", "result 0.000000"}},
      {"second time missing",
       kMetre,
       0,
       kMetre,
       6,
       {"look d1", "look t1", "look d2", "look t2", "box", "result 0.000000"}},
      {"the knot over a second",
       kKnotIndex,
       kHourIndex,
       kKnotIndex,
       0,
       {"look d1", "look t1", "look d2", "look t2", "result 0.000278"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // All rows share one fixture, so the previous row's entries must go first.
    log_.clear();
    Run([&] {
      return ConvertSpeedValue(1, List("d1", row.distance1, UnitTable::SpeedDistance),
                               List("t1", row.time1, UnitTable::Time),
                               List("d2", row.distance2, UnitTable::SpeedDistance),
                               List("t2", row.time2, UnitTable::Time));
    });
    EXPECT_EQ(log_, row.log);
  }
}

// Every step is rounded to double before the next, so the results are determined to the bit.
TEST(ConversionArithmetic, RoundsEachStepToDouble) {
  // Exact equality is intended: 1 * 0.0254 / 0.01 has to give the very double written as 2.54.
  // Merging or reordering steps can change the last bit.
  EXPECT_EQ(ConvertLengthValue(1, Fixed(0.0254), Fixed(0.01)), 2.54);
  EXPECT_EQ(ConvertLengthValue(1.78, Fixed(0.3048), Fixed(0.7112)), 0.542544 / 0.7112);
  EXPECT_EQ(ConvertLengthValue(-3, Fixed(1), Fixed(1000)), -0.003);
  EXPECT_EQ(ConvertLengthValue(1, Fixed(0.0254), Fixed(0.0254)), 1.0);
  EXPECT_EQ(ConvertMass("1", ',', Fixed(0.0000648), Fixed(1)), 0.0000648);
  EXPECT_EQ(ConvertSpeedValue(1, Fixed(1852), Fixed(3600), Fixed(1), Fixed(1)), 1852.0 / 3600);
  // 1 m per month in m per year: 365/30
  EXPECT_EQ(ConvertSpeedValue(1, Fixed(1), Fixed(2592000), Fixed(1), Fixed(31536000)), 365.0 / 30);
}

TEST(ConversionArithmetic, AreaSquaresEachSide) {
  // The acre through the square of its side: 4046.86 to double precision, not 4046.8564224.
  EXPECT_EQ(ConvertAreaValue(1, Fixed(63.61493535326433), Fixed(1)), 4046.8599999999997);
  // The target side is squared before dividing: 1 / (0.01 * 0.01) = 10000.
  EXPECT_EQ(ConvertAreaValue(1, Fixed(1), Fixed(0.01)), 10000.0);
  // 3 * 1000² / 100² = 300.
  EXPECT_EQ(ConvertAreaValue(3, Fixed(1000), Fixed(100)), 300.0);
}

TEST(ConversionArithmetic, ResultBeyondTheDoubleRangeOverflows) {
  // The product, 1e311, is already out of range.
  EXPECT_THROW(ConvertLengthValue(1e308, Fixed(1000), Fixed(1)), EOverflow);
  // Here the product fits and the quotient, 1e311, does not.
  EXPECT_THROW(ConvertLengthValue(1e308, Fixed(1), Fixed(0.001)), EOverflow);
  EXPECT_THROW(ConvertAreaValue(1, Fixed(1e200), Fixed(1)), EOverflow);  // the square
  // Only the last step, the multiplication by the second time, leaves the range.
  EXPECT_THROW(ConvertSpeedValue(1e308, Fixed(1), Fixed(1), Fixed(1), Fixed(31536000)), EOverflow);
  // Underflow is no error.
  EXPECT_EQ(ConvertLengthValue(1e-300, Fixed(1e-300), Fixed(1)), 0.0);
}

}  // namespace
}  // namespace tarvola
