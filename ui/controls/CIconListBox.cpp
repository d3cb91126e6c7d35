/*
 * Keeps texts and image indexes in a vector, while the base list box knows only how many rows
 * there are and asks for each one when it paints. Whatever changes the vector's length must
 * therefore also update the base's row count. Sorted adding goes through InsertTextItem, and both
 * drawing methods take the text's place from text_area so that highlight and label agree.
 */
#include "ui/controls/CIconListBox.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/settings.h>

namespace {

constexpr int k_icon_column = 16;

}  // namespace

CIconListBox::CIconListBox(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxVListBox(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN) {
  SetItemCount(0);
}

int CIconListBox::AddTextItem(const wxString& text) {
  // The binary search needs entries already in order without regard to case, which holds as long
  // as nothing was put out of place through InsertTextItem. A text equal to existing ones goes
  // after them.
  const auto at = std::upper_bound(entries_.begin(), entries_.end(), text,
                                   [](const wxString& t, const entry& e) { return t.CmpNoCase(e.text) < 0; });
  return InsertTextItem(static_cast<int>(at - entries_.begin()), text);
}

int CIconListBox::InsertTextItem(int index, const wxString& text) {
  // An index out of range is not refused but means the end, so the returned index can differ from
  // the one passed in.
  if (index < 0 || index > static_cast<int>(entries_.size())) index = static_cast<int>(entries_.size());
  const int selected = GetSelection();
  entries_.insert(entries_.begin() + index, entry{text, -1});
  SetItemCount(entries_.size());
  // The base keeps the selection as a row number, so it must move along with its entry. With row 3
  // selected, an insertion at 2 selects row 4, and one at 5 leaves row 3.
  if (selected != wxNOT_FOUND) SetSelection(selected >= index ? selected + 1 : selected);
  RefreshAll();
  return index;
}

void CIconListBox::SetItemImage(int index, int image) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  entries_[static_cast<size_t>(index)].image = image;
  RefreshRow(static_cast<size_t>(index));
}

int CIconListBox::FindString(const wxString& text, bool case_sensitive) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (case_sensitive ? entries_[i].text == text : entries_[i].text.IsSameAs(text, false)) return static_cast<int>(i);
  }
  return wxNOT_FOUND;
}

void CIconListBox::Clear() {
  entries_.clear();
  // Resets the base's row count, so that it does not go on asking for rows of the emptied vector.
  wxVListBox::Clear();
}

wxRect CIconListBox::text_area(const wxRect& item) const {
  wxRect r = item;
  if (images_ != nullptr) {
    r.x += k_icon_column;
    r.width -= k_icon_column;
  }
  return r;
}

void CIconListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const {
  // The icon column keeps the list's own background; only the text part shows the selection.
  const wxRect background = text_area(rect);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW)));
  dc.DrawRectangle(background);
  if (IsCurrent(n) && HasFocus()) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_DOT));
    // The dotted focus frame uses the whole row, icon column included, unlike the highlight.
    dc.DrawRectangle(rect);
  }
}

void CIconListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  if (n >= entries_.size()) return;
  const entry& e = entries_[n];
  const wxSystemColour text = IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHTTEXT
                              : IsEnabled() ? wxSYS_COLOUR_WINDOWTEXT
                                            : wxSYS_COLOUR_GRAYTEXT;
  dc.SetTextForeground(wxSystemSettings::GetColour(text));
  if (images_ != nullptr && e.image != -1) images_->Draw(e.image, dc, rect.x, rect.y, wxIMAGELIST_DRAW_TRANSPARENT);
  wxRect area = text_area(rect);
  area.y += 2;
  // Taking off the 2 pixels the top moved down keeps the bottom edge in place, so a 16-pixel row
  // centres its label in the lower 14.
  area.height -= 2;
  dc.DrawLabel(e.text, area, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}
