/*
 * Checks the conversion between integers and Roman numerals in both directions. Fixed tables pin
 * what RomanNumeral writes, because the reading side is then judged against it: RomanOracle maps
 * the numerals of 0 to 10000 back to their numbers, and RomanToArabic must give the same answers,
 * refusals included. A mistake in RomanNumeral would enter that map as well, so the expected
 * strings in the tables must stay written by hand. LiteralRomanSearch is compared on a sample,
 * RomanToArabic also on exhaustive, edited and random texts.
 */
#include "core/roman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarvola {
namespace {

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string Ms(int count) { return std::string(static_cast<std::size_t>(count), 'M'); }

TEST(RomanNumeral, WritesTheGreedyNumeral) {
  struct Case {
    std::int32_t n;
    std::string numeral;
  } const cases[] = {
      {0, ""},
      {-5, ""},
      {std::numeric_limits<std::int32_t>::min(), ""},
      {1, "I"},
      {4, "IV"},
      {9, "IX"},
      {14, "XIV"},
      {40, "XL"},
      {49, "XLIX"},
      {90, "XC"},
      {400, "CD"},
      {1999, "MCMXCIX"},
      {2002, "MMII"},
      {3888, "MMMDCCCLXXXVIII"},
      {4000, "MMMM"},
      {9999, Ms(9) + "CMXCIX"},
      {10000, Ms(10)},
      {100000, Ms(100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(RomanNumeral(c.n), c.numeral);
  }
}

// The text is not cleared first, so 9 adds IX behind the XL already there; a caller that wants a
// fresh numeral has to start with an empty string.
TEST(RomanNumeral, BuildOnlyAppendsToTheSharedText) {
  std::string romanText = "XL";
  BuildRomanNumeral(romanText, 9);
  EXPECT_EQ(romanText, "XLIX");
}

// The return value is the remainder still to be written. From 150000 a hundred M take 100000 and
// 50000 comes back, though M would still fit; 2500 stops earlier, at 500, because 1000 no longer
// fits. A remainder below the step's value, negative ones included, comes back unchanged with
// nothing appended.
TEST(AppendRomanDigits, StopsAfterAHundredAppends) {
  std::string romanText;
  EXPECT_EQ(AppendRomanDigits(romanText, 150000, 1000, "M"), 50000);
  EXPECT_EQ(romanText, Ms(100));

  romanText.clear();
  EXPECT_EQ(AppendRomanDigits(romanText, 2500, 1000, "M"), 500);
  EXPECT_EQ(romanText, "MM");

  romanText.clear();
  EXPECT_EQ(AppendRomanDigits(romanText, -1000, 1000, "M"), -1000);
  EXPECT_EQ(romanText, "");

  romanText.clear();
  EXPECT_EQ(AppendRomanDigits(romanText, 899, 900, "CM"), 899);
  EXPECT_EQ(romanText, "");
}

// Past the cap the later steps take over the remainder, and a remainder above 8 has no tail.
TEST(RomanNumeral, AboveTheRangeTheCapShapesTheNumeral) {
  // A hundred M leave 1000, CM takes 900 of it and C the last 100. M cannot be used again once its
  // step is over.
  EXPECT_EQ(RomanNumeral(101000), Ms(100) + "CM" + "C");
  EXPECT_EQ(RomanNumeral(std::numeric_limits<std::int32_t>::max()).substr(0, 102), Ms(100) + "CM");
}

// An empty numeral and a refusal are different answers: 0 and negative numbers give "", while
// nullopt starts at 100001.
TEST(ArabicRowNumeral, RefusesOnlyNumbersAboveAHundredThousand) {
  EXPECT_EQ(ArabicRowNumeral(0), "");
  EXPECT_EQ(ArabicRowNumeral(-5), "");
  EXPECT_EQ(ArabicRowNumeral(12), "XII");
  EXPECT_EQ(ArabicRowNumeral(100000), Ms(100));
  EXPECT_EQ(ArabicRowNumeral(100001), std::nullopt);
  EXPECT_EQ(ArabicRowNumeral(std::numeric_limits<std::int32_t>::max()), std::nullopt);
  EXPECT_EQ(kArabicRangeMessage, "Число должно быть от 0 до 100000 ");
  EXPECT_EQ(kArabicRangeCaption, "Ошибка");
}

// Apart from XXL, a text is converted only if it is exactly the numeral written for a number up to
// 10000: ten M pass, eleven do not, and IIII fails because 4 is written IV. An empty field gives
// an empty answer here, whereas RomanToArabic returns 0 for it.
TEST(RomanToArabicText, FollowsTheRowsOrderOfChecks) {
  struct Case {
    std::string field;
    std::string shown;
  } const cases[] = {
      {"", ""},
      {"IV", "4"},
      {"X", "10"},
      {"XIV", "14"},
      {"XLIX", "49"},
      {"MCMXCIX", "1999"},
      {"MMMDCCCLXXXVIII", "3888"},
      {"MMMM", "4000"},
      {"MMMMM", "5000"},
      {Ms(10), "10000"},
      {"XXX", "30"},
      {"XXL", "30"},  // answered before any check
      {"XXLI", "error"},
      {"IIII", "error"},
      {"IIV", "error"},
      {"IC", "error"},
      {"VX", "error"},
      {"XM", "error"},
      {"XXXL", "error"},
      {Ms(11), "error"},
      {Ms(10) + "I", "error"},
      {Ms(100), "error"},
      {"X1", "error"},
      {"X ", "error"},
      {" X", "error"},
      {"x", "error"},           // the field upper-cases typing; core sees what it holds
      {"\xD0\xA5", "error"},    // Cyrillic Ха
      {"M\xD0\xA1M", "error"},  // Cyrillic Эс between Latin letters
      {std::string("X\0", 2), "error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(RomanToArabicText(c.field), c.shown);
  }
}

// What the literal search returns, for every text at once: the first j in 0..10000 per numeral.
class RomanOracle : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the 10001 numerals are built a single time; the
  // tests only read the map and can run in any order.
  static void SetUpTestSuite() {
    firstWithNumeral_ = new std::unordered_map<std::string, std::int32_t>;
    for (std::int32_t j = 0; j <= kLargestRomanSearched; ++j) {
      // emplace leaves an existing entry alone, so a repeated numeral would keep its smallest
      // number, the one an upward search meets first.
      firstWithNumeral_->emplace(RomanNumeral(j), j);
    }
  }
  static void TearDownTestSuite() {
    delete firstWithNumeral_;
    firstWithNumeral_ = nullptr;
  }
  static std::optional<std::int32_t> Expected(const std::string& text) {
    const auto found = firstWithNumeral_->find(text);
    if (found == firstWithNumeral_->end()) return std::nullopt;
    return found->second;
  }
  // A failed ASSERT leaves only this helper, not the calling test. Long loops therefore have to
  // look at HasFatalFailure themselves to stop.
  static void ExpectSameAsOracle(const std::string& text) {
    ASSERT_EQ(RomanToArabic(text), Expected(text)) << "text: \"" << text << '"';
  }

  // Static because gtest makes a new fixture object for each test, while the map has to outlive
  // them all.
  static std::unordered_map<std::string, std::int32_t>* firstWithNumeral_;
};
std::unordered_map<std::string, std::int32_t>* RomanOracle::firstWithNumeral_ = nullptr;

// Since emplace drops repeats, a size of 10001 proves that no two numbers share a numeral, so each
// valid text has one right answer.
TEST_F(RomanOracle, EveryNumberUpToTenThousandHasItsOwnNumeral) {
  EXPECT_EQ(firstWithNumeral_->size(), static_cast<std::size_t>(kLargestRomanSearched) + 1);
  for (std::int32_t j = 0; j <= kLargestRomanSearched; ++j) {
    const std::string numeral = RomanNumeral(j);
    ASSERT_EQ(RomanToArabic(numeral), j) << numeral;
    ASSERT_EQ(Expected(numeral), j) << numeral;
  }
}

TEST_F(RomanOracle, LiteralSearchAgreesWithTheOracle) {
  // Each literal search builds up to 10001 numerals, so it checks a spread of numbers and
  // refusals; the oracle carries the comparison over the whole space below.
  std::vector<std::string> texts = {"",     "I",          "IV",   "MCMXCIX", Ms(10),
                                    Ms(11), Ms(10) + "I", "IIII", "IIV",     "IC",
                                    "VX",   "XM",         "XXXL", "XXL",     "X1"};
  // 97 shares no factor with 10, so the last digit runs through all ten values instead of
  // repeating.
  for (std::int32_t j = 1; j <= kLargestRomanSearched; j += 97) texts.push_back(RomanNumeral(j));
  // Every text of up to three letters, and four-letter ones at random.
  for (const char a : kRomanLetters) {
    texts.push_back(std::string{a});
    for (const char b : kRomanLetters) {
      texts.push_back(std::string{a, b});
      for (const char c : kRomanLetters) texts.push_back(std::string{a, b, c});
    }
  }
  // The fixed seed makes a failure repeatable. The 400 draws sample the 2401 possible four-letter
  // texts.
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, kRomanLetters.size() - 1);
  for (int round = 0; round < 400; ++round) {
    std::string text(4, ' ');
    for (char& c : text) c = kRomanLetters[pick(random)];
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const std::optional<std::int32_t> literal = LiteralRomanSearch(text);
    EXPECT_EQ(literal, Expected(text));
    EXPECT_EQ(RomanToArabic(text), literal);
  }
  EXPECT_EQ(LiteralRomanSearch(""), 0);  // the numeral of 0 is empty
}

TEST_F(RomanOracle, AllShortTextsOverTheSevenLetters) {
  // Every text of up to six letters: 137257 texts, every refusal of a short near-miss included.
  std::string text;
  // A lambda cannot name itself, so it is passed to itself as an argument. All levels share one
  // text: each letter is pushed before the deeper call and popped after it, which leaves the
  // prefix intact for the next letter.
  const auto visit = [&](auto&& self, std::size_t length) -> void {
    ExpectSameAsOracle(text);
    // After a failure later calls still check their own text but go no deeper, so the walk ends
    // after a few dozen more texts.
    if (::testing::Test::HasFatalFailure() || length == 6) return;
    for (char letter : kRomanLetters) {
      text.push_back(letter);
      self(self, length + 1);
      text.pop_back();
    }
  };
  visit(visit, 0);
}

TEST_F(RomanOracle, EditsOfValidNumerals) {
  // Near-misses of real numerals: every prefix and suffix, one letter dropped, doubled,
  // replaced or inserted, two neighbours swapped; and longer texts over the letters at random.
  std::mt19937 random(20240229);
  // Insertions also try a digit, a blank and a lower-case letter, which no numeral contains.
  const std::string alphabet = std::string(kRomanLetters) + "1 x";
  for (std::int32_t j = 1; j <= kLargestRomanSearched; j += 7) {
    const std::string numeral = RomanNumeral(j);
    // i goes one past the last letter so that appending is tried too; the edits that need a letter
    // at i are skipped there.
    for (std::size_t i = 0; i <= numeral.size(); ++i) {
      ExpectSameAsOracle(numeral.substr(0, i));
      ExpectSameAsOracle(numeral.substr(i));
      for (char letter : alphabet)
        ExpectSameAsOracle(numeral.substr(0, i) + letter + numeral.substr(i));
      if (i == numeral.size()) continue;
      ExpectSameAsOracle(numeral.substr(0, i) + numeral.substr(i + 1));
      // The two parts overlap by one letter, which doubles it: XIV at i = 1 gives XI + IV = XIIV.
      ExpectSameAsOracle(numeral.substr(0, i + 1) + numeral.substr(i));
      for (char letter : kRomanLetters) {
        std::string replaced = numeral;
        replaced[i] = letter;
        ExpectSameAsOracle(replaced);
      }
      if (i + 1 < numeral.size()) {
        std::string swapped = numeral;
        std::swap(swapped[i], swapped[i + 1]);
        ExpectSameAsOracle(swapped);
      }
    }
    std::string shuffled = numeral;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    ExpectSameAsOracle(shuffled);
    if (HasFatalFailure()) return;
  }
  // Lengths start where the exhaustive walk ends and go past 21 letters, the longest numeral in
  // range, that of 9888.
  std::uniform_int_distribution<std::size_t> length(7, 26);
  std::uniform_int_distribution<std::size_t> pick(0, kRomanLetters.size() - 1);
  for (int round = 0; round < 100000; ++round) {
    std::string text(length(random), ' ');
    for (char& c : text) c = kRomanLetters[pick(random)];
    ExpectSameAsOracle(text);
    if (HasFatalFailure()) return;
  }
  for (int count = 0; count <= 30; ++count) {
    ExpectSameAsOracle(Ms(count));
    ExpectSameAsOracle(Ms(count) + "I");
    ExpectSameAsOracle(Ms(count) + "CMXCIX");
  }
}

}  // namespace
}  // namespace tarvola
