/*
 * Asks the X server, through properties the window manager keeps on the root window and on its
 * clients, which windows are shown, where and in what order. The queries open a connection of
 * their own for each call, so they see the server's state and not the toolkit's idea of it. The
 * waiting functions select property events before they look or ask, then alternate between
 * draining Xlib's queue and polling the socket. Without a server the queries return empty values
 * and the waits return false.
 */
#include "tests/desktop/x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <memory>

namespace vq::test {
namespace {

struct display_closer {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
using display_ptr = std::unique_ptr<Display, display_closer>;

// A property of 32-bit items of a type (windows, cardinals); empty when it is missing.
std::vector<unsigned long> property_items(Display* d, Window w, const char* name, Atom item_type) {
  // Xlib hands over 32-bit items as an array of unsigned long, even where a long has 64 bits, so
  // the data is read as longs and not as 32-bit integers. At most 4096 items are asked for.
  Atom type = None;
  int format = 0;
  unsigned long count = 0, rest = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> out;
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 4096, False, item_type, &type, &format, &count, &rest,
                         &data) == Success &&
      data && format == 32) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    out.assign(items, items + count);
  }
  if (data) XFree(data);
  return out;
}

std::vector<Window> window_list(Display* d, Window w, const char* name) {
  const std::vector<unsigned long> items = property_items(d, w, name, XA_WINDOW);
  return {items.begin(), items.end()};
}

// Prefers the UTF-8 title and falls back to the older WM_NAME when that one is missing or empty.
// The length is counted in 32-bit units, so 1024 allows 4096 bytes.
std::string title_of(Display* d, Window w) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, rest = 0;
  unsigned char* data = nullptr;
  std::string out;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(d, "UTF8_STRING", False), &type, &format, &count, &rest, &data) == Success &&
      data && format == 8) {
    out.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data) XFree(data);
  if (out.empty()) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
      out = name;
      XFree(name);
    }
  }
  return out;
}

}  // namespace

std::vector<screen_window> managed_windows() {
  display_ptr d(XOpenDisplay(nullptr));
  std::vector<screen_window> out;
  if (!d) return out;
  const Window root = DefaultRootWindow(d.get());
  int stack = 0;
  for (Window w : window_list(d.get(), root, "_NET_CLIENT_LIST_STACKING")) {
    XWindowAttributes a;
    // A window that is not viewable is skipped before it takes a stack number: with A, a hidden B
    // and C listed, A gets 0 and C gets 1.
    if (!XGetWindowAttributes(d.get(), w, &a) || a.map_state != IsViewable) continue;
    screen_window s;
    Window child = 0;
    // The attributes give a position relative to the parent, which is usually the manager's frame,
    // so the client's origin is translated to root coordinates.
    XTranslateCoordinates(d.get(), w, root, 0, 0, &s.x, &s.y, &child);
    s.width = a.width;
    s.height = a.height;
    s.title = title_of(d.get(), w);
    s.stack = stack++;
    // The property lists left, right, top, bottom in that order. Any other number of items leaves
    // the frame widths at 0.
    if (const auto frame = property_items(d.get(), w, "_NET_FRAME_EXTENTS", XA_CARDINAL); frame.size() == 4) {
      s.frame_left = static_cast<int>(frame[0]);
      s.frame_right = static_cast<int>(frame[1]);
      s.frame_top = static_cast<int>(frame[2]);
      s.frame_bottom = static_cast<int>(frame[3]);
    }
    out.push_back(s);
  }
  return out;
}

screen_window find_window(const std::string& title) {
  for (const screen_window& w : managed_windows()) {
    if (w.title == title) return w;
  }
  return {};
}

std::string active_window_title() {
  display_ptr d(XOpenDisplay(nullptr));
  if (!d) return {};
  const std::vector<Window> active = window_list(d.get(), DefaultRootWindow(d.get()), "_NET_ACTIVE_WINDOW");
  // The property can be present and hold None when no window is active; that counts as no title.
  return active.empty() || active[0] == None ? std::string() : title_of(d.get(), active[0]);
}

root_property_watch::root_property_watch() : display_(XOpenDisplay(nullptr)) {
  if (display_) {
    XSelectInput(display_, DefaultRootWindow(display_), PropertyChangeMask);
    // Xlib buffers requests. Without the flush the selection could stay in the client while an
    // event loop watches the descriptor for events the server was never asked for.
    XFlush(display_);
  }
}

root_property_watch::~root_property_watch() {
  if (display_) XCloseDisplay(display_);
}

int root_property_watch::descriptor() const { return display_ ? ConnectionNumber(display_) : -1; }

bool root_property_watch::changed() {
  bool any = false;
  // The whole queue is drained, not just up to the first change: events already read into Xlib's
  // queue no longer make the descriptor readable.
  while (display_ && XPending(display_) > 0) {
    XEvent e;
    XNextEvent(display_, &e);
    any = any || e.type == PropertyNotify;
  }
  return any;
}

bool wait_for_window_manager(pid_t manager) {
  display_ptr d(XOpenDisplay(nullptr));
  if (!d) return false;
  // Readable once the process has ended (a descriptor of the process itself).
  const int ended = static_cast<int>(::syscall(SYS_pidfd_open, manager, 0));
  if (ended < 0) return false;
  const Window root = DefaultRootWindow(d.get());
  // Asked for before the first look, so that an announcement between the two is not missed.
  XSelectInput(d.get(), root, PropertyChangeMask);
  const Atom check = XInternAtom(d.get(), "_NET_SUPPORTING_WM_CHECK", False);
  bool running = !window_list(d.get(), root, "_NET_SUPPORTING_WM_CHECK").empty();
  while (!running) {
    while (!running && XPending(d.get()) > 0) {
      XEvent e;
      XNextEvent(d.get(), &e);
      // A property event also comes when the property is deleted, so the list is read again before
      // the manager counts as running.
      running = e.type == PropertyNotify && e.xproperty.atom == check &&
                !window_list(d.get(), root, "_NET_SUPPORTING_WM_CHECK").empty();
    }
    if (running) break;
    pollfd fds[2] = {{ConnectionNumber(d.get()), POLLIN, 0}, {ended, POLLIN, 0}};
    // There is no time limit here: the wait ends when the server has sent something, the manager's
    // process has ended or the connection is lost.
    if (::poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN) != 0 || (fds[0].revents & (POLLERR | POLLHUP)) != 0) break;
  }
  ::close(ended);
  return running;
}

bool window_manager_caught_up(Display* display) {
  // The client's requests reach the server, which hands those a window manager
  // decides on to it in order; the manager answers a request for a window's frame
  // extents made after them once it has handled them.
  XSync(display, False);
  display_ptr d(XOpenDisplay(nullptr));
  if (!d) return false;
  const Window root = DefaultRootWindow(d.get());
  // The probe is never mapped. It only gives the manager a window to write the extents on, and its
  // events are selected before the request so that the answer cannot slip by.
  const Window probe = XCreateSimpleWindow(d.get(), root, 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(d.get(), probe, PropertyChangeMask);
  const Atom extents = XInternAtom(d.get(), "_NET_FRAME_EXTENTS", False);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = probe;
  request.xclient.message_type = XInternAtom(d.get(), "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  // A request to the manager is sent to the root window with these two masks, which is how the
  // manager, holding the redirect, receives it.
  XSendEvent(d.get(), root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(d.get());
  // A manager that never answers is given up on after a minute, not waited for for ever.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  bool answered = false;
  while (!answered && std::chrono::steady_clock::now() < limit) {
    while (!answered && XPending(d.get()) > 0) {
      XEvent e;
      XNextEvent(d.get(), &e);
      answered = e.type == PropertyNotify && e.xproperty.window == probe && e.xproperty.atom == extents;
    }
    // The poll lasts a second at most, so the time limit is looked at again even when nothing
    // arrives.
    pollfd fds{ConnectionNumber(d.get()), POLLIN, 0};
    if (!answered && ::poll(&fds, 1, 1000) < 0) break;
  }
  XDestroyWindow(d.get(), probe);
  return answered;
}

}  // namespace vq::test
