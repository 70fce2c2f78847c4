/*
 * Decides whether a colour stands out enough from its background and, if not, finds a replacement.
 * Both public pickers return the designed colour when it passes their threshold; otherwise they
 * convert it to HSL and search along lightness alone, with hue and saturation held. Each candidate
 * is turned back into 8-bit RGB before its contrast is measured, so rounding is already counted in
 * the result. Nothing is kept between calls.
 */
#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace tarvola {

namespace {

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Hue (0..360), saturation and lightness (0..1) of HSL, and back.
struct Hsl {
  double h;
  double s;
  double l;
};

Hsl ToHsl(Rgb c) {
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  const double l = (high + low) / 2;
  // Greys leave here because the divisions by d below, and by the saturation's divisor for black
  // or white, would be by zero.
  if (high == low) return {0, 0, l};
  const double d = high - low;
  const double s = l > 0.5 ? d / (2 - high - low) : d / (high + low);
  double h = 0;
  // Navy {0, 0, 128} takes the last branch: 0 + 4, times 60, is hue 240.
  if (high == r)
    h = (g - b) / d + (g < b ? 6 : 0);
  else if (high == g)
    h = (b - r) / d + 2;
  else
    h = (r - g) / d + 4;
  return {h * 60, s, l};
}

Rgb FromHsl(const Hsl& hsl) {
  const auto channel = [](double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  if (hsl.s == 0) return {channel(hsl.l), channel(hsl.l), channel(hsl.l)};
  const double q = hsl.l < 0.5 ? hsl.l * (1 + hsl.s) : hsl.l + hsl.s - hsl.l * hsl.s;
  const double p = 2 * hsl.l - q;
  const auto hue = [&](double t) {
    // Wraps the thirds added and subtracted below back into 0..1.
    t -= std::floor(t);
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
  };
  const double h = hsl.h / 360;
  return {channel(hue(h + 1.0 / 3)), channel(hue(h)), channel(hue(h - 1.0 / 3))};
}

bool Reaches(Rgb colour, Rgb background, double ratio) {
  return ContrastRatio(colour, background) >= ratio;
}

// The lightness between from and to nearest to from at which the hue reaches the ratio,
// found by halving; to itself must reach it. Luminance moves one way with lightness, so
// halving finds the boundary.
Rgb NearestReaching(Hsl hsl, double from, double to, Rgb background, double ratio) {
  // Forty halvings shrink the span below 1E-12, far finer than one channel step.
  for (int step = 0; step < 40; ++step) {
    const double middle = (from + to) / 2;
    hsl.l = middle;
    if (Reaches(FromHsl(hsl), background, ratio))
      to = middle;
    else
      from = middle;
  }
  // The last middle may have failed, while to has passed throughout.
  hsl.l = to;
  return FromHsl(hsl);
}

// The designed hue at the lightness nearest its own that reaches the ratio.
Rgb ShadeReaching(Rgb designed, Rgb background, double ratio) {
  const Hsl hsl = ToHsl(designed);
  Hsl lightest = hsl;
  lightest.l = 1;
  // Lightness 1 is white whatever the hue, and 0 is black, so these tests ask whether either end
  // can pass.
  if (Reaches(FromHsl(lightest), background, ratio))
    return NearestReaching(hsl, hsl.l, 1, background, ratio);
  Hsl darkest = hsl;
  darkest.l = 0;
  if (Reaches(FromHsl(darkest), background, ratio))
    return NearestReaching(hsl, hsl.l, 0, background, ratio);
  // At 7:1 this happens for background luminance between 0.1 and 0.3: white needs 0.1 or less,
  // black 0.3 or more.
  const Rgb white{255, 255, 255}, black{0, 0, 0};
  return ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
}

}  // namespace

double RelativeLuminance(Rgb c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableOn(Rgb designed, Rgb background) {
  if (Reaches(designed, background, kReadableContrast)) return designed;
  return ShadeReaching(designed, background, kEnhancedContrast);
}

Rgb VisibleOn(Rgb designed, Rgb background) {
  if (Reaches(designed, background, kVisibleFrameContrast)) return designed;
  return ShadeReaching(designed, background, kVisibleFrameContrast);
}

}  // namespace tarvola
