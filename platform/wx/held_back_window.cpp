#include "platform/wx/held_back_window.h"

#include <glib-object.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

namespace vq::platform {
namespace {

// Runs before the toolkit's own handler; TRUE ends the notice there.
gboolean drop_while_hidden(GObject* widget, gpointer /*event*/, gpointer /*data*/) {
  gboolean visible = FALSE;
  g_object_get(widget, "visible", &visible, nullptr);
  return visible ? FALSE : TRUE;
}

// The window a dialog stands over: its parent's top-level window, else the program's.
wxWindow* window_of(const wxDialog& dialog) {
  if (wxWindow* parent = dialog.GetParent()) return wxGetTopLevelParent(parent);
  return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

}  // namespace

void ignore_size_notices_until_shown(wxTopLevelWindow& window) {
  if (GObject* widget = G_OBJECT(window.GetHandle())) {
    g_signal_connect(widget, "configure-event", G_CALLBACK(drop_while_hidden), nullptr);
  }
}

bool is_on_screen(const wxWindow& window) {
  // The toolkit shows a held-back window's widget only once it lets it on screen.
  GObject* widget = G_OBJECT(window.GetHandle());
  if (widget == nullptr) return false;
  gboolean visible = FALSE;
  g_object_get(widget, "visible", &visible, nullptr);
  return visible == TRUE;
}

dialogs_wait_for_their_window::dialogs_wait_for_their_window(std::chrono::milliseconds limit) : limit_(limit) {
  Register();
}

dialogs_wait_for_their_window::~dialogs_wait_for_their_window() { Unregister(); }

int dialogs_wait_for_their_window::Enter(wxDialog* dialog) {
  wxWindow* window = dialog ? window_of(*dialog) : nullptr;
  // Only a window the program has shown and the toolkit still holds back is waited for.
  if (window == nullptr || window == dialog || !window->IsShown() || window->IsBeingDeleted() ||
      is_on_screen(*window)) {
    return wxID_NONE;
  }
  const auto deadline = std::chrono::steady_clock::now() + limit_;
  wxGUIEventLoop loop;
  wxTimer check;
  check.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (is_on_screen(*window) || std::chrono::steady_clock::now() >= deadline) loop.Exit();
  });
  check.Start(20);
  loop.Run();
  check.Stop();
  return wxID_NONE;
}

}  // namespace vq::platform
