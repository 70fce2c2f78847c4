#include "core/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tarvola {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kMaroon{128, 0, 0};

TEST(ContrastRatio, WcagValues) {
  const struct {
    Rgb a, b;
    double ratio;
  } rows[] = {
      {kBlack, kWhite, 21.0},          {kWhite, kBlack, 21.0},  // either order
      {kWhite, kWhite, 1.0},           {kNavy, kWhite, 16.01}, {kMaroon, kWhite, 10.95},
      {kNavy, {240, 240, 240}, 14.05},  // on the light desktop's button face
      {{118, 118, 118}, kWhite, 4.54},  // the lightest grey that reads on white
      {kNavy, {30, 30, 30}, 1.04},      // the clock on a dark window: it vanishes
      {kMaroon, {30, 30, 30}, 1.52},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << int(row.a.r) << "," << int(row.a.g) << "," << int(row.a.b) << " on "
                 << int(row.b.r) << "," << int(row.b.g) << "," << int(row.b.b));
    EXPECT_NEAR(ContrastRatio(row.a, row.b), row.ratio, 0.01);
  }
}

// The hue of a colour in degrees; NaN for a grey.
double Hue(Rgb c) {
  const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
  if (high == low) return NAN;
  const double d = high - low;
  double h = high == c.r   ? (c.g - c.b) / d
             : high == c.g ? (c.b - c.r) / d + 2
                           : (c.r - c.g) / d + 4;
  return std::fmod(h * 60 + 360, 360);
}

TEST(ReadableOn, KeepsTheDesignWhereItReadsAndOtherwiseTheSameHueJustReadable) {
  const struct {
    Rgb designed, background;
    bool kept;
    bool lighter;
  } rows[] = {
      {kNavy, kWhite, true, false},
      {kNavy, {240, 240, 240}, true, false},  // the light desktop's button face
      {kMaroon, {212, 208, 200}, true, false},
      {kNavy, {30, 30, 30}, false, true},  // a dark scheme's window colour
      {kMaroon, {30, 30, 30}, false, true},
      {kNavy, kBlack, false, true},
      {kMaroon, {0, 0, 128}, false, true},  // the user's navy window: maroon goes light red
      {kNavy, {53, 53, 53}, false, true},   // Fusion's dark window
      {kNavy, {100, 100, 100}, false, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "on " << int(row.background.r) << ","
                                    << int(row.background.g) << "," << int(row.background.b));
    const Rgb got = ReadableOn(row.designed, row.background);
    EXPECT_GE(ContrastRatio(got, row.background), kReadableContrast);
    if (row.kept) {
      EXPECT_EQ(got, row.designed);
      continue;
    }
    EXPECT_NEAR(Hue(got), Hue(row.designed), 1.5);
    if (row.lighter) {
      EXPECT_GT(RelativeLuminance(got), RelativeLuminance(row.designed));
    }
    // Just light enough: a clearly darker shade of the same hue would not read.
    const Rgb darker{static_cast<std::uint8_t>(got.r * 0.9), static_cast<std::uint8_t>(got.g * 0.9),
                     static_cast<std::uint8_t>(got.b * 0.9)};
    EXPECT_LT(ContrastRatio(darker, row.background), kReadableContrast);
  }
}

TEST(ReadableOn, MidGreyWhereNoLighterShadeReadsGoesDarker) {
  // On this grey even white stays below 4.5:1 (4.48), so navy goes darker instead.
  const Rgb grey{119, 119, 119};
  const Rgb got = ReadableOn(kNavy, grey);
  EXPECT_GE(ContrastRatio(got, grey), kReadableContrast);
  EXPECT_LT(RelativeLuminance(got), RelativeLuminance(kNavy));
  EXPECT_NEAR(Hue(got), 240, 1.5);
}

}  // namespace
}  // namespace tarvola
