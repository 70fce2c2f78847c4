// Any double in any of the program's 19 format texts ("" and "0." with 0 to 17 "#"), decimal
// comma: writing never crashes and the text keeps the rules' shape:
//   - only "-", digits, one ",", and "E" with an optional "-": never "inf" or "nan" for a
//     finite value, no leading zeros, no trailing zeros after the separator, no lone
//     separator, and zero is "0" without a sign;
//   - at most 15 significant digits in general format (and in fixed format's fallback for
//     10^18 and more), at most 18 and at most n places in fixed format;
//   - general format is positional exactly for exponents -4..14;
//   - read back, the text lies within the rounding of the value (half a unit in the last
//     place kept, plus the half unit of the 18-digit first step), and writing the double
//     read back gives the same text again (general format; fixed format below 10^15).
// The first byte picks the format (modulo 19), the next eight are the double's bits.
//   formatfloat_fuzz -max_len=9 CORPUS_COPY fuzz/corpus/formatfloat

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/fparith.h"
#include "core/numtext.h"

namespace {

constexpr char kSeparator = ',';
constexpr int kUnlimited = 100000;

[[noreturn]] void Fail(const char* what, const std::string& format, double value,
                       const std::string& text) {
  std::fprintf(stderr, "%s: FormatFloat(\"%s\", %.17g) == \"%s\"\n", what, format.c_str(), value,
               text.c_str());
  std::abort();
}

// The written text taken apart; ok is false when it is not of the shape the rules write.
struct Shown {
  bool ok = false;
  bool negative = false;
  std::string whole;     // digits before the separator
  std::string fraction;  // digits after it
  bool scientific = false;
  int exponent = 0;
};

Shown TakeApart(std::string_view s) {
  Shown r;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t p = 0;
  if (p < s.size() && s[p] == '-') {
    r.negative = true;
    ++p;
  }
  while (p < s.size() && digit(s[p])) r.whole += s[p++];
  if (r.whole.empty()) return r;
  if (p < s.size() && s[p] == kSeparator) {
    ++p;
    while (p < s.size() && digit(s[p])) r.fraction += s[p++];
    if (r.fraction.empty()) return r;
  }
  if (p < s.size() && s[p] == 'E') {
    r.scientific = true;
    ++p;
    const bool minus = p < s.size() && s[p] == '-';
    if (minus) ++p;
    std::string e;
    while (p < s.size() && digit(s[p])) e += s[p++];
    if (e.empty() || e.size() > 3 || e[0] == '0') return r;
    r.exponent = std::stoi(e) * (minus ? -1 : 1);
  }
  r.ok = p == s.size();
  return r;
}

// Writes the text again from the double its text reads back as.
std::string Rewritten(const std::string& format, const std::string& text) {
  return tarvola::FormatFloat(format, tarvola::RoundToDouble(tarvola::StrToFloat(text, kSeparator)),
                              kSeparator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int places = data[0] % 19 - 1;  // -1: general format
  const std::string format = places < 0 ? "" : "0." + std::string(places, '#');
  unsigned char bits[sizeof(double)] = {};
  std::memcpy(bits, data + 1, std::min(size - 1, sizeof bits));
  double x;
  std::memcpy(&x, bits, sizeof x);

  const std::string text = tarvola::FormatFloat(format, x, kSeparator);
  if (!std::isfinite(x)) {
    const char* expected = std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF";
    if (text != expected) Fail("not the text of a non-finite value", format, x, text);
    return 0;
  }

  const Shown shown = TakeApart(text);
  if (!shown.ok) Fail("not of the written shape", format, x, text);
  if (shown.whole.size() > 1 && shown.whole[0] == '0') Fail("leading zero", format, x, text);
  if (!shown.fraction.empty() && shown.fraction.back() == '0')
    Fail("trailing zero", format, x, text);
  const std::string digits = shown.whole + shown.fraction;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    if (text != "0") Fail("a zero written other than \"0\"", format, x, text);
  } else if (shown.negative != std::signbit(x)) {
    Fail("sign differs from the value's", format, x, text);
  }
  if (shown.scientific && (shown.whole.size() != 1 || first != 0)) {
    Fail("scientific notation without one leading digit", format, x, text);
  }

  // Significant digits, and the limits on them and on the places.
  const bool general = places < 0 || shown.scientific;
  int significant = 0;
  int lead = 0;  // power of ten of the first significant digit
  if (first != std::string::npos) {
    significant = static_cast<int>(digits.find_last_not_of('0') - first + 1);
    lead = shown.scientific ? shown.exponent
                            : static_cast<int>(shown.whole.size()) - 1 - static_cast<int>(first);
  }
  if (significant > (general ? 15 : 18)) Fail("too many significant digits", format, x, text);
  if (places >= 0 && !shown.scientific && static_cast<int>(shown.fraction.size()) > places) {
    Fail("more places than the format has", format, x, text);
  }
  if (places < 0 && first != std::string::npos && shown.scientific == (lead >= -4 && lead <= 14)) {
    Fail("general format chose the wrong notation", format, x, text);
  }
  if (places >= 0 && shown.scientific != (std::fabs(x) >= 1e18)) {
    Fail("fixed format chose the wrong notation", format, x, text);
  }
  if (places >= 0 && shown.scientific && text != tarvola::FormatFloat("", x, kSeparator)) {
    Fail("fixed format's fallback is not the general format", format, x, text);
  }
  if (places < 0 && text != tarvola::FloatToStr(x, kSeparator)) {
    Fail("FloatToStr differs from the general format", format, x, text);
  }
  if (x == 0) return 0;

  // Read back, the text is the value rounded to k digits, after a first rounding to 18.
  char c[40];
  std::snprintf(c, sizeof c, "%.17e", std::fabs(x));
  const int e = std::atoi(std::strchr(c, 'e') + 1) + 1;  // 10^(e-1) <= |x| < 10^e
  const int n = general ? kUnlimited : places;
  const int k = std::min(e + n, general ? 15 : 18);
  tarvola::Extended read = 0;
  try {
    read = tarvola::StrToFloat(text, kSeparator);
  } catch (const tarvola::EConvertError&) {
    Fail("the text does not read back", format, x, text);
  }
  const long double error = std::fabs(read - static_cast<long double>(x));
  // The reading itself rounds to 64 bits, which can matter when both roundings go a full half
  // unit the same way (-0.3190439108730062645... at 17 places: 18 digits ...265, then ...27).
  const long double bound =
      0.5L * std::pow(10.0L, e - k) + 0.5L * std::pow(10.0L, e - 18) + std::fabs(read) * 0x1p-63L;
  if (error > bound * (1 + 1e-12L)) Fail("reads back beyond the rounding", format, x, text);

  // Idempotence of the written text.
  if (general) {
    std::string again;
    try {
      again = Rewritten(format, text);
    } catch (const tarvola::EOverflow&) {
      // The 15 digits of the largest doubles read back beyond the double range.
      if (std::fabs(x) < 1.797693134862315e308) Fail("reads back as an overflow", format, x, text);
      return 0;
    }
    if (again != text) Fail(("written again as \"" + again + "\"").c_str(), format, x, text);
  } else if (std::fabs(x) < 1e15) {
    const std::string again = Rewritten(format, text);
    if (again != text) Fail(("written again as \"" + again + "\"").c_str(), format, x, text);
  }
  return 0;
}
