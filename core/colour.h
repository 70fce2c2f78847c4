#pragma once
// The window's colour value, as the settings file stores it: a signed 32-bit number that is
// either a plain colour, red + 256 * green + 65536 * blue (0 .. 16777215), or a system
// colour, top bit set and the index of the desktop's colour in the low byte.
//   FromRgb(0, 0, 128) == clNavy == 8388608
//   clBtnFace == SystemColorValue(15) == -2147483633   (the button face)
//   ToRgb(clMaroon) == Rgb{128, 0, 0}
//
// Values of neither form (1 << 24 .. 0x7FFFFFFF, the spare high byte of a plain colour) mean
// their low 24 bits, a plain colour: a settings file edited by hand still gives a colour.
// Every negative value is a system colour, its index the low byte. Which colour of the desktop
// an index names, and how it is painted, is the window's to say.

#include <cstdint>

namespace tarvola {

using TColor = std::int32_t;

struct Rgb {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr TColor SystemColorValue(int index) {
  return static_cast<TColor>(0x80000000u | (static_cast<std::uint32_t>(index) & 0xFFu));
}

constexpr TColor FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<TColor>(r | (g << 8) | (b << 16));
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clNavy = 0x800000;
// The button face, the window's colour when nothing else is set (the settings' default).
inline constexpr TColor clBtnFace = SystemColorValue(15);

constexpr bool IsSystemColor(TColor color) { return color < 0; }

// The low byte of a system colour; 0..255.
constexpr int SystemColorIndex(TColor color) { return color & 0xFF; }

// The low 24 bits as red, green, blue: the colour itself for any non-negative value.
constexpr Rgb ToRgb(TColor color) {
  const auto bits = static_cast<std::uint32_t>(color);
  return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>(bits >> 8 & 0xFF),
          static_cast<std::uint8_t>(bits >> 16 & 0xFF)};
}

}  // namespace tarvola
