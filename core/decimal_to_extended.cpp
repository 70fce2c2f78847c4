#include "core/decimal_to_extended.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace tarvola {
namespace {

// Unsigned big integers, least significant 64-bit limb first, without leading zero limbs.
// Only what the rounding needs: building from digits, scaling by powers of 5 and 2, and a
// quotient that is known to be short.
using Limb = std::uint64_t;
using Limbs = std::vector<Limb>;
__extension__ typedef unsigned __int128 Wide;  // a limb product; also the short quotient
__extension__ typedef __int128 SignedWide;

constexpr int kExtendedMinExponent = -16445;  // the least subnormal is 2^-16445
constexpr int kSignificandBits = 64;

void MulAdd(Limbs& a, Limb factor, Limb addend) {
  Limb carry = addend;
  for (Limb& limb : a) {
    const Wide t = static_cast<Wide>(limb) * factor + carry;
    limb = static_cast<Limb>(t);
    carry = static_cast<Limb>(t >> 64);
  }
  if (carry != 0) a.push_back(carry);
}

void MulPow5(Limbs& a, std::int64_t k) {
  constexpr Limb kFivePow27 = 7450580596923828125ull;  // the largest power of 5 in a limb
  for (; k >= 27; k -= 27) MulAdd(a, kFivePow27, 0);
  Limb rest = 1;
  for (; k > 0; --k) rest *= 5;
  if (rest != 1) MulAdd(a, rest, 0);
}

void ShiftLeft(Limbs& a, std::int64_t bits) {
  const auto words = static_cast<std::size_t>(bits / 64);
  const int shift = static_cast<int>(bits % 64);
  if (shift != 0) {
    Limb carry = 0;
    for (Limb& limb : a) {
      const Limb next = limb >> (64 - shift);
      limb = (limb << shift) | carry;
      carry = next;
    }
    if (carry != 0) a.push_back(carry);
  }
  a.insert(a.begin(), words, 0);
}

std::int64_t BitLength(const Limbs& a) {
  return 64 * static_cast<std::int64_t>(a.size() - 1) + (64 - std::countl_zero(a.back()));
}

Limbs FromDigits(std::string_view digits, std::size_t extraLimbs) {
  Limbs a;
  a.reserve(digits.size() / 19 + 2 + extraLimbs);
  std::size_t i = 0;
  // A first chunk of the odd length, then full chunks of 19 digits (10^19 fits a limb).
  std::size_t chunk = digits.size() % 19 == 0 ? 19 : digits.size() % 19;
  while (i < digits.size()) {
    Limb value = 0;
    Limb scale = 1;
    for (std::size_t j = 0; j < chunk; ++j) {
      value = value * 10 + static_cast<Limb>(digits[i + j] - '0');
      scale *= 10;
    }
    if (a.empty()) {
      if (value != 0) a.push_back(value);
    } else {
      MulAdd(a, scale, value);
    }
    i += chunk;
    chunk = 19;
  }
  return a;
}

// The bits of a from bit `from` upwards (at most 128 of them are asked for) and whether any
// bit below `from` is set.
Wide BitsFrom(const Limbs& a, std::int64_t from, bool& lowerBitsSet) {
  lowerBitsSet = false;
  const auto word = static_cast<std::size_t>(from / 64);
  const int shift = static_cast<int>(from % 64);
  for (std::size_t i = 0; i < word && !lowerBitsSet; ++i) lowerBitsSet = a[i] != 0;
  if (shift != 0 && (a[word] & ((Limb{1} << shift) - 1)) != 0) lowerBitsSet = true;
  // Three limbs from `word` hold the at most 128 + 63 bits needed.
  Wide low = 0;
  Limb high = 0;
  if (word < a.size()) low = a[word];
  if (word + 1 < a.size()) low |= static_cast<Wide>(a[word + 1]) << 64;
  if (word + 2 < a.size()) high = a[word + 2];
  if (shift == 0) return low;
  return (low >> shift) | (static_cast<Wide>(high) << (128 - shift));
}

// floor(u / v) for a quotient known to be below 2^128, and whether the division left a
// remainder (long division, normalised divisor, one quotient limb per step).
Wide Divide(const Limbs& u, const Limbs& v, bool& remainder) {
  const std::size_t m = u.size();
  const std::size_t n = v.size();
  Wide quotient = 0;
  if (n == 1) {
    Limb rest = 0;
    for (std::size_t i = m; i-- > 0;) {
      const Wide cur = (static_cast<Wide>(rest) << 64) | u[i];
      quotient = (quotient << 64) | static_cast<Limb>(cur / v[0]);
      rest = static_cast<Limb>(cur % v[0]);
    }
    remainder = rest != 0;
    return quotient;
  }
  if (m < n) {
    remainder = true;
    return 0;
  }
  const int s = std::countl_zero(v[n - 1]);
  auto shifted = [s](const Limbs& x, std::size_t i) -> Limb {
    // Limb i of x << s.
    const Limb high = i < x.size() ? x[i] << s : 0;
    const Limb low = (s != 0 && i > 0) ? x[i - 1] >> (64 - s) : 0;
    return high | low;
  };
  Limbs vn(n);
  for (std::size_t i = 0; i < n; ++i) vn[i] = shifted(v, i);
  Limbs un(m + 1);
  for (std::size_t i = 0; i <= m; ++i) un[i] = shifted(u, i);

  const Wide base = static_cast<Wide>(1) << 64;
  for (std::size_t j = m - n + 1; j-- > 0;) {
    const Wide top = (static_cast<Wide>(un[j + n]) << 64) | un[j + n - 1];
    Wide qhat = top / vn[n - 1];
    Wide rhat = top % vn[n - 1];
    while (qhat >= base || qhat * vn[n - 2] > ((rhat << 64) | un[j + n - 2])) {
      --qhat;
      rhat += vn[n - 1];
      if (rhat >= base) break;
    }
    SignedWide borrow = 0;
    SignedWide t = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const Wide p = qhat * vn[i];
      t = static_cast<SignedWide>(un[i + j]) - borrow -
          static_cast<SignedWide>(static_cast<Limb>(p));
      un[i + j] = static_cast<Limb>(t);
      borrow = static_cast<SignedWide>(p >> 64) - (t >> 64);
    }
    t = static_cast<SignedWide>(un[j + n]) - borrow;
    un[j + n] = static_cast<Limb>(t);
    if (t < 0) {  // qhat was one too large: add the divisor back
      --qhat;
      Limb carry = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const Wide sum = static_cast<Wide>(un[i + j]) + vn[i] + carry;
        un[i + j] = static_cast<Limb>(sum);
        carry = static_cast<Limb>(sum >> 64);
      }
      un[j + n] += carry;
    }
    quotient = (quotient << 64) | static_cast<Limb>(qhat);
  }
  remainder = false;
  for (std::size_t i = 0; i < n && !remainder; ++i) remainder = un[i] != 0;
  return quotient;
}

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

Extended FromBits(std::uint64_t significand, std::uint16_t biasedExponent) {
  static_assert(std::numeric_limits<Extended>::digits == 64 && sizeof(Extended) >= 10);
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &biasedExponent, 2);
  Extended x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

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

  // The value lies in [10^(count+exponent-1), 10^(count+exponent)).
  if (count + exponent - 1 > 4932) return std::numeric_limits<Extended>::infinity();
  if (count + exponent <= -4951) return 0.0L;  // below half the least subnormal

  // value = numerator / denominator * 2^exponent, both integers exact.
  // Room for the power of 5 (log2 5 < 2.33 bits a step) and the shifts, so the limbs
  // grow in place.
  const auto powerLimbs =
      static_cast<std::size_t>((exponent < 0 ? -exponent : exponent) * 7 / 192 + 4);
  Limbs numerator = FromDigits(digits, exponent >= 0 ? powerLimbs : 3);
  Limbs denominator;
  if (exponent >= 0) {
    denominator.push_back(1);
    MulPow5(numerator, exponent);
  } else {
    denominator.reserve(powerLimbs + 3);
    denominator.push_back(1);
    MulPow5(denominator, -exponent);
  }
  const std::int64_t numeratorBits = BitLength(numerator);
  const std::int64_t denominatorBits = BitLength(denominator);

  // Scale so that the integer quotient q = floor(value / 2^lsb) has 67 or 68 bits: three
  // bits more than the significand at least, plus the remainder as a sticky bit.
  const std::int64_t lsb = numeratorBits - denominatorBits + exponent - 67;
  const std::int64_t shift = exponent - lsb;
  Wide q = 0;
  bool sticky = false;
  if (exponent >= 0) {
    if (shift >= 0) {
      ShiftLeft(numerator, shift);
      q = BitsFrom(numerator, 0, sticky);
    } else {
      q = BitsFrom(numerator, -shift, sticky);
    }
  } else {
    if (shift >= 0) {
      ShiftLeft(numerator, shift);
    } else {
      ShiftLeft(denominator, -shift);
    }
    q = Divide(numerator, denominator, sticky);
  }

  // Round q (with the sticky bit) to 64 bits, or fewer where the result is subnormal.
  const int qBits = 128 - (q >> 64 != 0 ? std::countl_zero(static_cast<std::uint64_t>(q >> 64))
                                        : 64 + std::countl_zero(static_cast<std::uint64_t>(q)));
  const std::int64_t leading = lsb + qBits - 1;
  const std::int64_t resultLsb =
      std::max<std::int64_t>(leading - (kSignificandBits - 1), kExtendedMinExponent);
  const std::int64_t drop = resultLsb - lsb;
  if (drop > qBits) return 0.0L;  // less than half the least subnormal
  Wide kept = q >> drop;
  const Wide rest = q & ((Wide{1} << drop) - 1);
  const Wide half = Wide{1} << (drop - 1);
  if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) ++kept;

  // kept is at most 2^64: put it together with its exponent in the x87 layout (explicit
  // integer bit, biased exponent 0 for subnormals, whose scale is that of the least normal).
  std::int64_t top = resultLsb + (kSignificandBits - 1);
  Limb significand = static_cast<Limb>(kept);
  if (kept >> 64 != 0) {
    significand = Limb{1} << 63;
    ++top;
  }
  std::int64_t biased = top + 16383;
  if (biased >= 0x7FFF) return std::numeric_limits<Extended>::infinity();
  if ((significand >> 63) == 0) biased = 0;  // subnormal: resultLsb is the least exponent
  return FromBits(significand, static_cast<std::uint16_t>(biased));
}

}  // namespace tarvola
