// Any bytes at all: the fast Roman reading must give exactly the literal search's answer.
//
// The literal search builds up to 10001 numerals per input, which would hold the fuzzer to a
// few hundred inputs a second. Its answer is also the first j whose numeral equals the text,
// so a table of first occurrences, filled once by building every numeral in the search's
// order, answers the same question; every input is checked against that table, and one input
// in 64 against the literal search itself as well.
//   roman_fuzz -max_len=32 -dict=fuzz/roman.dict CORPUS_COPY fuzz/corpus/roman

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/roman.h"

namespace {

const std::unordered_map<std::string, std::int32_t>& FirstOccurrences() {
  static const auto table = [] {
    std::unordered_map<std::string, std::int32_t> first;
    for (std::int32_t j = 0; j <= tarvola::kLargestRomanSearched; ++j) {
      first.emplace(tarvola::RomanNumeral(j), j);  // keeps the first j of each numeral
    }
    return first;
  }();
  return table;
}

void Mismatch(const char* oracle, std::optional<std::int32_t> fast,
              std::optional<std::int32_t> want) {
  std::fprintf(stderr, "fast %d, %s %d\n", fast ? *fast : -1, oracle, want ? *want : -1);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto fast = tarvola::RomanToArabic(text);

  const auto& table = FirstOccurrences();
  const auto hit = table.find(std::string(text));
  const std::optional<std::int32_t> tabled =
      hit == table.end() ? std::nullopt : std::optional<std::int32_t>(hit->second);
  if (fast != tabled) Mismatch("first occurrence", fast, tabled);

  if (std::hash<std::string_view>{}(text) % 64 == 0) {
    const auto literal = tarvola::LiteralRomanSearch(text);
    if (fast != literal) Mismatch("literal", fast, literal);
  }
  return 0;
}
