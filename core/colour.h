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
// Every negative value is a system colour, its index the low byte; an index that names no
// desktop colour (above 30) resolves to black.

#include <cstdint>

namespace tarvola {

using TColor = std::int32_t;

// The desktop's colours that a system colour can name, by index.
enum SystemColorIndexValue : int {
  kScrollBarColor = 0,
  kDesktopColor = 1,
  kActiveCaptionColor = 2,
  kInactiveCaptionColor = 3,
  kMenuColor = 4,
  kWindowColor = 5,
  kWindowFrameColor = 6,
  kMenuTextColor = 7,
  kWindowTextColor = 8,
  kCaptionTextColor = 9,
  kActiveBorderColor = 10,
  kInactiveBorderColor = 11,
  kAppWorkspaceColor = 12,
  kHighlightColor = 13,
  kHighlightTextColor = 14,
  kButtonFaceColor = 15,
  kButtonShadowColor = 16,
  kGrayTextColor = 17,
  kButtonTextColor = 18,
  kInactiveCaptionTextColor = 19,
  kButtonHighlightColor = 20,
  kDarkShadow3DColor = 21,
  kLight3DColor = 22,
  kInfoTextColor = 23,
  kInfoBackgroundColor = 24,
  // 25 names no colour
  kHotLightColor = 26,
  kGradientActiveCaptionColor = 27,
  kGradientInactiveCaptionColor = 28,
  kMenuHighlightColor = 29,
  kMenuBarColor = 30,
};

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
inline constexpr TColor clBtnFace = SystemColorValue(kButtonFaceColor);

constexpr bool IsSystemColor(TColor color) { return color < 0; }

// The low byte of a system colour; 0..255 (only 0..30 name a desktop colour).
constexpr int SystemColorIndex(TColor color) { return color & 0xFF; }

// Indices 0..30 but 25.
constexpr bool IsKnownSystemColorIndex(int index) {
  return index >= 0 && index <= 30 && index != 25;
}

// The low 24 bits as red, green, blue: the colour itself for any non-negative value. For a
// system colour use ResolveColor.
constexpr Rgb ToRgb(TColor color) {
  const auto bits = static_cast<std::uint32_t>(color);
  return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>(bits >> 8 & 0xFF),
          static_cast<std::uint8_t>(bits >> 16 & 0xFF)};
}

// The colour as the screen shows it. `systemColor(index)` gives the desktop's colour for a
// known index (the window maps it to its palette, 15 the button face); it is not asked about
// unknown indices, which give black.
//   ResolveColor(clBtnFace, [](int) { return Rgb{240, 240, 240}; }) == Rgb{240, 240, 240}
template <class SystemColorLookup>
Rgb ResolveColor(TColor color, SystemColorLookup&& systemColor) {
  if (!IsSystemColor(color)) return ToRgb(color);
  const int index = SystemColorIndex(color);
  if (!IsKnownSystemColorIndex(index)) return Rgb{0, 0, 0};
  return systemColor(index);
}

}  // namespace tarvola
