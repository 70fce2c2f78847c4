/*
 * Turns the X server's event stream into one answer: when a given program's window became
 * viewable. The constructor connects and subscribes to the root window; WaitForWindow then drains
 * queued events, subscribes to new and reparented windows through Follow, and tests mapped or
 * retitled ones with FindTarget, IsTarget and IsViewable, sleeping in poll between rounds. The
 * tests are blocking queries on the same connection, where a window that has vanished gives a null
 * reply, not an exception.
 */
#include "bench/startup/map_watch.h"

#include <fcntl.h>
#include <poll.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace tarvola {

namespace {

// xcb hands out replies, errors and events as malloc'ed blocks that the caller must release with
// free.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* p) {
  return Reply<T>(p, &std::free);
}

timespec Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t;
}

int MillisecondsLeft(const timespec& deadline) {
  const timespec now = Now();
  const long long ms =
      (deadline.tv_sec - now.tv_sec) * 1000LL + (deadline.tv_nsec - now.tv_nsec) / 1000000LL;
  return ms < 0 ? 0 : static_cast<int>(ms);
}

}  // namespace

MapWatch::MapWatch(const char* display) {
  int screen_number = 0;
  conn_ = xcb_connect(display, &screen_number);
  if (xcb_connection_has_error(conn_)) {
    // xcb_connect returns an object even on failure, and the destructor does not run when a
    // constructor throws.
    xcb_disconnect(conn_);
    throw std::runtime_error("cannot connect to the X display");
  }
  // The programs started later must not inherit the connection.
  fcntl(xcb_get_file_descriptor(conn_), F_SETFD, FD_CLOEXEC);
  // The display name selects the screen: ":0.1" gives screen_number 1, so the iterator takes one
  // step from the first root.
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&it);
  root_ = it.data->root;
  net_wm_name_ = Atom("_NET_WM_NAME");
  net_wm_pid_ = Atom("_NET_WM_PID");
  net_supporting_wm_check_ = Atom("_NET_SUPPORTING_WM_CHECK");
  // Top-level windows are created, mapped and reparented under the root: its substructure
  // tells of every one of them, frames included.
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // The checked request waits for the server's verdict, so the subscription is in force once the
  // constructor returns.
  Reply<xcb_generic_error_t> error = Own(xcb_request_check(
      conn_, xcb_change_window_attributes_checked(conn_, root_, XCB_CW_EVENT_MASK, &mask)));
  if (error) throw std::runtime_error("cannot watch the root window");
}

MapWatch::~MapWatch() { xcb_disconnect(conn_); }

xcb_atom_t MapWatch::Atom(const char* name) {
  // The 0 (only_if_exists) makes the server create a missing atom, so the value still matches when
  // a program first uses that name later.
  Reply<xcb_intern_atom_reply_t> reply = Own(xcb_intern_atom_reply(
      conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string MapWatch::Property(xcb_window_t w, xcb_atom_t property) {
  Reply<xcb_get_property_reply_t> reply = Own(xcb_get_property_reply(
      conn_, xcb_get_property(conn_, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
  // Title text has format 8. The length asked for, 1024, counts 4-byte units, so at most 4096
  // bytes come back.
  if (!reply || reply->format != 8) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

bool MapWatch::IsTarget(xcb_window_t w, const std::string& title, pid_t pid) {
  if (Property(w, net_wm_name_) != title && Property(w, XCB_ATOM_WM_NAME) != title) return false;
  Reply<xcb_get_property_reply_t> reply = Own(xcb_get_property_reply(
      conn_, xcb_get_property(conn_, 0, w, net_wm_pid_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  // One 32-bit CARDINAL is 4 bytes. Without such a value the title alone decides.
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4) {
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) ==
           static_cast<uint32_t>(pid);
  }
  return true;
}

bool MapWatch::IsViewable(xcb_window_t w) {
  Reply<xcb_get_window_attributes_reply_t> reply =
      Own(xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, w), nullptr));
  // Viewable means that the window and all its ancestors are mapped.
  return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Depth-first search: the window itself is tested before its children, and depth 0 stops the
// descent.
std::optional<xcb_window_t> MapWatch::FindTarget(xcb_window_t w, const std::string& title,
                                                 pid_t pid, int depth) {
  if (IsTarget(w, title, pid)) return w;
  if (depth == 0) return std::nullopt;
  Reply<xcb_query_tree_reply_t> tree =
      Own(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, w), nullptr));
  if (!tree) return std::nullopt;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int count = xcb_query_tree_children_length(tree.get());
  for (int i = 0; i < count; ++i) {
    if (auto found = FindTarget(children[i], title, pid, depth - 1)) return found;
  }
  return std::nullopt;
}

void MapWatch::Follow(xcb_window_t w) {
  // Its own map events reach us wherever a window manager puts it, and so do its title changes.
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  // This replaces only our own earlier mask on the window, so following it again is harmless. The
  // request is unchecked: its error, if any, arrives as an event.
  xcb_change_window_attributes(conn_, w, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(conn_);
}

bool MapWatch::HasWindowManager() {
  Reply<xcb_get_property_reply_t> reply = Own(xcb_get_property_reply(
      conn_, xcb_get_property(conn_, 0, root_, net_supporting_wm_check_, XCB_ATOM_WINDOW, 0, 1),
      nullptr));
  return reply && xcb_get_property_value_length(reply.get()) == 4;
}

std::optional<WindowSeen> MapWatch::WaitForWindow(const std::string& title, pid_t pid, int pidfd,
                                                  int timeout_ms) {
  timespec deadline = Now();
  deadline.tv_sec += timeout_ms / 1000;
  deadline.tv_nsec += (timeout_ms % 1000) * 1000000L;
  // Carry into the seconds: .7 s plus a 500 ms timeout gives 1200000000 ns, which becomes one
  // second more and 200000000 ns.
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= 1000000000L;
  }
  const int xfd = xcb_get_file_descriptor(conn_);
  for (;;) {
    // Drain what has arrived (replies to our own queries also bring events in) before sleeping.
    while (xcb_generic_event_t* raw = xcb_poll_for_event(conn_)) {
      // Taken before the queries below, so their round trips do not add to the reported time.
      const timespec when = Now();
      Reply<xcb_generic_event_t> ev = Own(raw);
      // The top bit only marks events sent by another client; masking it leaves the event type.
      switch (ev->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
          auto* e = reinterpret_cast<xcb_create_notify_event_t*>(ev.get());
          if (e->parent == root_) Follow(e->window);
          break;
        }
        case XCB_REPARENT_NOTIFY: {
          auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(ev.get());
          Follow(e->window);
          break;
        }
        case XCB_MAP_NOTIFY: {
          // A client mapped inside a frame that is still unmapped is not yet on screen: the
          // frame's own map event, seen through the root, finishes the job then.
          auto* e = reinterpret_cast<xcb_map_notify_event_t*>(ev.get());
          // The mapped window may be a frame, so the client is sought up to three levels below it.
          if (auto found = FindTarget(e->window, title, pid, 3); found && IsViewable(*found)) {
            return WindowSeen{when, *found};
          }
          break;
        }
        case XCB_PROPERTY_NOTIFY: {
          // A title set only after the window was shown.
          auto* e = reinterpret_cast<xcb_property_notify_event_t*>(ev.get());
          if ((e->atom == net_wm_name_ || e->atom == XCB_ATOM_WM_NAME) &&
              IsTarget(e->window, title, pid) && IsViewable(e->window)) {
            return WindowSeen{when, e->window};
          }
          break;
        }
        default:
          break;  // errors about windows already gone, and everything else
      }
    }
    // xcb_poll_for_event returns null both for an empty queue and for a broken connection; this
    // tells them apart.
    if (xcb_connection_has_error(conn_)) throw std::runtime_error("lost the X display");
    pollfd fds[2] = {{xfd, POLLIN, 0}, {pidfd, POLLIN, 0}};
    const int wait = MillisecondsLeft(deadline);
    if (wait == 0) return std::nullopt;
    // Without a pidfd only the X socket is passed. After EINTR revents stay 0, and the loop
    // recomputes the wait from the fixed deadline.
    const int ready = poll(fds, pidfd >= 0 ? 2 : 1, wait);
    if (ready < 0 && errno != EINTR) throw std::runtime_error("poll failed");
    if (pidfd >= 0 && (fds[1].revents & POLLIN)) return std::nullopt;
  }
}

}  // namespace tarvola
