#pragma once
// What a screen reader learns of a page control's tab strip. The strip draws its tabs itself
// (they wrap into rows), so on its own it is one item without children; through these it is a
// page tab list with one page tab per page, as a tab bar is:
//
//   QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(pages.TabStrip());
//   strip->role()                         // PageTabList, named as the strip ("Страницы")
//   strip->child(1)->text(QAccessible::Name)   // "Длина": the caption of the second tab
//   strip->child(1)->state().selected     // true while the length page shows
//   strip->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction())
//                                         // shows the length page, as a click on its tab does
// A tab is focused while it is the active one and the strip has the keyboard focus. The news
// goes through the seams (ui/app/seams.h): to the accessibility layer, which hands it to the
// platform bridge while a screen reader listens; a test records it there instead, since
// without a bridge the layer drops every event.

namespace tarvola {

class TPageControl;

// Teaches the accessibility layer the strip's interface; once per program, however many page
// controls call it.
void InstallTabStripAccessibility();

// Tells the screen reader that the active page went from previous to current: the two tabs'
// selected state, and the focus moving to the new tab while the strip has the focus.
void NotifyActiveTabChanged(TPageControl& pages, int previous, int current);

// Tells the screen reader that the active tab has the focus, once the strip took it: the
// reader then announces the tab ("Длина, вкладка, выбрано") rather than the bare strip.
void NotifyActiveTabFocused(TPageControl& pages);

}  // namespace tarvola
