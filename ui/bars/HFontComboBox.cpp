#include "ui/bars/HFontComboBox.h"

#include <wx/dc.h>
#include <wx/settings.h>

int completion_of(const wxArrayString& entries, const wxString& typed) {
  if (typed.empty()) return -1;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].Lower().StartsWith(typed.Lower())) return static_cast<int>(i);
  }
  return -1;
}

HFontComboBox::HFontComboBox(wxWindow* parent, wxWindowID id, font_list fonts)
    : wxOwnerDrawnComboBox(parent, id, wxString(), wxDefaultPosition, wxSize(150, -1), 0, nullptr),
      fonts_(std::move(fonts)) {
  SetPopupMaxHeight(350);
  refill("VQTimes");
  Bind(wxEVT_TEXT, &HFontComboBox::OnText, this);
  Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& e) {
    on_close_up();
    e.Skip();
  });
}

void HFontComboBox::refill(const std::string& select) {
  Clear();
  Append("  ");
  for (const std::string& name : fonts_.entries()) Append(wxString::FromUTF8(name));
  SelectFontName(select);
}

void HFontComboBox::SelectFontName(const std::string& face) {
  const wxString name = face.empty() ? wxString("  ") : wxString::FromUTF8(face);
  for (unsigned i = 0; i < GetCount(); ++i) {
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
  const int i = GetSelection();
  if (i == wxNOT_FOUND) {
    if (FindString(GetValue(), true) == wxNOT_FOUND) SetValue(wxString());
    return;
  }
  const std::string name = chosen();
  if (!fonts_.find(name)) return;
  fonts_.choose(name);
  refill(name);
}

void HFontComboBox::OnText(wxCommandEvent& e) {
  e.Skip();
  if (completing_) return;
  const wxString typed = GetValue();
  wxArrayString entries;
  for (unsigned i = 0; i < GetCount(); ++i) entries.Add(GetString(i));
  const int hit = completion_of(entries, typed);
  if (hit < 0) return;
  completing_ = true;
  SetValue(entries[static_cast<size_t>(hit)]);
  wxOwnerDrawnComboBox::SetSelection(static_cast<long>(typed.size()), -1);  // the completed tail stays selected
  completing_ = false;
}

void HFontComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  if (item == wxNOT_FOUND) return;
  const wxString text = GetString(static_cast<unsigned>(item));
  const bool selected = (flags & wxODCB_PAINTING_SELECTED) != 0;
  dc.SetTextForeground(wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
  if (const font_family* f = fonts_.find(text.utf8_string())) {
    // The kind mark: "T" for TrueType, "a" for any other outline font.
    wxFont small = dc.GetFont();
    small.SetPointSize(std::max(6, small.GetPointSize() - 2));
    const wxFont normal = dc.GetFont();
    dc.SetFont(small.Bold());
    dc.DrawText(f->truetype ? "T" : "a", rect.x + 2, rect.y + 1);
    dc.SetFont(normal);
  }
  dc.DrawText(text, rect.x + 17, rect.y);
  // A double line under the last of the recent fonts.
  const int recent = static_cast<int>(fonts_.recent().size());
  if (recent > 0 && item == recent) {
    const int y = rect.GetBottom() - 2;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)));
    dc.DrawLine(rect.x, y - 2, rect.GetRight(), y - 2);
    dc.DrawLine(rect.x, y, rect.GetRight(), y);
  }
}
