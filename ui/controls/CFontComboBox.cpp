/*
 * Fills, searches and draws a drop-down list of font faces, with each item's font record held as
 * its client data. AddFont stores the record, GetFontRecord finds it again by index, selection or
 * typed text, and DrawFontItem reads it to decide whether the face gets a mark.
 */
#include "ui/controls/CFontComboBox.h"

#include <memory>

#include <wx/settings.h>

#include "ui/controls/font_marks.h"

namespace {

struct font_item_data : wxClientData {
  explicit font_item_data(font_record r) : record(std::move(r)) {}
  font_record record;
};

}  // namespace

int find_entry_beginning_with(const wxArrayString& entries, const wxString& text) {
  // Every string starts with the empty string, so without this test an empty text would match
  // entry 0.
  if (text.empty()) return -1;
  const wxString lower = text.Lower();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].Lower().StartsWith(lower)) return static_cast<int>(i);
  }
  return -1;
}

CFontComboBox::CFontComboBox(wxWindow* parent, wxWindowID id, const wxSize& size, long style)
    : wxOwnerDrawnComboBox(parent, id, wxString(), wxDefaultPosition, size, 0, nullptr, style) {}

int CFontComboBox::AddFont(const vq::platform::font_request& font, std::uint32_t font_type) {
  const wxString name = wxString::FromUTF8(font.face);
  if (name.empty()) return -1;
  const wxString lower = name.Lower();
  for (unsigned i = 0; i < GetCount(); ++i) {
    // The test is for a beginning, not for equality, so the order of adding matters: once "Arial
    // Black" is listed, "Arial" is refused, but "Arial Black" can still follow "Arial".
    if (GetString(i).Lower().StartsWith(lower)) return -1;
  }
  auto data = std::make_unique<font_item_data>(font_record{font_type, font});
  const int index = Append(name, data.get());
  // The record is still held by `data` here, so a failed Append frees it on return.
  if (index < 0) return -1;
  data.release();  // the item owns it now
  return index;
}

const font_record* CFontComboBox::GetFontRecord(int index) const {
  if (GetCount() == 0) return nullptr;
  if (index < 0) {
    index = GetSelection();
    // The search gives -1 when no entry matches, and the maximum turns that into item 0.
    if (index < 0) index = std::max(0, find_entry_beginning_with(GetStrings(), GetValue()));
  }
  if (index >= static_cast<int>(GetCount())) return nullptr;
  const auto* data = static_cast<const font_item_data*>(GetClientObject(static_cast<unsigned>(index)));
  return data ? &data->record : nullptr;
}

void CFontComboBox::DrawFontItem(wxDC& dc, const wxRect& rect, int item, bool selected) const {
  if (item < 0 || item >= static_cast<int>(GetCount())) return;
  dc.SetTextForeground(wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
  // The mark a quarter of a character in, the name two quarters and the mark's width.
  const int quarter = GetCharWidth() / 4;
  const font_record* r = GetFontRecord(item);
  if (r != nullptr && (r->font_type & k_truetype_font_type) != 0) {
    draw_truetype_mark(dc, rect.x + quarter, rect.y + (rect.height - k_truetype_mark_height) / 2);
  }
  const wxString text = GetString(static_cast<unsigned>(item));
  // The mark's width is left free even when no mark is drawn, so that all names line up. With a
  // character width of 8 the quarter is 2, and the name starts 2 * 2 + 20 = 24 pixels in.
  dc.DrawText(text, rect.x + 2 * quarter + k_truetype_mark_width, rect.y + (rect.height - dc.GetCharHeight()) / 2);
}

void CFontComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  DrawFontItem(dc, rect, item, (flags & wxODCB_PAINTING_SELECTED) != 0);
}
