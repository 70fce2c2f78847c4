#include "core/decimal_to_extended.h"

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace tarvola {
namespace {

// Unsigned big integers, least significant 32-bit limb first, without leading zero limbs.
// Only what the rounding needs: building from digits, scaling by powers of 5 and 2, and a
// quotient that is known to be short.
using Limb = std::uint32_t;
using Limbs = std::vector<Limb>;
__extension__ typedef unsigned __int128 Wide;  // the quotient has up to 68 bits

constexpr int kExtendedMinExponent = -16445;  // the least subnormal is 2^-16445
constexpr int kSignificandBits = 64;

void MulAdd(Limbs& a, Limb factor, Limb addend) {
  std::uint64_t carry = addend;
  for (Limb& limb : a) {
    const std::uint64_t t = static_cast<std::uint64_t>(limb) * factor + carry;
    limb = static_cast<Limb>(t);
    carry = t >> 32;
  }
  if (carry != 0) a.push_back(static_cast<Limb>(carry));
}

void MulPow5(Limbs& a, std::int64_t k) {
  constexpr Limb kFivePow13 = 1220703125;  // the largest power of 5 in a limb
  for (; k >= 13; k -= 13) MulAdd(a, kFivePow13, 0);
  Limb rest = 1;
  for (; k > 0; --k) rest *= 5;
  if (rest != 1) MulAdd(a, rest, 0);
}

void ShiftLeft(Limbs& a, std::int64_t bits) {
  const auto words = static_cast<std::size_t>(bits / 32);
  const int shift = static_cast<int>(bits % 32);
  if (shift != 0) {
    Limb carry = 0;
    for (Limb& limb : a) {
      const Limb next = limb >> (32 - shift);
      limb = (limb << shift) | carry;
      carry = next;
    }
    if (carry != 0) a.push_back(carry);
  }
  a.insert(a.begin(), words, 0);
}

std::int64_t BitLength(const Limbs& a) {
  return 32 * static_cast<std::int64_t>(a.size() - 1) + (32 - std::countl_zero(a.back()));
}

Limbs FromDigits(std::string_view digits) {
  Limbs a;
  a.reserve(digits.size() / 9 + 2);
  std::size_t i = 0;
  // A first chunk of the odd length, then full chunks of nine digits (10^9 fits a limb).
  std::size_t chunk = digits.size() % 9 == 0 ? 9 : digits.size() % 9;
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
    chunk = 9;
  }
  return a;
}

// The bits of a from bit `from` upwards (at most 128 of them are asked for) and whether any
// bit below `from` is set.
Wide BitsFrom(const Limbs& a, std::int64_t from, bool& lowerBitsSet) {
  lowerBitsSet = false;
  const auto word = static_cast<std::size_t>(from / 32);
  const int shift = static_cast<int>(from % 32);
  for (std::size_t i = 0; i < word && !lowerBitsSet; ++i) lowerBitsSet = a[i] != 0;
  if (shift != 0 && (a[word] & ((Limb{1} << shift) - 1)) != 0) lowerBitsSet = true;
  Wide bits = 0;
  for (std::size_t i = a.size(); i-- > word;) bits = (bits << 32) | a[i];
  return bits >> shift;
}

// floor(u / v) for a quotient known to be below 2^128, and whether the division left a
// remainder (long division, normalised divisor, one quotient limb per step).
Wide Divide(const Limbs& u, const Limbs& v, bool& remainder) {
  const std::size_t m = u.size();
  const std::size_t n = v.size();
  Wide quotient = 0;
  if (n == 1) {
    std::uint64_t rest = 0;
    for (std::size_t i = m; i-- > 0;) {
      const std::uint64_t cur = (rest << 32) | u[i];
      quotient = (quotient << 32) | (cur / v[0]);
      rest = cur % v[0];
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
    const Limb low = (s != 0 && i > 0) ? x[i - 1] >> (32 - s) : 0;
    return high | low;
  };
  Limbs vn(n);
  for (std::size_t i = 0; i < n; ++i) vn[i] = shifted(v, i);
  Limbs un(m + 1);
  for (std::size_t i = 0; i <= m; ++i) un[i] = shifted(u, i);

  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  for (std::size_t j = m - n + 1; j-- > 0;) {
    const std::uint64_t top = (static_cast<std::uint64_t>(un[j + n]) << 32) | un[j + n - 1];
    std::uint64_t qhat = top / vn[n - 1];
    std::uint64_t rhat = top % vn[n - 1];
    while (qhat >= kBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
      --qhat;
      rhat += vn[n - 1];
      if (rhat >= kBase) break;
    }
    std::int64_t borrow = 0;
    std::int64_t t = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t p = qhat * vn[i];
      t = static_cast<std::int64_t>(un[i + j]) - borrow - static_cast<std::int64_t>(p & 0xFFFFFFFFu);
      un[i + j] = static_cast<Limb>(t);
      borrow = static_cast<std::int64_t>(p >> 32) - (t >> 32);
    }
    t = static_cast<std::int64_t>(un[j + n]) - borrow;
    un[j + n] = static_cast<Limb>(t);
    if (t < 0) {  // qhat was one too large: add the divisor back
      --qhat;
      std::uint64_t carry = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t sum = static_cast<std::uint64_t>(un[i + j]) + vn[i] + carry;
        un[i + j] = static_cast<Limb>(sum);
        carry = sum >> 32;
      }
      un[j + n] += static_cast<Limb>(carry);
    }
    quotient = (quotient << 32) | qhat;
  }
  remainder = false;
  for (std::size_t i = 0; i < n && !remainder; ++i) remainder = un[i] != 0;
  return quotient;
}

constexpr Extended kPowersOfTen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
// 10^27 = 2^27 * 5^27 and 5^27 < 2^64: every power up to here is exact in extended.
constexpr std::int64_t kExactPowerLimit = 27;

constexpr std::uint64_t kIntegerPowersOfTen[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
    100000000ull, 1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull,
    10000000000000ull, 100000000000000ull, 1000000000000000ull, 10000000000000000ull,
    100000000000000000ull, 1000000000000000000ull, 10000000000000000000ull};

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
  Limbs numerator = FromDigits(digits);
  Limbs denominator{1};
  if (exponent >= 0) {
    MulPow5(numerator, exponent);
  } else {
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
  const std::int64_t resultLsb = std::max<std::int64_t>(leading - (kSignificandBits - 1),
                                                        kExtendedMinExponent);
  const std::int64_t drop = resultLsb - lsb;
  if (drop > qBits) return 0.0L;  // less than half the least subnormal
  Wide kept = q >> drop;
  const Wide rest = q & ((Wide{1} << drop) - 1);
  const Wide half = Wide{1} << (drop - 1);
  if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) ++kept;

  // kept is at most 2^64 and kept * 2^resultLsb is representable (or beyond the range):
  // the scaling is exact.
  if (kept >> 64 != 0) {
    return std::ldexp(1.0L, static_cast<int>(resultLsb + kSignificandBits));
  }
  return std::ldexp(static_cast<Extended>(static_cast<std::uint64_t>(kept)),
                    static_cast<int>(resultLsb));
}

}  // namespace tarvola
