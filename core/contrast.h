#pragma once
// Text colours that stay readable on whatever colour is behind them.
//
// Contrast is WCAG's: the ratio of the lighter colour's relative luminance plus 0.05 to the
// darker one's plus 0.05, from 1 (the same colour) to 21 (black on white). Text is readable
// from 4.5:1. The window's designed text colours (navy, maroon, the scheme's window text) are
// kept where they reach that; on a background where they do not (a dark desktop scheme, a
// dark window colour the user chose), the same hue is drawn lighter, or darker where no
// lighter shade of it would do, far enough to reach 7:1: a colour that only just passes on
// the background the user chose reads no better than the design that failed.
// The frame of a field or a list is no text: it is visible from 3:1.
//   ContrastRatio({0, 0, 0}, {255, 255, 255})            == 21
//   ReadableOn({0, 0, 128}, {240, 240, 240})             == {0, 0, 128}   (14.05:1, kept)
//   ReadableOn({0, 0, 128}, {30, 30, 30})                -> a light blue of hue 240, >= 7:1
//   ReadableOn({0, 0, 0}, {0, 0, 0})                     -> a light grey, >= 7:1
//   VisibleOn({96, 96, 96}, {0, 0, 0})                   -> a grey just lighter, >= 3:1

#include "core/colour.h"

namespace tarvola {

inline constexpr double kReadableContrast = 4.5;
// What a text whose designed colour does not read is given instead.
inline constexpr double kEnhancedContrast = 7;
// A frame that tells where a field or a list begins.
inline constexpr double kVisibleFrameContrast = 3;

// WCAG 2 relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05); the order of the arguments does not matter.
double ContrastRatio(Rgb a, Rgb b);

// The designed colour where it reaches kReadableContrast on the background; otherwise the
// same hue and saturation at the lightness nearest the designed one that reaches
// kEnhancedContrast (a lighter one where there is such, else a darker one); where no
// lightness of the hue does, white or black, whichever contrasts more.
Rgb ReadableOn(Rgb designed, Rgb background);

// The same for a frame: the designed colour where it reaches kVisibleFrameContrast, else the
// nearest lightness of its hue that does (lighter first), else white or black.
Rgb VisibleOn(Rgb designed, Rgb background);

}  // namespace tarvola
