/*
 * Drags an equation by way of the clipboard: a scratch editor writes the native text there, the
 * formats are read back into a wx data object, and a drop source drags that. Nothing here restores
 * the earlier clipboard content, even when the drag is cancelled.
 */
#include "app/equation_drag.h"

#include <memory>

#include <wx/dataobj.h>
#include <wx/dnd.h>

#include "editor/ceqn_editor.h"
#include "editor/clipboard_hooks.h"
#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/notifier.h"
#include "platform/wx/wx_clipboard.h"

// One flag for the whole process, returned by reference; start_equation_drag does not set it, so
// callers must.
bool& equation_drag_active() {
  static bool active = false;
  return active;
}

std::unique_ptr<wxDataObjectComposite> equation_drag_data(const std::string& native_text) {
  if (native_text.empty()) return nullptr;
  ceqn_editor scratch;
  if (!write_equation_to_clipboard(native_text, scratch, k_equation_drag_flags)) return nullptr;
  // The drag offers what the clipboard now holds; a drop on one of our views takes the native form.
  return std::unique_ptr<wxDataObjectComposite>(vq::platform::make_wx_data_object(
      vq::platform::read_formats(vq::platform::get_clipboard()), vq::platform::clipboard_format::native));
}

bool start_equation_drag(wxWindow* source, const std::string& native_text) {
  // Tested here too, so that an empty text ends quietly instead of showing the error below.
  if (native_text.empty()) return false;
  const std::unique_ptr<wxDataObjectComposite> data = equation_drag_data(native_text);
  if (!data) {
    vq::platform::get_notifier().show_ok("Could not register Velmorant equation to the Clipboard.",
                                         vq::platform::message_style::error);
    return false;
  }
  // The drop source does not own the data, so `data` must live until DoDragDrop returns.
  wxDropSource drag(*data, source);
  drag.DoDragDrop(wxDrag_AllowMove);
  return true;
}
