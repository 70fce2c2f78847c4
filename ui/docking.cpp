// The window's place on the screen: docking along an edge of the work area, staying on
// top, its bounds as the user sees them (frame included).
//
// Bounds are those of the frame, title bar and borders included, as the settings file keeps
// them. Qt places the client area, so each placement takes off the frame margins that the
// window manager draws; those are known only once the window is shown and decorated, so a
// change of them places the window again.

#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>

#include "ui/mainform.h"

namespace tarvola {

QMargins TMainForm::FrameMargins() const {
  if (!isVisible()) return {};
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                  frame.right() - client.right(), frame.bottom() - client.bottom());
}

void TMainForm::PlaceFrame(const QRect& frame) {
  placing_ = true;
  const QMargins margins = FrameMargins();
  placedMargins_ = margins;
  bounds_ = frame;
  // move() places the frame itself (the window manager keeps the frame's corner where it is
  // asked for), resize() the client area inside it.
  resize(frame.marginsRemoved(margins).size());
  move(frame.topLeft());
  placing_ = false;
}

void TMainForm::ApplyDocking() {
  // A maximised window fills the screen and a minimised one is its task-bar button; the
  // docked or free place is the restored one (moving a minimised window would restore it).
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  if (align_ == alNone) {
    PlaceFrame(bounds_);
    return;
  }
  const QScreen* where = screen();
  if (!where) return;
  const QRect work = where->availableGeometry();
  const int height = bounds_.height();
  const int top = align_ == alTop ? work.top() : work.bottom() + 1 - height;
  PlaceFrame(QRect(work.left(), top, work.width(), height));
}

void TMainForm::SetAlign(int align) {
  if (align != alNone && align != alTop && align != alBottom) return;
  align_ = align;
  if (!isVisible()) return;  // placed when first shown
  if (align_ == alNone)
    bounds_ = frameGeometry();  // a freed window stays where it was
  else
    ApplyDocking();
}

QRect TMainForm::BoundsRect() const { return isVisible() ? frameGeometry() : bounds_; }

void TMainForm::SetBounds(int left, int top, int width, int height) {
  bounds_ = QRect(left, top, width, height);
  if (isVisible()) ApplyDocking();
}

void TMainForm::SetLeft(int v) {
  const QRect b = BoundsRect();
  SetBounds(v, b.top(), b.width(), b.height());
}
void TMainForm::SetTop(int v) {
  const QRect b = BoundsRect();
  SetBounds(b.left(), v, b.width(), b.height());
}
void TMainForm::SetWidth(int v) {
  const QRect b = BoundsRect();
  SetBounds(b.left(), b.top(), v, b.height());
}
void TMainForm::SetHeight(int v) {
  const QRect b = BoundsRect();
  SetBounds(b.left(), b.top(), b.width(), v);
}

void TMainForm::SetFormStyle(int style) {
  const int wanted = style == fsStayOnTop ? fsStayOnTop : fsNormal;
  formStyle_ = wanted;
  const bool onTop = wanted == fsStayOnTop;
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
  const bool shown = isVisible();
  const QRect frame = BoundsRect();
  const Qt::WindowStates state = windowState();
  // Qt hides a window whose flags change (it makes a new native window): show it again in
  // the same state and at the same place.
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (shown) {
    bounds_ = frame;
    setWindowState(state);
    show();
  }
}

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) ApplyDocking();
}

bool TMainForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The window manager frames the window after it is mapped and tells no widget about it;
  // the first paint or activation after that is when the margins can be taken off.
  switch (event->type()) {
    case QEvent::Paint:
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest:
      if (isVisible() && !placing_ && FrameMargins() != placedMargins_) ApplyDocking();
      break;
    default:
      break;
  }
  return handled;
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (!isVisible() || placing_) return;
  if (FrameMargins() != placedMargins_)
    ApplyDocking();  // the window manager framed it
  else
    bounds_ = frameGeometry();  // the user moved it
}

}  // namespace tarvola
