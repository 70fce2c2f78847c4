// What both number readings' fuzz targets check of a refusal's message: it names the whole
// text, then says what it is not ("' is not a valid integer value"). Plain ASCII can hold no
// right-to-left letter nor a directional control, so it is quoted as it is; other text may
// stand between the isolates.
//   NamesTheWholeText("'1x' is not a valid integer value", "1x",
//                     "' is not a valid integer value") == true
#ifndef TARVOLA_FUZZ_QUOTED_TEXT_H_
#define TARVOLA_FUZZ_QUOTED_TEXT_H_

#include <string>
#include <string_view>

inline bool NamesTheWholeText(const std::string& message, std::string_view text,
                              std::string_view rest) {
  const std::string typed(text);
  const std::string after(rest);
  bool ascii = true;
  for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (message == "'" + typed + after) return true;
  return !ascii && message == "'\u2068" + typed + "\u2069" + after;
}

#endif  // TARVOLA_FUZZ_QUOTED_TEXT_H_
