#include "platform/wx/event_loop_nesting.h"

#include <glib.h>

namespace vq::platform {

// GTK runs every loop, the program's and each modal one, as a GLib main loop: a
// callback of the program's own loop sees depth 1.
bool in_nested_event_loop() { return g_main_depth() > 1; }

int event_loop_depth() { return g_main_depth(); }

}  // namespace vq::platform
