/*
 * Takes drags over the view and turns a drop into an editor operation. OnDragOver moves the caret
 * under the pointer, and OnData copies the one delivered format into a memory data object.
 * read_view_drop classifies that object, and drop_on_view carries out the result at the caret. The
 * last two steps need no drag in progress, since they work on plain data. A refused drop is
 * reported to the drag source as wxDragNone.
 */
#include "app/view_drop_target.h"

#include "app/CVelmorantDocument.h"
#include "app/CVelmorantView.h"
#include "app/CViewCanvas.h"
#include "app/main_frame_interface.h"
#include "app/window_accessors.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "editor/clipboard_hooks.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/clipboard/memory_clipboard.h"
#include "platform/codepage.h"
#include "platform/notifier.h"

namespace {

wxDataFormat format_of(std::string_view name) { return wxDataFormat(wxString(name.data(), name.size())); }

}  // namespace

std::string cut_dropped_text(std::string_view text) {
  return std::string(vq::platform::utf8_prefix(text, k_dropped_text_limit));
}

// Tries the formats in a fixed order and returns at the first that reads. A refusal from the
// object translator is kept only while nothing else reads, so the user sees an error just when the
// drop brings nothing usable.
view_drop read_view_drop(const vq::platform::data_object& dropped) {
  namespace f = vq::platform::clipboard_format;
  view_drop drop;
  if (dropped.has_format(f::embed_source) || dropped.has_format(f::embedded_object)) {
    if (get_object_translator().translate(dropped, drop.text, drop.refusal) && !drop.text.empty()) {
      drop.what = view_drop::kind::equation;
      return drop;
    }
    // A failed translation may have left partial text behind, which must not pass for the drop's
    // content.
    drop.text.clear();
  }
  if (vq::platform::get_unicode_text(dropped, drop.text)) {
    drop.what = view_drop::kind::text;
    drop.refusal.clear();  // the drop's text serves instead
    return drop;
  }
  if (vq::platform::get_text(dropped, f::native, drop.text) && !drop.text.empty()) {
    drop.what = view_drop::kind::equation;
    drop.refusal.clear();
    return drop;
  }
  drop.text.clear();
  std::vector<std::uint8_t> bytes;
  if (dropped.get_data(f::palette_item, bytes)) {
    if (const auto record = decode_item_record(bytes)) {
      drop.what = view_drop::kind::item;
      drop.item = *record;
      drop.refusal.clear();
    }
  }
  return drop;
}

// Returns false without touching the document when there is no document, no editor or nothing
// usable in the drop. Otherwise it returns true, whether or not the paste succeeded.
bool drop_on_view(CVelmorantView& view, const view_drop& drop) {
  CVelmorantDocument* doc = view.document();
  ceqn_editor* ed = view.editor();
  if (!doc || !ed) return false;
  if (drop.what == view_drop::kind::none) {
    if (!drop.refusal.empty()) vq::platform::get_notifier().show_ok(drop.refusal, vq::platform::message_style::error);
    return false;
  }
  vq::platform::dc* dc = view.GetViewDC();
  if (dc) view.renderer().hide_cursor(dc);
  switch (drop.what) {
    case view_drop::kind::text:
    case view_drop::kind::equation: {
      // The paste operation takes its input from paste_req. It is emptied first so that only one
      // of the two fields is set, and again afterwards so that a later paste does not pick up this
      // drop's content.
      ed->paste_req = {};
      if (drop.what == view_drop::kind::text) {
        ed->paste_req.dropped_text = cut_dropped_text(drop.text);
      } else {
        ed->paste_req.dropped_equation = drop.text;
      }
      const bool pasted = doc->port().run(editor_op::paste_clipboard);
      ed->paste_req = {};
      // A failed paste leaves both flags as they were, so it does not make the document count as
      // changed by itself.
      if (pasted) ed->modified = ed->autosave_pending = 1;
      if (main_frame_interface* f = get_main_frame()) {
        f->RedrawColorLists();
        f->UpdateSizeInfo();
      }
      ed->scroll_to_cursor();
      doc->OnRefresh();
      break;
    }
    case view_drop::kind::item: {
      if (drop.item.kind == 1) {
        doc->port().insert_symbol(drop.item.group, drop.item.item);
      } else if (drop.item.kind == 0) {
        doc->port().insert_template(drop.item.group, drop.item.item);
      }
      ed->modified = ed->autosave_pending = 1;
      view.UpdateLayout();
      view.repaint();
      if (CViewCanvas* canvas = view.canvas()) canvas->SetFocus();
      break;
    }
    case view_drop::kind::none:
      break;
  }
  // Runs last because it carries the editor's modified flag, set above, over to the document.
  doc->sync_modified();
  return true;
}

// SetDataObject hands the composite to the base class, and the composite owns the objects added to
// it. The member pointers are therefore only borrowed and must not be deleted here. The native
// format is added as the preferred one.
view_drop_target::view_drop_target(CViewCanvas* canvas) : canvas_(canvas) {
  namespace f = vq::platform::clipboard_format;
  composite_ = new wxDataObjectComposite;
  native_ = new wxCustomDataObject(format_of(f::native));
  item_ = new wxCustomDataObject(format_of(f::palette_item));
  embed_source_ = new wxCustomDataObject(format_of(f::embed_source));
  embedded_object_ = new wxCustomDataObject(format_of(f::embedded_object));
  text_ = new wxTextDataObject;
  composite_->Add(native_, true);
  composite_->Add(item_);
  composite_->Add(embed_source_);
  composite_->Add(embedded_object_);
  composite_->Add(text_);
  // Lets a file drag match a known format, which OnDragOver then recognises and turns down.
  composite_->Add(new wxFileDataObject);
  SetDataObject(composite_);
}

wxDragResult view_drop_target::OnDragOver(wxCoord x, wxCoord y, wxDragResult) {
  if (!canvas_ || canvas_->own_drag()) return wxDragNone;
  const wxDataFormat format = GetMatchingPair();
  if (format == wxDF_INVALID || format == wxDF_FILENAME) return wxDragNone;
  // The pointer position counts from the window's corner, so the margin is taken off to get a
  // position within the equation.
  canvas_->PlaceCaretAt(x - CVelmorantView::k_margin, y - CVelmorantView::k_margin);
  return wxDragCopy;
}

wxDragResult view_drop_target::OnData(wxCoord, wxCoord, wxDragResult def) {
  // GetData has to succeed before the composite is read, as it is what fills it. The tests before
  // it skip the transfer for the view's own drag.
  if (!canvas_ || canvas_->own_drag() || !GetData()) return wxDragNone;
  CVelmorantView* view = canvas_->view();
  if (!view) return wxDragNone;
  namespace f = vq::platform::clipboard_format;
  // The toolkit delivers the one format of the drag it matched.
  const wxDataFormat format = composite_->GetReceivedFormat();
  // Holds just the received format, so read_view_drop has no second format to fall back on here.
  vq::platform::memory_data_object dropped;
  const auto take = [&](std::string_view name, const wxCustomDataObject* data) {
    dropped.put(name, std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data->GetData()),
                                                    data->GetSize()));
  };
  if (format == native_->GetFormat()) {
    take(f::native, native_);
  } else if (format == item_->GetFormat()) {
    take(f::palette_item, item_);
  } else if (format == embed_source_->GetFormat()) {
    take(f::embed_source, embed_source_);
  } else if (format == embedded_object_->GetFormat()) {
    // Text can arrive in Unicode or in the system's code page, so the general types are compared
    // as well as the object's own format.
    take(f::embedded_object, embedded_object_);
  } else if (format == text_->GetFormat() || format.GetType() == wxDF_UNICODETEXT || format.GetType() == wxDF_TEXT) {
    dropped.put_text(f::unicode_text, text_->GetText().utf8_string());
  } else {
    return wxDragNone;
  }
  return drop_on_view(*view, read_view_drop(dropped)) ? def : wxDragNone;
}
