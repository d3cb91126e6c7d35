/*
 * Shows the styles of one box size in eleven rows of font, bold and italic controls, over styles_,
 * the page's own copy. ShowGroup moves styles_ into the controls, while OnFontChange and
 * OnFaceChange write each choice straight back. Switching the box size therefore loses nothing,
 * and read_into can hand over the copy without visiting the rows. Both directions find their entry
 * through style_of(group(), row), so they must keep using the same mapping.
 */
#include "app/dialogs/style/CDefineStylePage.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/core/dialogs/style/define_style_session.h"
#include "app/core/dialogs/style/style_rows.h"
#include "ui/bars/font_list.h"
#include "ui/controls/CFontComboBox.h"

namespace {
constexpr int k_font_list_width = 190;
constexpr std::int32_t k_hidden_label = 1151;
}  // namespace

CDefineStylePage::CDefineStylePage(wxWindow* parent, const ceqn* doc) : wxPanel(parent), doc_(doc) {
  if (doc_) std::copy(std::begin(doc_->styles), std::end(doc_->styles), styles_.begin());
  // Installed faces, sorted, each once, without the vertical ('@') faces.
  const std::vector<font_family> families = font_list::installed_families();

  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* sizes = new wxBoxSizer(wxHORIZONTAL);
  sizes->Add(new wxStaticText(this, wxID_ANY, "For Input box size :"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  box_sizes_ = new wxChoice(this, k_box_size_list);
  sizes->Add(box_sizes_);
  top->Add(sizes, 0, wxALIGN_RIGHT | wxALL, 4);
  auto* grid = new wxFlexGridSizer(4, 4, 10);
  for (const char* heading : {"Predefined Style", "Font", "Bold", "Italic"}) {
    grid->Add(new wxStaticText(this, wxID_ANY, heading));
  }
  for (std::size_t k = 0; k < k_style_rows.size(); ++k) {
    const style_row& r = k_style_rows[k];
    row_controls& c = rows_[k];
    grid->Add(new wxStaticText(this, wxID_ANY, r.label), 0, wxALIGN_CENTER_VERTICAL);
    // Read-only, so the user can only pick a listed face and the selected position can serve as an
    // index into faces_.
    c.font = new CFontComboBoxEx(this, r.font_list, wxSize(k_font_list_width, -1), wxCB_READONLY);
    for (const font_family& f : families) {
      vq::platform::font_request face;
      face.face = f.name;
      c.font->AddFont(face, f.truetype ? k_truetype_font_type : 0);
    }
    c.bold = new wxCheckBox(this, r.bold, wxString());
    c.italic = new wxCheckBox(this, r.italic, wxString());
    grid->Add(c.font);
    grid->Add(c.bold, 0, wxALIGN_CENTER);
    grid->Add(c.italic, 0, wxALIGN_CENTER);
    // Copied into the handlers, which run long after the loop has ended.
    const auto row = static_cast<std::int32_t>(k);
    c.font->Bind(wxEVT_COMBOBOX, [this, row](wxCommandEvent&) { OnFontChange(row); });
    for (wxCheckBox* box : {c.bold, c.italic}) {
      box->Bind(wxEVT_CHECKBOX, [this, row](wxCommandEvent&) { OnFaceChange(row); });
    }
  }
  top->Add(grid, 0, wxALL, 6);
  // The faces as the lists hold them (a name another one begins with comes once).
  for (const wxString& name : rows_[0].font->GetStrings()) faces_.push_back(name.utf8_string());
  auto* hidden = new wxStaticText(this, k_hidden_label, wxString());
  hidden->Hide();
  auto* sets = new wxBoxSizer(wxHORIZONTAL);
  // A single & would mark a keyboard shortcut; the doubled one shows as a plain ampersand.
  sets->Add(new wxStaticText(this, wxID_ANY, "Operators && Symbols:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  font_sets_ = new wxChoice(this, k_font_set_list);
  sets->Add(font_sets_, 1);
  top->Add(sets, 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(top);
  box_sizes_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowGroup(); });

  if (!doc_) return;
  for (const char* entry : k_box_size_entries) box_sizes_->Append(entry);
  box_sizes_->SetSelection(0);
  for (const char* entry : k_font_set_entries) font_sets_->Append(wxString::FromUTF8(entry));
  font_sets_->SetSelection(matching_font_set(doc_->font_names));
  // Filling the lists and setting their selections sends no choice event, so the rows are filled
  // by a direct call.
  ShowGroup();
}

// With nothing selected GetSelection returns -1; it counts as the first box size, so style_of is
// not given a negative group.
std::int32_t CDefineStylePage::group() const { return std::max(0, box_sizes_->GetSelection()); }

void CDefineStylePage::ShowGroup() {
  if (!doc_) return;
  const std::int32_t g = group();
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const ceqn_style& s = styles_[static_cast<std::size_t>(style_of(g, static_cast<std::int32_t>(k)))];
    // A null name pointer is replaced by an empty literal. The length must then be 0, or the
    // constructor would read past that literal.
    const std::string face(s.name.data() ? s.name.data() : "", s.name.length());
    const std::int32_t entry = shown_font_entry(faces_, face);
    rows_[k].font->SetSelection(entry >= 0 ? entry : wxNOT_FOUND);
    rows_[k].bold->SetValue((s.face & ceqn_style::bold) != 0);
    rows_[k].italic->SetValue((s.face & ceqn_style::italic) != 0);
  }
}

void CDefineStylePage::OnFontChange(std::int32_t row) {
  const int entry = rows_[static_cast<std::size_t>(row)].font->GetSelection();
  if (entry < 0) return;
  // Every row was filled from the same families in the same order, so faces_, taken from row 0,
  // fits the positions of all rows.
  styles_[static_cast<std::size_t>(style_of(group(), row))].name.assign_text(faces_[static_cast<std::size_t>(entry)].c_str());
}

void CDefineStylePage::OnFaceChange(std::int32_t row) {
  const row_controls& c = rows_[static_cast<std::size_t>(row)];
  // The flags are rebuilt as a whole, so both boxes are read even when only one has changed.
  styles_[static_cast<std::size_t>(style_of(group(), row))].face = face_flags_of(c.bold->GetValue(), c.italic->GetValue());
}

void CDefineStylePage::read_into(style_sheet_controls& controls) const {
  controls.styles = styles_;
  // This is -1 when no font set is selected.
  controls.font_set = font_sets_->GetSelection();
}

void CDefineStylePage::refill(const style_refill& source) {
  // The copy is replaced before the document test, so styles_ follows the source even when the
  // lists are empty. With a document, the view then returns to the first box size.
  styles_ = source.styles;
  if (!doc_) return;
  box_sizes_->SetSelection(0);
  ShowGroup();
  // Only positions 0 to count - 1 are selected; others, such as -1, clear the selection.
  const bool listed = source.font_set >= 0 && source.font_set < static_cast<std::int32_t>(font_sets_->GetCount());
  font_sets_->SetSelection(listed ? source.font_set : wxNOT_FOUND);
}
