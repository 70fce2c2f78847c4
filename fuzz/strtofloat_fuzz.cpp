// Any bytes as a number typed into a field: reading never crashes, and either names the whole
// text in its conversion error or gives the value that glibc's strtold gives for the same
// number, bit for bit (both round once to the nearest extended value, ties to even).
//
// Bit 1 of the first byte picks the separator, so a seed's first byte can be the separator
// itself (",": comma, ".": point); the rest is the text. The grammar is recognised here a
// second time, written out independently, and the number is handed to strtold in C form:
//   ",  -12,5e3 "  ->  "-012.50e3"
// The only text that the grammar takes and the reading still rejects is a number beyond the
// extended range, where strtold gives an infinity.
//   strtofloat_fuzz -max_len=4096 -dict=fuzz/strtofloat.dict CORPUS_COPY fuzz/corpus/strtofloat

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/fparith.h"
#include "core/numtext.h"
#include "fuzz/quoted_text.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

// The number in the C library's own notation, or nothing when the text is not in the grammar.
struct CForm {
  bool inGrammar = false;
  bool hasExponent = false;  // an "E" stood in the text
  std::string text;
};

CForm ToCForm(std::string_view s, char separator) {
  CForm c;
  auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
  std::size_t p = s.find_first_not_of(' ');
  if (p == std::string_view::npos) return c;
  std::string out;
  if (s[p] == '-' || s[p] == '+') out += s[p++];
  out += '0';  // so that ",5" and "5," and "," all have a digit on each side
  const std::size_t wholeAt = p;
  while (p < s.size() && digit(s[p])) out += s[p++];
  if (p < s.size() && s[p] == separator) {
    out += '.';
    ++p;
    while (p < s.size() && digit(s[p])) out += s[p++];
    out += '0';
  }
  if (p == wholeAt) return c;  // neither a digit nor the separator
  if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
    c.hasExponent = true;
    ++p;
    bool minus = false;
    if (p < s.size() && (s[p] == '-' || s[p] == '+')) minus = s[p++] == '-';
    // Exponent digits stop being read once the exponent is 500 or more.
    long exponent = 0;
    while (p < s.size() && digit(s[p]) && exponent < 500) exponent = exponent * 10 + (s[p++] - '0');
    out += 'e';
    out += std::to_string(minus ? -exponent : exponent);
  }
  while (p < s.size() && s[p] == ' ') ++p;
  if (p != s.size()) return c;
  c.inGrammar = true;
  c.text = std::move(out);
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 2) ? '.' : ',';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const CForm c = ToCForm(text, separator);

  tarvola::Extended value = 0;
  try {
    value = tarvola::StrToFloat(text, separator);
  } catch (const tarvola::EConvertError& e) {
    if (!NamesTheWholeText(e.Message(), text, "' is not a valid floating point value")) {
      Fail("wrong conversion message", text);
    }
    // Outside the grammar, or a number beyond the extended range.
    if (c.inGrammar && !std::isinf(std::strtold(c.text.c_str(), nullptr))) {
      Fail("rejected a number in the grammar", text);
    }
    return 0;
  }
  if (!c.inGrammar) Fail("accepted a text outside the grammar", text);
  if (!std::isfinite(value)) Fail("gave a value that is not finite", text);

  // The x87 format has padding bytes, so compare as values and by sign (which also tells
  // -0 from +0): for non-NaN values that is the same as comparing the 80 bits.
  const long double expected = std::strtold(c.text.c_str(), nullptr);
  if (!(value == expected && std::signbit(value) == std::signbit(expected))) {
    std::fprintf(stderr, "ours %.21Lg, strtold %.21Lg\n", value, expected);
    Fail(c.hasExponent ? "differs from strtold" : "plain number differs from strtold", text);
  }

  // What the pages do next: the rounding to double overflows or gives a double.
  try {
    const double d = tarvola::RoundToDouble(value);
    if (!std::isfinite(d)) Fail("rounded to a double that is not finite", text);
  } catch (const tarvola::EOverflow&) {
    if (std::fabs(value) <= 1.7976931348623157e308L) Fail("overflow inside the double range", text);
  }
  return 0;
}
