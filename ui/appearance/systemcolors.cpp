/*
 * Resolves a colour value to one Qt can paint with. PaintedColor sends a system colour by its
 * index to DesktopColor, which reads a role from the palette passed in, and sends a plain value to
 * ToQColor. Nothing is cached, so a caller must ask again after the palette changes.
 */
#include "ui/appearance/systemcolors.h"

#include "ui/appearance/palette.h"

namespace tarvola {

// Several indexes share a role, so the mapping cannot be reversed: 4, 10, 11, 15 and 30 all give
// Window. A role read without a group comes from the palette's current group.
QColor DesktopColor(int index, const QPalette& palette) {
  // The nearest role of the palette for each colour of the desktop's scheme. The button
  // face is the window role: it is what windows and dialogs are filled with, so a window in
  // its default colour looks like every other window of the desktop.
  switch (index) {
    case kScrollBarColor:
      return palette.color(QPalette::Mid);
    case kDesktopColor:
      return palette.color(QPalette::Dark);
    case kActiveCaptionColor:
      // Naming the group keeps the active caption's colour even when the palette's current group
      // is another.
      return palette.color(QPalette::Active, QPalette::Highlight);
    case kInactiveCaptionColor:
      return palette.color(QPalette::Inactive, QPalette::Mid);
    case kMenuColor:
      return palette.color(QPalette::Window);
    case kWindowColor:
      return palette.color(QPalette::Base);
    case kWindowFrameColor:
      return palette.color(QPalette::Shadow);
    case kMenuTextColor:
      return palette.color(QPalette::WindowText);
    case kWindowTextColor:
      return palette.color(QPalette::Text);
    case kCaptionTextColor:
      return palette.color(QPalette::Active, QPalette::HighlightedText);
    case kActiveBorderColor:
    case kInactiveBorderColor:
      return palette.color(QPalette::Window);
    case kAppWorkspaceColor:
      return palette.color(QPalette::Mid);
    case kHighlightColor:
      return palette.color(QPalette::Highlight);
    case kHighlightTextColor:
      return palette.color(QPalette::HighlightedText);
    case kButtonFaceColor:
      return palette.color(QPalette::Window);
    case kButtonShadowColor:
      return palette.color(QPalette::Dark);
    case kGrayTextColor:
      // Grey text has no role of its own; it is the text colour of the Disabled group.
      return palette.color(QPalette::Disabled, QPalette::Text);
    case kButtonTextColor:
      return palette.color(QPalette::ButtonText);
    case kInactiveCaptionTextColor:
      return palette.color(QPalette::Inactive, QPalette::WindowText);
    case kButtonHighlightColor:
      return palette.color(QPalette::Light);
    case kDarkShadow3DColor:
      return palette.color(QPalette::Shadow);
    case kLight3DColor:
      return palette.color(QPalette::Midlight);
    case kInfoTextColor:
      return palette.color(QPalette::ToolTipText);
    case kInfoBackgroundColor:
      return palette.color(QPalette::ToolTipBase);
    case kHotLightColor:
      return palette.color(QPalette::Link);
    case kGradientActiveCaptionColor:
      // The same colour as index 2, so a gradient between the two comes out flat.
      return palette.color(QPalette::Active, QPalette::Highlight);
    case kGradientInactiveCaptionColor:
      return palette.color(QPalette::Inactive, QPalette::Mid);
    case kMenuHighlightColor:
      return palette.color(QPalette::Highlight);
    case kMenuBarColor:
      return palette.color(QPalette::Window);
    default:
      // Index 25, negative indexes and those above 30 end here.
      return Qt::black;
  }
}

QColor PaintedColor(TColor color, const QPalette& palette) {
  // The test comes first because ToQColor takes its argument as plain red, green and blue;
  // clBtnFace goes by index 15 to Window.
  if (IsSystemColor(color)) return DesktopColor(SystemColorIndex(color), palette);
  return ToQColor(color);
}

}  // namespace tarvola
