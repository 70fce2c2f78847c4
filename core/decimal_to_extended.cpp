#include "core/decimal_to_extended.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>

namespace tarvola {
namespace {

constexpr Extended kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                     1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                     1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                     1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
// 10^27 = 2^27 * 5^27 and 5^27 < 2^64: every power up to here is exact in extended.
constexpr std::int64_t kExactPowerLimit = 27;

constexpr std::uint64_t kIntegerPowersOfTen[] = {1ull,
                                                 10ull,
                                                 100ull,
                                                 1000ull,
                                                 10000ull,
                                                 100000ull,
                                                 1000000ull,
                                                 10000000ull,
                                                 100000000ull,
                                                 1000000000ull,
                                                 10000000000ull,
                                                 100000000000ull,
                                                 1000000000000ull,
                                                 10000000000000ull,
                                                 100000000000000ull,
                                                 1000000000000000ull,
                                                 10000000000000000ull,
                                                 100000000000000000ull,
                                                 1000000000000000000ull,
                                                 10000000000000000000ull};

#ifdef _WIN32

// mingw-w64's strtold (David Gay's correctly rounding conversion to the 64-bit significand)
// reads "<digits>e<exponent>" alike in every locale: the text has no decimal separator.
Extended ParseExact(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

#else

// The "C" locale, made once: the text handed to strtold_l is in C form whatever locale the
// process runs in (Qt sets the process locale from the user's at start-up).
locale_t CLocale() {
  static const locale_t c = [] {
    const locale_t made = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (made == static_cast<locale_t>(nullptr)) std::abort();  // glibc always has "C"
    return made;
  }();
  return c;
}

Extended ParseExact(const std::string& text) {
  return ::strtold_l(text.c_str(), nullptr, CLocale());
}

#endif

}  // namespace

Extended DecimalToExtended(std::string_view digits, std::int64_t exponent) {
  if (digits.empty()) return 0.0L;
  const auto count = static_cast<std::int64_t>(digits.size());

  // Up to 19 digits fit the 64-bit significand exactly, and so do the powers of ten up to
  // 10^27: one multiplication or division, correctly rounded by the hardware, is the answer.
  if (count <= 19) {
    std::uint64_t whole = 0;
    for (char c : digits) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    std::int64_t power = exponent;
    if (power > kExactPowerLimit && power - kExactPowerLimit <= 19 - count) {
      whole *= kIntegerPowersOfTen[power - kExactPowerLimit];  // stays below 10^19
      power = kExactPowerLimit;
    }
    if (power >= 0 && power <= kExactPowerLimit) {
      return static_cast<Extended>(whole) * kPowersOfTen[power];
    }
    if (power < 0 && power >= -kExactPowerLimit) {
      return static_cast<Extended>(whole) / kPowersOfTen[-power];
    }
  }

  // Everything else, with a single rounding of the exact value: the C library's strtold on
  // "<digits>e<exponent>" (beyond the range it gives an infinity, below it zero).
  std::string text;
  text.reserve(digits.size() + 24);
  text.append(digits);
  text.push_back('e');
  char power[24];
  const auto written = std::to_chars(power, power + sizeof power, exponent);
  text.append(power, written.ptr);
  return ParseExact(text);
}

}  // namespace tarvola
