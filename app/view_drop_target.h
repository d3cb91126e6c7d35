#pragma once
// The view's drop target: embedded equation objects and text from other
// programs, equations dragged out of a view or the clip palette
// ("CF_VELMORANT"), and palette items ("CF_VELMORANT_ITEM"). While something
// droppable is over the view the caret follows the pointer, so the drop lands
// where the caret shows. Files and the view's own drag are refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <wx/dnd.h>

#include "ui/palettes/palette_item_record.h"

class CViewCanvas;
class CVelmorantView;
namespace vq::platform {
class data_object;
}

// What a drop brings (what the target read from the drag's data).
struct view_drop {
  enum class kind { none, text, equation, item } what = kind::none;
  std::string text;       // text (cut to 20,480 bytes) or native text
  palette_item item;      // a palette item record
  std::string refusal;    // why an equation object in the drop could not be read
};

// Dropped text is read up to this many bytes.
inline constexpr std::size_t k_dropped_text_limit = 20480;

// The first k_dropped_text_limit bytes of a dropped text; a UTF-8 character
// that the limit would split is left out whole.
std::string cut_dropped_text(std::string_view text);

// What a drop brings, from the formats it delivered: an embedded equation
// object through the object translator, else text, else the native format,
// else a palette item; nothing when none of them reads.
view_drop read_view_drop(const vq::platform::data_object& dropped);

// Runs a drop on a view at its caret: text and equations through the editor's
// paste, items through the template and symbol insertion. True when the drop
// was taken (also when the insertion itself failed); the document is marked
// modified then.
bool drop_on_view(CVelmorantView& view, const view_drop& drop);

class view_drop_target : public wxDropTarget {
 public:
  explicit view_drop_target(CViewCanvas* canvas);
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

 private:
  CViewCanvas* canvas_;
  wxDataObjectComposite* composite_;
  wxTextDataObject* text_;
  wxCustomDataObject* native_;
  wxCustomDataObject* item_;
  wxCustomDataObject* embed_source_;
  wxCustomDataObject* embedded_object_;
};
