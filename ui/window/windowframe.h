#pragma once
// The window manager's frame around a top-level window, and placing the window again once
// that frame is known. Both windows place their frame (the main window docked along an edge
// of the work area, the help dialog centred on the desktop), but Qt places the client area,
// and the window manager frames a window only after it is mapped and tells no widget: Qt
// learns the frame at a moment of its own, seen at the next paint or activation. So each
// placement records the frame it allowed for, and a frame seen later that differs from it
// places the window again:
//
//   void Place() {
//     const QMargins m = CurrentFrameMarginsOf(*this).value_or(QMargins());
//     placement_.Run(m, [&] { setGeometry(frame.marginsRemoved(m)); });
//   }
//   bool event(QEvent* e) {   // after the base class
//     if (isVisible() && !placement_.Placing() && FramePlacement::MayBringFrame(*e))
//       if (const auto m = CurrentFrameMarginsOf(*this); m && placement_.FrameChanged(*m))
//         Place();
//   }

#include <QByteArray>
#include <QMargins>
#include <QRect>
#include <optional>

class QEvent;
class QWidget;

namespace tarvola {

// The frame around the client area: all zero when there is none (no window manager, or not
// framed yet). Nothing while it is not known: while the window manager reparents a window,
// Qt reads offsets from the X server's window tree that are no frame at all (negative, or
// wider than any border).
std::optional<QMargins> FrameMarginsOf(const QWidget& window);
// The frame around the client area as the window system knows it now, read again whenever the
// window manager reframes the window; nothing while it is not known. FrameMarginsOf() gives
// the frame QWidget noted at the widget's last move or resize, and a window that the window
// manager frames where it already stands (its client area does not move) gets no move: that
// frame stays the one before framing (none) until the user moves the window. A window placed
// by these margins places its client area itself (setGeometry), since QWidget's move() would
// allow for the frame it noted.
std::optional<QMargins> CurrentFrameMarginsOf(const QWidget& window);
// The frame's rectangle on the screen, title bar and borders included, as the window system
// knows it now; nothing while it is not known. Qt's own QWidget::frameGeometry() may still
// hold the frame the window manager was making when the widget last moved (1 x 1, or none),
// so bounds that are kept or saved are taken from here.
std::optional<QRect> FrameRectOf(const QWidget& window);

class FramePlacement {
 public:
  // Records the frame a placement allows for and runs it. The window's own move and resize
  // events during it belong to the placement, not to the user (Placing() is true).
  template <class Place>
  void Run(const QMargins& frame, Place&& place) {
    placing_ = true;
    placed_ = frame;
    place();
    placing_ = false;
  }
  bool Placing() const { return placing_; }
  // The frame the last placement allowed for; none before the first.
  QMargins Placed() const { return placed_.value_or(QMargins()); }
  // The frame is not known for now: the next frame that is known places the window again.
  void Forget() { placed_.reset(); }
  // The frame differs from the one the last placement allowed for.
  bool FrameChanged(const QMargins& frame) const { return placed_ != frame; }
  // The events after which Qt may know a frame it did not know before.
  static bool MayBringFrame(const QEvent& event);
  // Whether a native event of the window is the window system's notice of its new place or
  // size (an X11 ConfigureNotify), after which Qt reads the frame again. Qt reads the frame
  // only after such a notice, and a window manager may change the frame just after one that
  // Qt has already read (restoring a maximised window brings its borders back): the frame a
  // placement allowed for is then wrong, and the next notice, the placement's own, may bring
  // no widget event to tell. So the frame is checked again once Qt has handled the notice:
  //   if (FramePlacement::BringsFrameNotice(type, message))
  //     QMetaObject::invokeMethod(this, [this] { CheckFrame(); }, Qt::QueuedConnection);
  static bool BringsFrameNotice(const QByteArray& eventType, const void* message);

 private:
  std::optional<QMargins> placed_;
  bool placing_ = false;
};

}  // namespace tarvola
