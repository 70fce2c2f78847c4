#include "ui/window/windowframe.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tarvola {

namespace {

// The margins between a client area and its frame; nothing when they are no frame at all.
std::optional<QMargins> MarginsBetween(const QRect& client, const QRect& frame) {
  const QMargins m(client.left() - frame.left(), client.top() - frame.top(),
                   frame.right() - client.right(), frame.bottom() - client.bottom());
  for (const int side : {m.left(), m.top(), m.right(), m.bottom()})
    if (side < 0 || side > 100) return std::nullopt;
  // A window manager that has reparented the window into its frame but not yet moved it into
  // place: the client at the frame's very corner, the frame reaching beyond it on the far sides
  // only. Qt reads that from the window tree when the manager has not yet said its frame.
  if (m.left() == 0 && m.top() == 0 && (m.right() > 0 || m.bottom() > 0)) return std::nullopt;
  return m;
}

}  // namespace

std::optional<QMargins> FrameMarginsOf(const QWidget& window) {
  return MarginsBetween(window.geometry(), window.frameGeometry());
}

std::optional<QMargins> CurrentFrameMarginsOf(const QWidget& window) {
  const QWindow* native = window.windowHandle();
  if (!native) return FrameMarginsOf(window);
  return MarginsBetween(native->geometry(), native->frameGeometry());
}

std::optional<QRect> FrameRectOf(const QWidget& window) {
  // The native window's frame is read from the window system again whenever the window
  // manager announces a change of it; QWidget's frameGeometry() keeps the frame it read at the
  // widget's last move or resize, which may be the window manager's frame while it was still
  // being made (1 x 1 at the window's place, or none yet), until the user moves the window.
  const QWindow* native = window.windowHandle();
  const QRect client = native ? native->geometry() : window.geometry();
  const QRect frame = native ? native->frameGeometry() : window.frameGeometry();
  if (!MarginsBetween(client, frame)) return std::nullopt;
  return frame;
}

bool FramePlacement::MayBringFrame(const QEvent& event) {
  switch (event.type()) {
    case QEvent::Paint:
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest:
      return true;
    default:
      return false;
  }
}

bool FramePlacement::BringsFrameNotice(const QByteArray& eventType, const void* message) {
  // The X protocol's code of ConfigureNotify; the top bit marks a notice that a client sent
  // (the window manager's, for a window it moved without resizing) and is no part of it.
  constexpr unsigned kConfigureNotify = 22;
  constexpr unsigned kSentByClient = 0x80;
  if (!message || eventType != "xcb_generic_event_t") return false;
  const unsigned code = *static_cast<const unsigned char*>(message) & ~kSentByClient;
  return code == kConfigureNotify;
}

}  // namespace tarvola
