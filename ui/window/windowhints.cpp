/*
 * Talks to the X server over the xcb connection that Qt already holds, to write a window's
 * property and to read the pointer's state. Without such a connection both calls end early, with
 * no effect or with false. Each otherwise waits for a reply from the server, so it costs a round
 * trip.
 */
#include "ui/window/windowhints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tarvola {

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionResize = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kDecorResizeHandles = 1u << 2;
constexpr std::uint32_t kDecorTitle = 1u << 3;

// Passing 0 for only-if-exists makes the server create a missing atom, so XCB_ATOM_NONE here means
// that the request failed.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (reply) atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

void AskForTitleBarOnly(QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  // The native window now, so that the hints are there before the window manager sees it.
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t hints = Atom(connection, "_MOTIF_WM_HINTS");
  if (hints == XCB_ATOM_NONE) return;
  const std::array<std::uint32_t, 5> value = {
      kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionResize,
      kDecorBorder | kDecorResizeHandles | kDecorTitle, 0, 0};
  // The property's type is the same atom as its name; in format 32 the length counts the five
  // values, not bytes.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hints, hints, 32,
                      static_cast<std::uint32_t>(value.size()), value.data());
  // xcb only queues the request; the flush sends it now.
  xcb_flush(connection);
}

bool PointerButtonHeld() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* connection = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return false;
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
  if (!reply) return false;
  // The wheel arrives as buttons 4 and 5, so scrolling does not count as a held button.
  constexpr std::uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;
  const bool held = (reply->mask & kButtons) != 0;
  std::free(reply);
  return held;
}

}  // namespace tarvola
