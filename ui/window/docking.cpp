// The window's place on the screen: docking along an edge of the work area, staying on
// top, its bounds as the user sees them (frame included).
//
// Bounds are those of the frame, title bar and borders included, as the settings file keeps
// them. Qt places the client area, so each placement takes off the frame margins that the
// window manager draws; those are known only once the window is shown and decorated, so a
// change of them places the window again (ui/window/windowframe.h).
//
// Every placement brings the bounds onto the screen, whatever a hand-edited settings file
// holds: a window too small for its frame is never mapped by the window system (nothing on
// screen, no way to close it), one larger than the screen costs gigabytes for its pixels,
// and one off every screen cannot be reached. So the frame is at least the frame margins
// around one row of tabs over one row of a page's fields, at most the work area (a window cut
// down to it is moved into it), and a free window that lies entirely off every screen is
// moved onto the nearest one.

#include <QApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <limits>

#include "ui/app/guard.h"
#include "ui/window/mainform.h"
#include "ui/window/windowhints.h"

namespace tarvola {

std::optional<QMargins> TMainForm::FrameMargins() const {
  if (!isVisible()) return QMargins();
  return CurrentFrameMarginsOf(*this);
}

namespace {

// The window manager reports a drag step by step, the steps a few milliseconds apart; this
// long without one, the move or resize has ended (a drag that pauses with the button held is
// told apart by the button).
constexpr int kMoveEndedAfterMs = 300;

// How far a rectangle lies from a screen, squared: 0 when they overlap.
long long DistanceSquared(const QRect& a, const QRect& b) {
  const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
  const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
  return dx * dx + dy * dy;
}

// The screen the frame lies on most, or the nearest one when it lies on none.
const QScreen* ScreenOf(const QRect& frame) {
  const QScreen* best = nullptr;
  long long bestArea = 0, bestDistance = std::numeric_limits<long long>::max();
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect shared = screen->geometry() & frame;
    const long long area = shared.isEmpty() ? 0 : 1LL * shared.width() * shared.height();
    const long long distance = DistanceSquared(frame, screen->geometry());
    if (area > bestArea || (bestArea == 0 && area == 0 && distance < bestDistance)) {
      best = screen;
      bestArea = area;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

QSize TMainForm::MinimumFrameSize(int frameWidth) const {
  const QMargins margins = FrameMargins().value_or(QMargins());
  const int tabRow = PageControl1 ? PageControl1->TabRect(0).height() : 0;
  QSize client(Scaled(160), tabRow + Scaled(36));
  if (PageControl1) {
    // The pages' controls whole, as far as the screen is wide; and below the tabs of that
    // width, the controls beside the pages.
    const QScreen* where = screen();
    const int widest = where ? where->availableGeometry().width() - margins.left() - margins.right()
                             : client.width();
    constexpr int kWide = 1 << 20;
    const QRect pages = PageControl1->PagesRectAt(QSize(kWide, client.height()));
    const int whole = pages.left() + PagesExtent().width() + (kWide - 1 - pages.right());
    client.setWidth(std::max(client.width(), std::min(whole, widest)));
    const int width = std::max(client.width(), frameWidth - margins.left() - margins.right());
    client.setHeight(
        std::max(client.height(), OutsidePlacesAt(QSize(width, client.height())).neededHeight));
  }
  return client.grownBy(margins);
}

QRect TMainForm::OnScreen(const QRect& frame) const {
  const QSize least = MinimumFrameSize(frame.width());
  const QScreen* where = ScreenOf(frame);
  const QRect work = where ? where->availableGeometry() : QRect();
  QSize size(std::max(frame.width(), least.width()), std::max(frame.height(), least.height()));
  if (work.isValid()) size = size.boundedTo(work.size().expandedTo(least));
  QRect placed(frame.topLeft(), size);
  bool seen = false;
  for (const QScreen* screen : QGuiApplication::screens())
    seen = seen || screen->geometry().intersects(placed);
  if ((!seen || size != frame.size()) && work.isValid()) {
    // Wholly inside the nearest work area, title bar included; so is a window cut down to it.
    placed.moveLeft(std::clamp(placed.left(), work.left(),
                               std::max(work.left(), work.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), work.top(),
                              std::max(work.top(), work.bottom() + 1 - placed.height())));
  }
  return placed;
}

void TMainForm::PlaceFrame(const QRect& frame) {
  const QMargins margins = FrameMargins().value_or(QMargins());
  placement_.Run(margins, [&] {
    bounds_ = frame;
    // The client area inside the frame; the window manager draws the frame around it.
    setGeometry(frame.marginsRemoved(margins));
  });
}

void TMainForm::ApplyDocking() {
  // A maximised window fills the screen and a minimised one is its task-bar button; the
  // docked or free place is the restored one (moving a minimised window would restore it).
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  if (align_ == alNone) {
    PlaceFrame(OnScreen(bounds_));
    return;
  }
  const QScreen* where = screen();
  if (!where) return;
  const QRect work = where->availableGeometry();
  const int least = MinimumFrameSize(work.width()).height();
  const int height = std::clamp(bounds_.height(), least, std::max(work.height(), least));
  const int top = align_ == alTop ? work.top() : work.bottom() + 1 - height;
  PlaceFrame(QRect(work.left(), top, work.width(), height));
}

void TMainForm::SetAlign(int align) {
  if (align != alNone && align != alTop && align != alBottom) return;
  align_ = align;
  if (!isVisible()) return;  // placed when first shown
  if (align_ == alNone)
    bounds_ = BoundsRect();  // a freed window stays where it was
  else
    ApplyDocking();
}

QRect TMainForm::BoundsRect() const {
  if (!isVisible()) return bounds_;
  // While the frame is not known the last bounds known stand, never Qt's guess of a frame.
  return FrameRectOf(*this).value_or(bounds_);
}

void TMainForm::SetBounds(int left, int top, int width, int height) {
  // Far beyond any screen yet small enough that the rectangle's edges cannot overflow; the
  // placement brings them onto the screen.
  static constexpr int kFar = 1 << 24;
  auto bounded = [](int v) { return std::clamp(v, -kFar, kFar); };
  bounds_ = QRect(bounded(left), bounded(top), bounded(width), bounded(height));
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
  const bool active = isActiveWindow();
  QWidget* const focus = focusWidget();
  // Qt draws focus frames in a window only after keyboard navigation in it, and forgets that
  // with the native window it replaces: the user who came by Tab still sees where the keys go.
  const bool byKeyboard = testAttribute(Qt::WA_KeyboardFocusChange);
  const QRect frame = BoundsRect();
  const Qt::WindowStates state = windowState();
  // Qt hides a window whose flags change (it makes a new native window): show it again in
  // the same state and at the same place.
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (shown) {
    bounds_ = frame;
    setWindowState(state);
    show();
    // The new native window gets the X focus from the window manager, but Qt sees no
    // activation for it: it would count no window as active and no widget as focused, draw
    // no focus frame, tell screen readers nothing, and still hand the keys to the widget it
    // remembers (Tab, Tab, Space would press the exit button unseen). So an active window is
    // made active again for Qt, with the focus where the user left it; asking the window
    // manager alone (activateWindow) leaves Qt as it was. Qt 6.5 and later mark the call that
    // sets Qt's own active window deprecated and point to activateWindow, which only asks
    // the window manager: it has no other public way to do this, so the warning is turned
    // off for this one call.
    if (active) {
      QT_WARNING_PUSH
      QT_WARNING_DISABLE_DEPRECATED
      QApplication::setActiveWindow(this);
      QT_WARNING_POP
      activateWindow();
      if (focus && focus->isVisible()) focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (byKeyboard) {
      setAttribute(Qt::WA_KeyboardFocusChange, true);
      if (QWidget* now = focusWidget()) now->update();
    }
  }
}

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  PlaceOutsideControls();
  if (!event->spontaneous()) ApplyDocking();
}

bool TMainForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The first paint or activation after the window manager framed the window is when the
  // frame can be taken off.
  if (FramePlacement::MayBringFrame(*event)) CheckFrame();
  return handled;
}

bool TMainForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  if (FramePlacement::BringsFrameNotice(eventType, message))
    QMetaObject::invokeMethod(this, [this] { CheckFrame(); }, Qt::QueuedConnection);
  return QWidget::nativeEvent(eventType, message, result);
}

void TMainForm::CheckFrame() {
  if (!isVisible() || placement_.Placing()) return;
  const std::optional<QMargins> frame = FrameMargins();
  if (frame && placement_.FrameChanged(*frame)) ApplyDocking();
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
  if (placement_.FrameChanged(*frame)) {
    ApplyDocking();  // the window manager framed it
    return;
  }
  bounds_ = FrameRectOf(*this).value_or(bounds_);  // the user moved or resized it
  if (align_ != alNone) {
    // A docked window spans its edge of the work area: dragged off it or shrunk, it goes
    // back once the user lets go, with the height the user gave it. The window manager
    // reports every step of a drag; the last one is the move's end.
    moveEnded_.start();
  }
}

void TMainForm::ConnectDocking() {
  moveEnded_.setSingleShot(true);
  moveEnded_.setInterval(kMoveEndedAfterMs);
  GuardedConnect(&moveEnded_, &QTimer::timeout, this, [this] { DockAgainAfterUsersMove(); });
}

void TMainForm::DockAgainAfterUsersMove() {
  // A button still held is a drag that only paused.
  if (PointerButtonHeld()) {
    moveEnded_.start();
    return;
  }
  if (align_ != alNone && isVisible()) ApplyDocking();
}

}  // namespace tarvola
