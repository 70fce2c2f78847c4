#include "ui/windowframe.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace tarvola {

namespace {

// The client area and the frame around it. The native window's are read from the window
// system again after every change the window manager announces (its frame extents, a
// configure); QWidget's frameGeometry() keeps the frame it read at the widget's last move or
// resize, which may be the window manager's frame while it was still being made: 1 x 1 at
// the window's place, until the user happens to move the window.
std::pair<QRect, QRect> ClientAndFrame(const QWidget& window) {
  if (const QWindow* native = window.windowHandle())
    return {native->geometry(), native->frameGeometry()};
  return {window.geometry(), window.frameGeometry()};
}

}  // namespace

std::optional<QRect> FrameRectOf(const QWidget& window) {
  if (!FrameMarginsOf(window)) return std::nullopt;
  return ClientAndFrame(window).second;
}

std::optional<QMargins> FrameMarginsOf(const QWidget& window) {
  const auto [client, frame] = ClientAndFrame(window);
  const QMargins m(client.left() - frame.left(), client.top() - frame.top(),
                   frame.right() - client.right(), frame.bottom() - client.bottom());
  for (const int side : {m.left(), m.top(), m.right(), m.bottom()})
    if (side < 0 || side > 100) return std::nullopt;
  return m;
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

}  // namespace tarvola
