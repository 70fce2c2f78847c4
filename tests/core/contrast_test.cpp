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

// A design that reads is kept; one that does not is given the same hue far enough to reach
// 7:1, and no further (a clearly darker or lighter shade of it falls below 7:1 again).
TEST(ReadableOn, KeepsTheDesignWhereItReadsAndOtherwiseTheSameHueAtSevenToOne) {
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
      {kBlack, kBlack, false, true},        // the window text on the black the user chose
      {kMaroon, {0, 0, 128}, false, true},  // the user's navy window: maroon goes light red
      {kNavy, {53, 53, 53}, false, true},   // Fusion's dark window
      {kNavy, {70, 70, 70}, false, true},
      {kWhite, kWhite, false, false},  // a dark scheme's white text on the white chosen
      {{0, 0, 255}, {153, 153, 153}, false, false},  // no lighter blue reaches 7:1: darker
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "on " << int(row.background.r) << ","
                                    << int(row.background.g) << "," << int(row.background.b));
    const Rgb got = ReadableOn(row.designed, row.background);
    if (row.kept) {
      EXPECT_EQ(got, row.designed);
      EXPECT_GE(ContrastRatio(got, row.background), kReadableContrast);
      continue;
    }
    EXPECT_GE(ContrastRatio(got, row.background), kEnhancedContrast);
    if (row.designed.r != row.designed.g || row.designed.g != row.designed.b) {
      EXPECT_NEAR(Hue(got), Hue(row.designed), 1.5);
    }
    const double towards = row.lighter ? 0.9 : 1.1;  // back towards the background
    auto back = [&](std::uint8_t c) {
      return static_cast<std::uint8_t>(std::min(255.0, row.lighter ? c * towards : c + 25.0));
    };
    EXPECT_EQ(row.lighter, RelativeLuminance(got) > RelativeLuminance(row.background));
    EXPECT_LT(ContrastRatio({back(got.r), back(got.g), back(got.b)}, row.background),
              kEnhancedContrast);
  }
}

TEST(ReadableOn, WhereNoShadeReachesSevenToOneTheExtremeThatContrastsMost) {
  // On this grey white reaches 4.48:1 and black 4.69:1.
  const Rgb grey{119, 119, 119};
  EXPECT_EQ(ReadableOn(kNavy, grey), kBlack);
  EXPECT_EQ(ReadableOn({130, 130, 130}, grey), kBlack);
}

// A frame needs 3:1 only: Fusion's frame on black (its window colour darkened) is black.
TEST(VisibleOn, FramesReachThreeToOneAndNoMore) {
  const Rgb got = VisibleOn(kBlack, kBlack);
  EXPECT_GE(ContrastRatio(got, kBlack), kVisibleFrameContrast);
  EXPECT_LT(ContrastRatio(got, kBlack), kVisibleFrameContrast + 0.1);
  EXPECT_EQ(VisibleOn({100, 100, 100}, kWhite), (Rgb{100, 100, 100}));  // 5.9:1, kept
  const Rgb onLight = VisibleOn({170, 170, 170}, {239, 239, 239});      // 2.2:1: darker
  EXPECT_GE(ContrastRatio(onLight, {239, 239, 239}), kVisibleFrameContrast);
  EXPECT_LT(RelativeLuminance(onLight), RelativeLuminance({170, 170, 170}));
}

}  // namespace
}  // namespace tarvola
