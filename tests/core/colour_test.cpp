/*
 * Checks how packed colour numbers split into channels and system colour indices. Each row is
 * first classified, and that expected answer selects the decoder to compare, so the row's other
 * field goes unread. A second test packs and unpacks one channel at a time.
 */
#include "core/colour.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvola {
namespace {

// The sign bit marks a system colour and the rest carries its index: -2147483648 + 15 =
// -2147483633.
static_assert(clBtnFace == -2147483633);
// Red is the lowest byte and blue the third: 128 * 65536 = 8388608.
static_assert(clNavy == 8388608 && clMaroon == 128 && clBlack == 0);

TEST(Colour, PlainAndSystemValues) {
  struct Row {
    TColor color;
    bool system;
    int index;  // for system colours
    Rgb rgb;    // for plain ones (the low 24 bits)
  };
  const Row rows[] = {
      {clBlack, false, 0, {0, 0, 0}},
      {clMaroon, false, 0, {128, 0, 0}},
      {clNavy, false, 0, {0, 0, 128}},
      {FromRgb(1, 2, 3), false, 0, {1, 2, 3}},
      {16777215, false, 0, {255, 255, 255}},
      {0x01000080, false, 0, {128, 0, 0}},  // spare high byte: the low 24 bits count
      {0x7FFFFFFF, false, 0, {255, 255, 255}},
      {clBtnFace, true, 15, {}},
      {SystemColorValue(5), true, 5, {}},
      {static_cast<TColor>(0x80000000u), true, 0, {}},  // the scroll bar colour
      {-1, true, 255, {}},                              // names no desktop colour
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.color));
    EXPECT_EQ(IsSystemColor(r.color), r.system);
    if (r.system) {
      EXPECT_EQ(SystemColorIndex(r.color), r.index);
    } else {
      EXPECT_EQ(ToRgb(r.color), r.rgb);
    }
  }
}

TEST(Colour, RoundTripOfEveryChannel) {
  // Steps of 5 hit both ends of the byte range, since 255 = 51 * 5.
  for (int v = 0; v < 256; v += 5) {
    const auto c = static_cast<std::uint8_t>(v);
    EXPECT_EQ(ToRgb(FromRgb(c, 0, 0)), (Rgb{c, 0, 0}));
    EXPECT_EQ(ToRgb(FromRgb(0, c, 0)), (Rgb{0, c, 0}));
    EXPECT_EQ(ToRgb(FromRgb(0, 0, c)), (Rgb{0, 0, c}));
  }
}

}  // namespace
}  // namespace tarvola
