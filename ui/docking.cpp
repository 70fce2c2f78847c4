// The window's place on the screen: docking along an edge of the work area, staying on
// top, its bounds as the user sees them (frame included).
//
// Bounds are those of the frame, title bar and borders included, as the settings file keeps
// them. Qt places the client area, so each placement takes off the frame margins that the
// window manager draws; those are known only once the window is shown and decorated, so a
// change of them places the window again (ui/windowframe.h).

#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>

#include "ui/mainform.h"

namespace tarvola {

std::optional<QMargins> TMainForm::FrameMargins() const {
  if (!isVisible()) return QMargins();
  return FrameMarginsOf(*this);
}

void TMainForm::PlaceFrame(const QRect& frame) {
  const QMargins margins = FrameMargins().value_or(QMargins());
  placement_.Run(margins, [&] {
    bounds_ = frame;
    // move() places the frame itself (the window manager keeps the frame's corner where it is
    // asked for), resize() the client area inside it.
    resize(frame.marginsRemoved(margins).size());
    move(frame.topLeft());
  });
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
  // The first paint or activation after the window manager framed the window is when the
  // frame can be taken off.
  if (isVisible() && !placement_.Placing() && FramePlacement::MayBringFrame(*event)) {
    const std::optional<QMargins> frame = FrameMargins();
    if (frame && placement_.FrameChanged(*frame)) ApplyDocking();
  }
  return handled;
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FollowMoveOrResize();
}

void TMainForm::FollowMoveOrResize() {
  if (!isVisible() || placement_.Placing()) return;
  const std::optional<QMargins> frame = FrameMargins();
  if (!frame) {
    // The window manager is reparenting the window: neither the move nor the frame is the
    // user's, and the window is placed again once its frame is known.
    placement_.Forget();
    return;
  }
  if (placement_.FrameChanged(*frame))
    ApplyDocking();  // the window manager framed it
  else
    bounds_ = frameGeometry();  // the user moved or resized it
}

}  // namespace tarvola
