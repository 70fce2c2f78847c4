// Any bytes as the text of the Roman page's Arabic field: reading never crashes, accepts
// exactly what a second, independent reading accepts (std::from_chars on the text after its
// leading blanks and sign), with the same value, and names the whole text when it refuses:
//   " -12" -> -12, "$FFFFFFFF" -> -1, "-$10" -> -16, "+-1" and "12 " are refused.
//   strtoint_fuzz -max_len=64 -dict=fuzz/strtoint.dict CORPUS_COPY fuzz/corpus/strtoint

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/numtext.h"
#include "fuzz/quoted_text.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

// The whole of s as digits of the base, nothing else (from_chars alone would take a sign).
template <typename T>
std::optional<T> WholeNumber(std::string_view s, int base) {
  if (s.empty() || s[0] == '-' || s[0] == '+') return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<std::int32_t> Reference(std::string_view s) {
  const std::size_t start = s.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  s.remove_prefix(start);
  const bool negative = s[0] == '-';
  const bool hasSign = negative || s[0] == '+';
  std::string_view body = s.substr(hasSign ? 1 : 0);
  if (body.starts_with('$') || body.starts_with("0x") || body.starts_with("0X")) {
    // The 32-bit pattern, negated by a sign in front.
    const auto bits = WholeNumber<std::uint32_t>(body.substr(body[0] == '$' ? 1 : 2), 16);
    if (!bits) return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0u - *bits : *bits);
  }
  // Decimal: for a negative text from_chars reads the "-" itself, so that -2147483648 is in
  // range and 2147483648 is not; it takes no "+" and no second sign.
  if (!negative) return WholeNumber<std::int32_t>(body, 10);
  std::int32_t value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = Reference(text);
  std::int32_t value = 0;
  try {
    value = tarvola::StrToInt(text);
  } catch (const tarvola::EConvertError& e) {
    if (!NamesTheWholeText(e.Message(), text, "' is not a valid integer value")) {
      Fail("wrong conversion message", text);
    }
    if (expected) Fail("refused a number the reference reads", text);
    return 0;
  }
  if (!expected) Fail("accepted a text the reference refuses", text);
  if (value != *expected) {
    std::fprintf(stderr, "ours %d, reference %d\n", value, *expected);
    Fail("value differs from the reference", text);
  }
  // And back: the written form reads as the same value.
  if (tarvola::StrToInt(tarvola::IntToStr(value)) != value)
    Fail("IntToStr does not read back", text);
  return 0;
}
