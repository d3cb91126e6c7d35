/*
 * Carries a chosen palette item to its destination: the active document, the main frame's
 * user-item row, or the clipboard followed by a drag. Inserting goes through the document's port,
 * then brings the modified state, layout, view and format bars up to date in that order, whether
 * or not the port accepted the item.
 */
#include "ui/palettes/palette_actions.h"

#include <wx/dataobj.h>
#include <wx/dnd.h>

#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/main_frame_interface.h"
#include "app/window_accessors.h"
#include "editor/ceqn_editor.h"
#include "platform/clipboard/clipboard_formats.h"

bool insert_palette_item(const palette_item& item) {
  CVelmorantDocument* doc = get_active_document();
  CVelmorantView* view = get_active_view();
  if (!doc || !view || (item.kind != 0 && item.kind != 1)) return false;
  editor_port& port = doc->port();
  const bool inserted = item.kind == 0 ? port.insert_template(item.group, item.item)
                                       : port.insert_symbol(item.group, item.item);
  doc->sync_modified();
  vq::platform::dc* dc = view->GetViewDC();
  // The caret is hidden before the layout changes and shown after it; without a dc the layout and
  // repaint still run.
  if (dc) view->renderer().hide_cursor(dc);
  view->UpdateLayout();
  if (dc) view->renderer().show_cursor(dc);
  view->repaint();
  if (main_frame_interface* f = get_main_frame()) f->UpdateFormatBars(view->editor());
  hide_palette_popups(255);
  return inserted;
}

void add_user_item(const palette_item& item) {
  if (main_frame_interface* f = get_main_frame()) f->AddUserItem(item.kind, item.group, item.item);
  hide_palette_popups(255);
}

bool start_item_drag(wxWindow* source, const palette_item& item) {
  if (!put_item_record_on_clipboard(item)) return false;
  const auto record = encode_item_record(item);
  wxCustomDataObject data(wxDataFormat(wxString(vq::platform::clipboard_format::palette_item.data(),
                                                vq::platform::clipboard_format::palette_item.size())));
  data.SetData(record.size(), record.data());
  wxDropSource drag(data, source);
  // DoDragDrop returns only when the drag has ended, so the local data object outlives it. Its
  // result is not used: a cancelled drag also answers true.
  drag.DoDragDrop(wxDrag_AllowMove);
  return true;
}
