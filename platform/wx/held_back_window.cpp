#include "platform/wx/held_back_window.h"

#include <glib-object.h>

#include <wx/toplevel.h>

namespace vq::platform {
namespace {

// Runs before the toolkit's own handler; TRUE ends the notice there.
gboolean drop_while_hidden(GObject* widget, gpointer /*event*/, gpointer /*data*/) {
  gboolean visible = FALSE;
  g_object_get(widget, "visible", &visible, nullptr);
  return visible ? FALSE : TRUE;
}

}  // namespace

void ignore_size_notices_until_shown(wxTopLevelWindow& window) {
  if (GObject* widget = G_OBJECT(window.GetHandle())) {
    g_signal_connect(widget, "configure-event", G_CALLBACK(drop_while_hidden), nullptr);
  }
}

}  // namespace vq::platform
