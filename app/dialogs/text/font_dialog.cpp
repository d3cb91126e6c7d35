/*
 * Shows the font, style and size of the active document's selection in three lists and applies
 * what the user chose. run_font_dialog reads the editor's current values and uniformity bits into
 * a font_selection, which the constructor turns into selected rows and mixed flags. A click or key
 * in a list clears its mixed flag, and accept() derives the chosen flags from flags and rows
 * before the modal loop ends. The chosen flags travel with the values, so an unchosen value is
 * only a filler.
 */
#include "app/dialogs/text/font_dialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/CVelmorantDocument.h"
#include "app/window_accessors.h"
#include "editor/ceqn_editor.h"

namespace {

// The row number serves directly as the style code, so row 3 must stay bold italic.
constexpr const char* k_styles[] = {"Regular", "Bold", "Italic", "Bold Italic"};
constexpr int k_sizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// A row number, not a size: row 10 of k_sizes is 24. A size inserted before it would change the
// entry a mixed selection shows.
constexpr int k_mixed_size_entry = 10;
// The selection's uniformity bits.
constexpr std::uint32_t k_uniform_name = 8, k_uniform_size = 16, k_uniform_face = 32;

wxBoxSizer* column(wxWindow* parent, const char* label, wxListBox* list) {
  auto* c = new wxBoxSizer(wxVERTICAL);
  c->Add(new wxStaticText(parent, wxID_ANY, label));
  c->Add(list, 1, wxEXPAND | wxTOP, 2);
  return c;
}

}  // namespace

font_dialog::font_dialog(wxWindow* parent, const font_selection& current)
    : wxDialog(parent, wxID_ANY, "Font"),
      face_mixed_(current.face_mixed),
      style_mixed_(current.style_mixed),
      size_mixed_(current.size_mixed) {
  wxArrayString names = wxFontEnumerator::GetFacenames();
  names.Sort();
  faces_ = new wxListBox(this, 1136, wxDefaultPosition, wxSize(220, 200), names, wxLB_SINGLE);
  styles_ = new wxListBox(this, 1137, wxDefaultPosition, wxSize(110, 200));
  for (const char* s : k_styles) styles_->Append(s);
  sizes_ = new wxListBox(this, 1138, wxDefaultPosition, wxSize(60, 200));
  for (int s : k_sizes) sizes_->Append(wxString::Format("%d", s));
  auto* lists = new wxBoxSizer(wxHORIZONTAL);
  lists->Add(column(this, "&Font:", faces_), 0, wxALL, 6);
  lists->Add(column(this, "Font st&yle:", styles_), 0, wxALL, 6);
  lists->Add(column(this, "&Size:", sizes_), 0, wxALL, 6);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(lists);
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
  SetSizerAndFit(top);

  if (!current.face_mixed) {
    // The search ignores case. A face missing from the list leaves no row selected, so OK keeps
    // the face unless the user picks one.
    const int at = faces_->FindString(wxString::FromUTF8(current.face), false);
    if (at != wxNOT_FOUND) faces_->SetSelection(at);
  }
  if (!style_mixed_ && current.style >= 0 && current.style <= 3) styles_->SetSelection(current.style);
  if (size_mixed_) {
    sizes_->SetSelection(k_mixed_size_entry);
  } else {
    // A size outside the table, such as 13, selects no row and counts as not chosen; 12 selects
    // row 4.
    const auto* at = std::find(std::begin(k_sizes), std::end(k_sizes), current.points);
    if (at != std::end(k_sizes)) sizes_->SetSelection(static_cast<int>(at - std::begin(k_sizes)));
  }
  // Only the user's click or key makes a choice: the toolkit selects rows of its own
  // (the list that gets the focus first).
  const auto picked_by_user = [](wxListBox* list, bool& mixed) {
    // The reference is to the dialog's own member, so it stays valid after the constructor. Skip()
    // lets the list still handle the click and move its selection.
    list->Bind(wxEVT_LEFT_DOWN, [&mixed](wxMouseEvent& e) {
      mixed = false;
      e.Skip();
    });
    list->Bind(wxEVT_KEY_DOWN, [&mixed](wxKeyEvent& e) {
      mixed = false;
      e.Skip();
    });
  };
  picked_by_user(faces_, face_mixed_);
  picked_by_user(styles_, style_mixed_);
  picked_by_user(sizes_, size_mixed_);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    accept();
    EndModal(wxID_OK);
  }, wxID_OK);
}

void font_dialog::accept() {
  face_chosen_ = !face_mixed_ && faces_->GetSelection() != wxNOT_FOUND;
  style_chosen_ = !style_mixed_ && styles_->GetSelection() != wxNOT_FOUND;
  // A mixed size shows an entry without choosing it.
  size_chosen_ = !size_mixed_ && sizes_->GetSelection() != wxNOT_FOUND;
  // Works because the list was filled from k_sizes in the same order; without a choice size_ stays
  // 0.
  if (size_chosen_) size_ = k_sizes[sizes_->GetSelection()];
}

std::string font_dialog::face() const {
  const int at = faces_->GetSelection();
  return at == wxNOT_FOUND ? std::string() : faces_->GetString(static_cast<unsigned>(at)).utf8_string();
}

// No selection is -1 and becomes 0, the same as plain; style_chosen() tells the two apart.
std::int32_t font_dialog::style() const { return std::max(0, styles_->GetSelection()); }

void run_font_dialog(wxWindow* parent) {
  CVelmorantDocument* doc = get_active_document();
  if (!doc || !get_active_view()) return;
  const ceqn_editor& ed = doc->editor();
  font_selection current;
  current.face = ed.cur_font_name.c_str();
  current.style = ed.cur_face & 3;
  // Rounds to whole points for the table lookup: 11.5 becomes 12, 10.4 becomes 10.
  current.points = static_cast<std::int32_t>(ed.cur_font_size + 0.5f);
  current.face_mixed = (ed.cur_uniform & k_uniform_name) == 0;
  current.style_mixed = (ed.cur_uniform & k_uniform_face) == 0;
  current.size_mixed = (ed.cur_uniform & k_uniform_size) == 0;
  font_dialog dialog(parent, current);
  if (dialog.ShowModal() != wxID_OK) return;
  if (!dialog.face_chosen() && !dialog.style_chosen() && !dialog.size_chosen()) return;
  doc->port().apply_font(dialog.face(), dialog.face_chosen(), dialog.style(), dialog.style_chosen(),
                         static_cast<float>(dialog.size()), dialog.size_chosen(), true, false);
  doc->refresh();
}
