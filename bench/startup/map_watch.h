#pragma once
// Waits for a program's window to appear on an X display, from the server's own events and
// without polling: the moment a window with a given title becomes viewable, with or without a
// window manager that reparents it into a frame.
//
//   tarvola::MapWatch watch(nullptr);             // $DISPLAY
//   pid_t pid = ...fork and exec the program...;
//   auto seen = watch.WaitForWindow("Перевод величин", pid, pidfd, 30000);
//   // seen->when: CLOCK_MONOTONIC at the MapNotify that made it viewable
//
// The watch must exist before the program starts, so that the creation of its windows is seen.
// A window counts when its _NET_WM_NAME (UTF-8) or WM_NAME equals the title byte for byte, and,
// where it names its process in _NET_WM_PID, that process is the one started.

#include <sys/types.h>
#include <time.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tarvola {

struct WindowSeen {
  timespec when;        // CLOCK_MONOTONIC when the event arrived
  xcb_window_t window;  // the program's own (client) window
};

class MapWatch {
 public:
  // Connects to `display` (nullptr: $DISPLAY); throws std::runtime_error when it cannot.
  explicit MapWatch(const char* display);
  ~MapWatch();
  MapWatch(const MapWatch&) = delete;
  MapWatch& operator=(const MapWatch&) = delete;

  // Blocks until the window is viewable, `pidfd` becomes readable (the program ended: nullopt)
  // or `timeout_ms` passes (nullopt). `pidfd` may be -1.
  std::optional<WindowSeen> WaitForWindow(const std::string& title, pid_t pid, int pidfd,
                                          int timeout_ms);

  // Whether a window manager announces itself on the root window.
  bool HasWindowManager();

 private:
  xcb_atom_t Atom(const char* name);
  std::string Property(xcb_window_t w, xcb_atom_t property);
  bool IsTarget(xcb_window_t w, const std::string& title, pid_t pid);
  bool IsViewable(xcb_window_t w);
  // The window itself or, for a frame, the first client inside it (a few levels down).
  std::optional<xcb_window_t> FindTarget(xcb_window_t w, const std::string& title, pid_t pid,
                                         int depth);
  void Follow(xcb_window_t w);

  xcb_connection_t* conn_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t net_wm_name_ = 0;
  xcb_atom_t net_wm_pid_ = 0;
  xcb_atom_t net_supporting_wm_check_ = 0;
};

}  // namespace tarvola
