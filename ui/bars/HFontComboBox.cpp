/*
 * Fills a combo box from fonts_ and keeps its list in the order of recent choices. When the list
 * closes on a known family, fonts_ records the choice and the list is rebuilt with that name
 * selected. The drawing code relies on the entry order refill creates.
 */
#include "ui/bars/HFontComboBox.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "ui/controls/CTipWnd.h"
#include "ui/controls/font_marks.h"

HFontComboBox::HFontComboBox(wxWindow* parent, wxWindowID id, font_list fonts)
    : HFlatComboBox(parent, id, wxSize(150, -1), 0), fonts_(std::move(fonts)) {
  tip_ = new CTipWnd(this);
  SetPopupMaxHeight(350);
  refill("VQTimes");
  Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& e) {
    on_close_up();
    e.Skip();
  });
}

void HFontComboBox::refill(const std::string& select) {
  Clear();
  // The blank entry takes index 0, so the families start at 1; OnDrawItem counts on this.
  Append("  ");
  for (const std::string& name : fonts_.entries()) Append(wxString::FromUTF8(name));
  SelectFontName(select);
}

void HFontComboBox::SelectFontName(const std::string& face) {
  const wxString name = face.empty() ? wxString("  ") : wxString::FromUTF8(face);
  for (unsigned i = 0; i < GetCount(); ++i) {
    // The first entry with this beginning wins, even if a longer name stands before the exact one.
    // Without a match the selection stays as it is.
    if (GetString(i).StartsWith(name)) {
      SetSelection(static_cast<int>(i));
      return;
    }
  }
}

std::string HFontComboBox::chosen() const {
  const int i = GetSelection();
  return i == wxNOT_FOUND ? std::string() : GetString(static_cast<unsigned>(i)).utf8_string();
}

void HFontComboBox::on_close_up() {
  tip_->Hide();
  const int i = GetSelection();
  if (i == wxNOT_FOUND) {
    // Typed text that equals an entry, case included, is kept even though nothing is selected in
    // the list.
    if (FindString(GetValue(), true) == wxNOT_FOUND) SetValue(wxString());
    return;
  }
  // The name is copied out first, because refill clears the list it comes from.
  const std::string name = chosen();
  // The blank entry is no family, so choosing it leaves the recent fonts alone.
  if (!fonts_.find(name)) return;
  fonts_.choose(name);
  refill(name);
}

void HFontComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  if (item == wxNOT_FOUND) return;
  const wxString text = GetString(static_cast<unsigned>(item));
  const bool selected = (flags & wxODCB_PAINTING_SELECTED) != 0;
  dc.SetTextForeground(wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
  if (const font_family* f = fonts_.find(text.utf8_string())) {
    if (f->truetype) {
      draw_truetype_mark(dc, rect.x, rect.y, 15);
    } else {
      draw_outline_font_mark(dc, rect.x, rect.y);
    }
  }
  // The text starts 17 pixels in with or without a mark, so the names line up.
  dc.DrawText(text, rect.x + 17, rect.y);
  // A double line under the last of the recent fonts.
  const int recent = static_cast<int>(fonts_.recent().size());
  // Since the blank entry is item 0, the recent fonts are items 1 to n: with six of them the line
  // goes under item 6.
  if (recent > 0 && item == recent) {
    const int y = rect.GetBottom() - 2;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)));
    dc.DrawLine(rect.x, y - 2, rect.GetRight(), y - 2);
    dc.DrawLine(rect.x, y, rect.GetRight(), y);
  }
}
