// Any bytes at all: the fast Roman reading must give exactly the literal search's answer.
// The literal search builds up to 10001 numerals per input, so each run is slow by fuzzing
// standards; run it with -max_len=32 (a little above the longest numeral it can match) and the
// dictionary of symbols:  roman_fuzz -max_len=32 -dict=fuzz/roman.dict CORPUS_COPY fuzz/corpus/roman

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/roman.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto fast = tarvola::RomanToArabic(text);
  const auto literal = tarvola::LiteralRomanSearch(text);
  if (fast != literal) {
    std::fprintf(stderr, "fast %d, literal %d\n", fast ? *fast : -1, literal ? *literal : -1);
    std::abort();
  }
  return 0;
}
