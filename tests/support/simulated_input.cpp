#include "tests/support/simulated_input.h"

#include <X11/Xlib.h>

#include <wx/app.h>
#include <wx/utils.h>

namespace vq::test {

void handle_simulated_input() {
  // The simulator has waited for the server to take its input; the answer to a
  // round trip on the program's connection comes behind the events that input made.
  XSync(wxGetX11Display(), False);
  wxTheApp->ProcessPendingEvents();
  wxTheApp->Yield(true);
  wxTheApp->ProcessPendingEvents();
}

}  // namespace vq::test
