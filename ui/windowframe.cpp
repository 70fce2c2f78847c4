#include "ui/windowframe.h"

#include <QEvent>
#include <QWidget>

namespace tarvola {

std::optional<QMargins> FrameMarginsOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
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
