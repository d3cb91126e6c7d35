#include "app/equation_drag.h"

#include <wx/dataobj.h>
#include <wx/dnd.h>

#include "editor/ceqn_editor.h"
#include "editor/clipboard_hooks.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/notifier.h"

bool& equation_drag_active() {
  static bool active = false;
  return active;
}

bool start_equation_drag(wxWindow* source, const std::string& native_text) {
  if (native_text.empty()) return false;
  ceqn_editor scratch;
  if (!write_equation_to_clipboard(native_text, scratch, clip_native)) {
    vq::platform::get_notifier().show_ok("Could not register Velmorant equation to the Clipboard.",
                                         vq::platform::message_style::error);
    return false;
  }
  namespace f = vq::platform::clipboard_format;
  wxCustomDataObject data(wxDataFormat(wxString(f::native.data(), f::native.size())));
  data.SetData(native_text.size(), native_text.data());
  wxDropSource drag(data, source);
  drag.DoDragDrop(wxDrag_AllowMove);
  return true;
}
