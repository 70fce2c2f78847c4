// Hand-written: no library writes the 18-digit general and fixed forms with their own rules.
#include "core/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "core/decimal_to_extended.h"
#include "core/errors.h"

namespace tarvola {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// ---- Reading ------------------------------------------------------------------------------

// The digits of the number's integer part and fraction, as they stand in the text.
struct DigitRuns {
  std::string_view whole;
  std::string_view fraction;
  char At(std::size_t i) const { return i < whole.size() ? whole[i] : fraction[i - whole.size()]; }
  std::size_t size() const { return whole.size() + fraction.size(); }
};

void CopyDigits(const DigitRuns& runs, std::size_t first, std::size_t count, char* out) {
  for (std::size_t i = 0; i < count; ++i) out[i] = runs.At(first + i);
}

// ---- Writing ------------------------------------------------------------------------------

// Significant digits of a rounded value: 0.d[0]d[1]... × 10^exponent, no trailing zeros;
// count == 0 for a zero result.
struct RoundedDigits {
  char d[18];
  int count;
  int exponent;
};

// The 18 significant digits of |x| rounded to the nearest, and E with 10^(E-1) <= |x| < 10^E
// (x finite and non-zero).
RoundedDigits EighteenDigits(double x) {
  char text[32];
  const auto result =
      std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific, 17);
  // "d.ddddddddddddddddde-XXX"
  RoundedDigits r{};
  r.d[0] = text[0];
  std::memcpy(r.d + 1, text + 2, 17);
  int exponent = 0;
  std::from_chars(text + 20 + (text[20] == '+' ? 1 : 0), result.ptr, exponent);
  r.exponent = exponent + 1;
  r.count = 18;
  return r;
}

// Keeps k = min(E + places, limit) digits, rounding half away from zero on the first digit
// dropped, and removes trailing zeros.
void KeepDigits(RoundedDigits& r, int places, int limit) {
  const int k = std::min(r.exponent + places, limit);
  if (k < 0) {
    r.count = 0;
    return;
  }
  if (k < r.count) {
    const bool up = r.d[k] >= '5';
    r.count = k;
    if (up) {
      int i = k - 1;
      while (i >= 0 && r.d[i] == '9') r.d[i--] = '0';
      if (i < 0) {  // carried out of the first digit: the single digit 1, one place higher
        r.d[0] = '1';
        r.count = 1;
        ++r.exponent;
      } else {
        ++r.d[i];
      }
    }
  }
  while (r.count > 0 && r.d[r.count - 1] == '0') --r.count;
}

// The longest text: a sign, "0", the separator, 3 zeros and 15 digits in general format; a
// sign, 18 digits and a separator in fixed format; a sign, 15 digits, a separator, "E-324".
constexpr std::size_t kMaxText = 48;

struct TextBuffer {
  char text[kMaxText];
  std::size_t size = 0;
  void Put(char c) { text[size++] = c; }
  void Put(const char* s, std::size_t n) {
    std::memcpy(text + size, s, n);
    size += n;
  }
  void Zeros(int n) {
    for (; n > 0; --n) text[size++] = '0';
  }
};

// The integer part (the first E digits, padded with zeros, or "0"), then, if digits remain,
// the separator, the zeros between it and the first digit, and the remaining digits.
void PutPositional(TextBuffer& out, const RoundedDigits& r, char separator) {
  const int whole = std::max(r.exponent, 0);
  if (whole == 0) {
    out.Put('0');
  } else {
    const int shown = std::min(whole, r.count);
    out.Put(r.d, static_cast<std::size_t>(shown));
    out.Zeros(whole - shown);
  }
  if (r.count > whole) {
    out.Put(separator);
    out.Zeros(-std::min(r.exponent, 0));
    out.Put(r.d + whole, static_cast<std::size_t>(r.count - whole));
  }
}

void PutScientific(TextBuffer& out, const RoundedDigits& r, char separator) {
  out.Put(r.d[0]);
  if (r.count > 1) {
    out.Put(separator);
    out.Put(r.d + 1, static_cast<std::size_t>(r.count - 1));
  }
  out.Put('E');
  const auto end = std::to_chars(out.text + out.size, out.text + kMaxText, r.exponent - 1);
  out.size = static_cast<std::size_t>(end.ptr - out.text);
}

constexpr int kGeneralDigits = 15;
constexpr int kFixedDigits = 18;
// More places than any double has digits after the point (the least subnormal has 1074).
constexpr int kUnlimitedPlaces = 2000;

std::string General(double value, char separator) {
  if (value == 0) return "0";
  RoundedDigits r = EighteenDigits(value);
  KeepDigits(r, kUnlimitedPlaces, kGeneralDigits);
  TextBuffer out;
  if (std::signbit(value)) out.Put('-');
  if (r.exponent >= -3 && r.exponent <= 15) {
    PutPositional(out, r, separator);
  } else {
    PutScientific(out, r, separator);
  }
  return std::string(out.text, out.size);
}

std::string Fixed(double value, int places, char separator) {
  if (value == 0) return "0";
  RoundedDigits r = EighteenDigits(value);
  if (r.exponent > kFixedDigits) return General(value, separator);
  KeepDigits(r, places, kFixedDigits);
  if (r.count == 0) return "0";
  TextBuffer out;
  if (std::signbit(value)) out.Put('-');
  PutPositional(out, r, separator);
  return std::string(out.text, out.size);
}

std::string NotFinite(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Extended StrToFloat(std::string_view text, char decimalSeparator) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  DigitRuns runs;
  const std::size_t wholeBegin = i;
  while (i < n && IsDigit(text[i])) ++i;
  runs.whole = text.substr(wholeBegin, i - wholeBegin);
  bool separatorTaken = false;
  if (i < n && text[i] == decimalSeparator) {
    separatorTaken = true;
    const std::size_t fractionBegin = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    runs.fraction = text.substr(fractionBegin, i - fractionBegin);
  }
  if (runs.whole.empty() && !separatorTaken) throw NotAFloat(text);

  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    // The digit that brings the exponent to 500 or more is the last one read; any digit after
    // it is left over, and so makes the text not a number.
    while (i < n && IsDigit(text[i]) && exponent < 500)
      exponent = exponent * 10 + (text[i++] - '0');
    if (exponentNegative) exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) throw NotAFloat(text);

  std::size_t first = 0;
  const std::size_t total = runs.size();
  while (first < total && runs.At(first) == '0') ++first;
  if (first == total) return negative ? -0.0L : 0.0L;
  std::size_t last = total - 1;
  while (runs.At(last) == '0') --last;

  // digits × 10^power is the number without its sign.
  std::int64_t power = exponent - static_cast<std::int64_t>(runs.fraction.size()) +
                       static_cast<std::int64_t>(total - 1 - last);
  const std::size_t count = last - first + 1;
  char shortDigits[32];
  std::string longDigits;
  std::string_view digits;
  if (count <= sizeof shortDigits) {
    CopyDigits(runs, first, count, shortDigits);
    digits = std::string_view(shortDigits, count);
  } else {
    // Beyond the digits that decide the rounding, all that matters is that a non-zero digit
    // follows (the last one is non-zero): a single 1 stands for them.
    const std::size_t taken = std::min(count, kSignificantDigitsKept);
    longDigits.resize(taken);
    CopyDigits(runs, first, taken, longDigits.data());
    if (taken < count) {
      longDigits.push_back('1');
      power += static_cast<std::int64_t>(count - taken - 1);
    }
    digits = longDigits;
  }
  const Extended magnitude = DecimalToExtended(digits, power);
  if (std::isinf(magnitude)) throw NotAFloat(text);
  return negative ? -magnitude : magnitude;
}

std::string FormatFloat(std::string_view format, double value, char decimalSeparator) {
  int places = -1;
  if (format.empty()) {
    places = -1;
  } else if (format.size() >= 2 && format.size() <= 2 + kMaxRoundingPlaces &&
             format.substr(0, 2) == "0." &&
             format.find_first_not_of('#', 2) == std::string_view::npos) {
    places = static_cast<int>(format.size() - 2);
  } else {
    throw std::invalid_argument("unsupported format text: \"" + std::string(format) + "\"");
  }
  if (!std::isfinite(value)) return NotFinite(value);
  return places < 0 ? General(value, decimalSeparator) : Fixed(value, places, decimalSeparator);
}

std::string FloatToStr(double value, char decimalSeparator) {
  return FormatFloat("", value, decimalSeparator);
}

std::int32_t StrToInt(std::string_view text) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  bool hex = false;
  if (i < n && text[i] == '$') {
    hex = true;
    i += 1;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }

  const std::size_t digitsBegin = i;
  std::uint64_t magnitude = 0;
  if (hex) {
    // Up to 32 bits of hexadecimal, read as the bit pattern of the signed value.
    for (int d = 0; i < n && (d = HexDigit(text[i])) >= 0; ++i) {
      magnitude = magnitude * 16 + static_cast<std::uint64_t>(d);
      if (magnitude > 0xFFFFFFFFu) throw NotAnInteger(text);
    }
  } else {
    for (; i < n && IsDigit(text[i]); ++i) {
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
      if (magnitude > 2147483648u) throw NotAnInteger(text);
    }
    if (!negative && magnitude > 2147483647u) throw NotAnInteger(text);
  }
  if (i == digitsBegin || i != n) throw NotAnInteger(text);

  const auto bits = static_cast<std::uint32_t>(magnitude);
  return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

std::string IntToStr(std::int32_t value) {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

std::optional<std::int32_t> ParseProfileInteger(std::string_view text) {
  std::string_view hex;
  if (text.starts_with('$')) {
    hex = text.substr(1);
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    hex = text.substr(2);
  }
  if (!hex.empty()) {
    std::uint32_t bits = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return static_cast<std::int32_t>(bits);
  }
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > std::int64_t{1} << 31) return std::nullopt;
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

int SpinTextValue(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return ParseProfileInteger(text).value_or(0);
}

}  // namespace tarvola
