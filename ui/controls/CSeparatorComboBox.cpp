/*
 * Draws a list of texts with dotted lines under chosen items. Positions are stored as given and
 * resolved against the current item count at each drawing, so a negative one keeps its distance
 * from the end as items are added.
 */
#include "ui/controls/CSeparatorComboBox.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/pen.h>

namespace {

constexpr int k_inset = 1;   // the line's distance from the item's sides
constexpr int k_offset = 1;  // and from its bottom

}  // namespace

std::vector<int> separator_items(const std::vector<int>& positions, int count) {
  std::vector<int> out;
  for (int p : positions) {
    // With 5 items, -1 becomes 3, the second to last. Position 4 is dropped as the last item, and
    // -5 becomes -1 and is dropped too.
    if (p < 0) p += count - 1;
    if (p >= 0 && p < count - 1) out.push_back(p);
  }
  return out;
}

CSeparatorComboBox::CSeparatorComboBox(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxOwnerDrawnComboBox(parent, id, wxString(), wxDefaultPosition, size, 0, nullptr, wxCB_READONLY) {}

void CSeparatorComboBox::AddSeparator(int index) {
  taller_ = true;
  separators_.push_back(index);
}

std::vector<int> CSeparatorComboBox::lined_items() const {
  return separator_items(separators_, static_cast<int>(GetCount()));
}

// The extra height goes to every item, lined or not.
wxCoord CSeparatorComboBox::OnMeasureItem(size_t) const { return GetCharHeight() + 4 + (taller_ ? 3 : 0); }

void CSeparatorComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  if (item < 0) return;
  dc.DrawText(GetString(static_cast<unsigned>(item)), rect.x + 2, rect.y + (rect.height - dc.GetCharHeight()) / 2);
  // Lines belong to the list, not to the closed box's field.
  if ((flags & wxODCB_PAINTING_CONTROL) != 0) return;
  const std::vector<int> lined = lined_items();
  if (std::find(lined.begin(), lined.end(), item) == lined.end()) return;
  dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
  // GetBottom is the last pixel row inside the item, so the line of a 20-pixel item at 0 lies at
  // 18.
  const int y = rect.GetBottom() - k_offset;
  dc.DrawLine(rect.GetLeft() + k_inset, y, rect.GetRight() - k_inset, y);
}
