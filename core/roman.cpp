#include "core/roman.h"

#include <array>
#include <cstddef>

#include "core/numtext.h"

namespace tarvola {
namespace {

struct GreedyStep {
  std::int32_t value;
  std::string_view symbol;
};

constexpr std::array<GreedyStep, 10> kGreedySteps{{
    {1000, "M"},
    {900, "CM"},
    {500, "D"},
    {400, "CD"},
    {100, "C"},
    {90, "XC"},
    {50, "L"},
    {40, "XL"},
    {10, "X"},
    {9, "IX"},
}};

// Indexed by the remainder left after the last greedy step.
constexpr std::array<std::string_view, 9> kTails{"",  "I",  "II",  "III", "IV",
                                                 "V", "VI", "VII", "VIII"};

// A numeral of a number up to 10000 has at most ten M and then at most four letters for each
// of the hundreds, tens and units (DCCC, LXXX, VIII): any longer text matches nothing.
constexpr std::size_t kLongestSearchedNumeral = 10 + 4 + 4 + 4;

// 0 for a character that no numeral contains.
constexpr std::int32_t LetterValue(char c) {
  switch (c) {
    case 'I':
      return 1;
    case 'V':
      return 5;
    case 'X':
      return 10;
    case 'L':
      return 50;
    case 'C':
      return 100;
    case 'D':
      return 500;
    case 'M':
      return 1000;
    default:
      return 0;
  }
}

}  // namespace

std::int32_t AppendRomanDigits(std::string& romanText, std::int32_t remainder, std::int32_t value,
                               std::string_view symbol) {
  for (int appended = 0; appended < kRomanRepeatCap && remainder >= value; ++appended) {
    romanText += symbol;
    // Two's complement wrap, as the program's integers do, so an odd value (zero or negative)
    // passed by a caller still runs the counted loop without undefined behaviour.
    remainder = static_cast<std::int32_t>(static_cast<std::uint32_t>(remainder) -
                                          static_cast<std::uint32_t>(value));
  }
  return remainder;
}

void BuildRomanNumeral(std::string& romanText, std::int32_t n) {
  std::int32_t remainder = n;
  for (const GreedyStep& step : kGreedySteps) {
    remainder = AppendRomanDigits(romanText, remainder, step.value, step.symbol);
  }
  if (remainder >= 0 && remainder < static_cast<std::int32_t>(kTails.size())) {
    romanText += kTails[static_cast<std::size_t>(remainder)];
  }
}

std::string RomanNumeral(std::int32_t n) {
  std::string romanText;
  BuildRomanNumeral(romanText, n);
  return romanText;
}

std::optional<std::int32_t> LiteralRomanSearch(std::string_view text) {
  std::string romanText;
  for (std::int32_t j = 0; j <= kLargestRomanSearched; ++j) {
    romanText.clear();
    BuildRomanNumeral(romanText, j);
    if (romanText == text) return j;
  }
  return std::nullopt;
}

std::optional<std::int32_t> RomanToArabic(std::string_view text) {
  if (text.size() > kLongestSearchedNumeral) return std::nullopt;
  // The usual reading (a letter before a larger one counts negative) gives the right value for
  // every numeral the builder writes; for any other text it gives some value whose numeral
  // then differs from the text, so the final comparison alone decides acceptance.
  std::int32_t value = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::int32_t letter = LetterValue(text[i]);
    if (letter == 0) return std::nullopt;
    const bool beforeLarger = i + 1 < text.size() && LetterValue(text[i + 1]) > letter;
    value += beforeLarger ? -letter : letter;
  }
  if (value < 0 || value > kLargestRomanSearched) return std::nullopt;
  // Numerals are unique within 0..10000, so the value found is the first with this numeral.
  std::string romanText;
  romanText.reserve(kLongestSearchedNumeral);
  BuildRomanNumeral(romanText, value);
  if (romanText != text) return std::nullopt;
  return value;
}

std::string RomanToArabicText(std::string_view fieldText) {
  if (fieldText == kRomanXxlText) return std::string(kRomanXxlValue);
  for (char c : fieldText) {
    if (kRomanLetters.find(c) == std::string_view::npos) return std::string(kRomanErrorText);
  }
  if (fieldText.empty()) return "";
  const std::optional<std::int32_t> value = RomanToArabic(fieldText);
  if (!value) return std::string(kRomanErrorText);
  return IntToStr(*value);
}

std::optional<std::string> ArabicRowNumeral(std::int32_t n) {
  if (n > kLargestArabicInput) return std::nullopt;
  return RomanNumeral(n);
}

}  // namespace tarvola
