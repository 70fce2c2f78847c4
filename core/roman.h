#pragma once
// Roman numerals, both rows of the "XVIII" page.
//
// Numerals are built greedily with the subtractive pairs CM, CD, XC, XL, IX, IV and no symbol
// above M, so thousands are repeated M; zero and negative numbers give the empty numeral.
//
//   RomanNumeral(1999)   == "MCMXCIX"
//   RomanNumeral(4000)   == "MMMM"
//   RomanNumeral(-5)     == ""
//   RomanToArabic("MMMMM")  == 5000
//   RomanToArabic("IIII")   == std::nullopt      (the builder never writes it)
//   RomanToArabicText("XXL") == "30",  RomanToArabicText("X1") == "error"
//   ArabicRowNumeral(100001) == std::nullopt     (the range box is due)
//
// The reverse direction accepts a text only when it is exactly what the builder writes for
// some number from 0 to 10000, and gives the first such number. LiteralRomanSearch states
// that rule as a search over every candidate; RomanToArabic gives the same answers for every
// text without the search.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvola {

// The upper row accepts numbers up to this one (a hundred M).
inline constexpr std::int32_t kLargestArabicInput = 100000;
// The lower row looks for numerals of the numbers 0 to this one.
inline constexpr std::int32_t kLargestRomanSearched = 10000;
// No greedy step appends its symbol more than this many times in one call.
inline constexpr int kRomanRepeatCap = 100;

// The upper row's message box for a number above kLargestArabicInput (the text ends in a space).
inline constexpr std::string_view kArabicRangeMessage = "Число должно быть от 0 до 100000 ";
inline constexpr std::string_view kArabicRangeCaption = "Ошибка";

// The lower row's texts.
inline constexpr std::string_view kRomanLetters = "IVXCLMD";
inline constexpr std::string_view kRomanErrorText = "error";
// The one text the lower row answers without looking at it further.
inline constexpr std::string_view kRomanXxlText = "XXL";
inline constexpr std::string_view kRomanXxlValue = "30";

// One greedy step: while remainder >= value and fewer than kRomanRepeatCap symbols were
// appended in this call, append symbol to romanText and subtract value. Returns the new
// remainder. A negative remainder appends nothing; after the hundredth append it returns
// even if the remainder still holds the value.
//   AppendRomanDigits(t = "", 2500, 1000, "M") == 500, t == "MM"
//   AppendRomanDigits(t = "", 150000, 1000, "M") == 50000, t == a hundred "M"
std::int32_t AppendRomanDigits(std::string& romanText, std::int32_t remainder, std::int32_t value,
                               std::string_view symbol);

// Appends the numeral of n to romanText: the ten greedy steps M, CM, D, CD, C, XC, L, XL, X,
// IX, then the tail "" .. "VIII" for a final remainder of 0 .. 8. It only appends: the caller
// empties romanText first (the window's RomanText is shared by both rows).
void BuildRomanNumeral(std::string& romanText, std::int32_t n);

// The numeral of n in a fresh text.
std::string RomanNumeral(std::int32_t n);

// The reference rule, literally: for j = 0 .. 10000 build the numeral of j and return the
// first j whose numeral equals text. Up to 10001 builds; used to check RomanToArabic.
// Note LiteralRomanSearch("") == 0 (the numeral of 0 is empty); the lower row never asks.
std::optional<std::int32_t> LiteralRomanSearch(std::string_view text);

// The same answer as LiteralRomanSearch for every text (any bytes), in well under a
// microsecond: reads the value the letters stand for, then checks that the builder writes
// exactly this text for that value.
std::optional<std::int32_t> RomanToArabic(std::string_view text);

// The new text of Edit_arab_res for the text of Edit_rim_is (the window clears and repaints
// the field first): "30" for exactly "XXL"; "error" if any character is not one of
// I V X C L M D; "" for an empty text; otherwise the value, or "error" when no number up to
// 10000 has this numeral.
//   RomanToArabicText("MCMXCIX") == "1999", RomanToArabicText("X ") == "error"
std::string RomanToArabicText(std::string_view fieldText);

// The upper row for the number read from Edit_arab (an empty field reads as 0): the new text
// of Edit_rim, or std::nullopt when n is above kLargestArabicInput, in which case the window
// shows kArabicRangeMessage with the caption kArabicRangeCaption and leaves Edit_rim alone.
//   ArabicRowNumeral(14) == "XIV", ArabicRowNumeral(-5) == "", ArabicRowNumeral(100001) == nullopt
std::optional<std::string> ArabicRowNumeral(std::int32_t n);

}  // namespace tarvola
