/*
 * Edits the space above and below the current line and the minimum gap between lines, each as a
 * number with a unit. The constructor saves the opening values and fills the fields; Preview and
 * OK both write the fields to the editor through preview(), and Cancel writes the saved values
 * back. The gap lives in the editor's spacings, while the other two belong to the current box and
 * go through apply_line_spacing. Without box info the editing buttons are disabled and nothing is
 * written.
 */
#include "app/dialogs/fence/line_spacing_dialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/dialog_messages.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_box.h"
#include "core/services/message_texts.h"
#include "core/services/number_text.h"
#include "editor/ceqn_editor.h"

namespace {

// A unit code is the index here plus 1, so "%" is 1 and "pica" is 6.
constexpr const char* k_units[] = {"%", "pt", "q", "mm", "inch", "pica"};
// Leading and trailing lists start at "pt" (unit code = index + 2), the gap's at "%".
constexpr int k_first_unit[3] = {1, 1, 0};
constexpr int k_edit_ids[3] = {1020, 1027, 1028};
constexpr int k_unit_ids[3] = {1032, 1033, 1034};
constexpr const char* k_labels[3] = {"Space above this line:", "Space below this line:", "Minimum gap between lines:"};

bool is_script_level(std::int32_t level) { return level == 1 || level == 2 || level == 4 || level == 9 || level == 10; }

}  // namespace

line_spacing_dialog::line_spacing_dialog(wxWindow* parent, ceqn_editor& editor, std::function<void()> refresh)
    : wxDialog(parent, wxID_ANY, "Adjust Line Spacing for the current Line"),
      editor_(editor),
      refresh_(std::move(refresh)) {
  auto* grid = new wxFlexGridSizer(3, 6, 8);
  for (int i = 0; i < 3; ++i) {
    edits_[i] = new wxTextCtrl(this, k_edit_ids[i]);
    units_[i] = new wxChoice(this, k_unit_ids[i]);
    // The first two lists get five units and the gap's list gets all six, so one list position
    // means different units in different lists.
    for (int u = k_first_unit[i]; u < 6; ++u) units_[i]->Append(k_units[u]);
    grid->Add(new wxStaticText(this, wxID_ANY, k_labels[i]), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edits_[i]);
    grid->Add(units_[i]);
  }
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, 2250, "&Preview"), 0, wxALL, 3);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 0, wxALL, 10);
  top->Add(buttons, 0, wxALL, 6);
  SetSizerAndFit(top);

  const auto* info = editor.cur_box ? node_info_as<cinfo_box>(editor.cur_box) : nullptr;
  if (info) {
    // Chosen before the gap is read, because preview and Cancel later write back to this same
    // spacing.
    gap_index_ = is_script_level(editor.cur_box->level) ? 66 : 65;
    // The opening values are kept untouched for Cancel.
    opened_[0] = info->line_spacing_1;
    opened_[1] = info->line_spacing_2;
    opened_[2] = editor.spacings[gap_index_];
    for (int i = 0; i < 3; ++i) {
      shown_unit_[i] = opened_[i].unit;
      // The inverse of read(): unit 4, "mm", is position 4 - 1 - 1 = 2 in the first two lists and
      // 4 - 1 - 0 = 3 in the gap's.
      units_[i]->SetSelection(opened_[i].unit - 1 - k_first_unit[i]);
      // ChangeValue sends no text event, so filling a field does not trigger check().
      edits_[i]->ChangeValue(wxString::Format("%g", static_cast<double>(opened_[i].value)));
      edits_[i]->Bind(wxEVT_TEXT, [this, i](wxCommandEvent&) { check(i); });
      units_[i]->Bind(wxEVT_CHOICE, [this, i](wxCommandEvent&) { choose_unit(i, units_[i]->GetSelection()); });
    }
  } else {
    // With no line to edit, only Cancel stays usable.
    FindWindow(2250)->Disable();
    FindWindow(wxID_OK)->Disable();
  }
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { preview(); }, 2250);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    preview();
    EndModal(wxID_OK);
  }, wxID_OK);
  // Restores the opening values even when no preview was made. The box is looked up again, as the
  // fields may have been opened without one.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (node_info_as<cinfo_box>(editor_.cur_box)) {
      editor_.spacings[gap_index_] = opened_[2];
      // Through the action, so that undo meets the line as it is.
      editor_.apply_line_spacing(opened_[0].unit, opened_[0].value, opened_[1].unit, opened_[1].value);
      if (refresh_) refresh_();
    }
    EndModal(wxID_CANCEL);
  }, wxID_CANCEL);
}

// Turns a list position back into a unit code: position 0 gives 2, "pt", for the line's spaces but
// 1, "%", for the gap.
cunit line_spacing_dialog::read(int which) const {
  return cunit(units_[which]->GetSelection() + 1 + k_first_unit[which],
               parse_length_text(edits_[which]->GetValue().utf8_string()));
}

void line_spacing_dialog::check(int which) {
  const int index = units_[which]->GetSelection();
  // Brings the lists to one scale, the index in k_units: "mm" is position 2 in the first two lists
  // and 3 in the gap's, and both give 3.
  const std::int32_t kind = which == 2 ? index : index + 1;
  const float value = parse_length_text(edits_[which]->GetValue().utf8_string());
  if (const auto bad = check_value_range(kind, value)) {
    tell(load_message_text(bad->message_id));
    // Replacing the text with ChangeValue keeps this handler from being called again for its own
    // correction.
    edits_[which]->ChangeValue(wxString::FromUTF8(std::string(bad->reset_text)));
  }
}

// Keeps the length and changes only its unit, by converting the typed number to points and then to
// the new unit.
void line_spacing_dialog::choose_unit(int which, int index) {
  units_[which]->SetSelection(index);
  const float typed = parse_length_text(edits_[which]->GetValue().utf8_string());
  // The list already shows the new unit, so the old one must come from shown_unit_, and it may be
  // updated only after this conversion.
  const float points = static_cast<float>(convert_to_points(shown_unit_[which], typed, &editor_));
  // Position 4 in the first list becomes 4 + 1 + 1 = 6, "pica".
  shown_unit_[which] = index + 1 + k_first_unit[which];
  edits_[which]->ChangeValue(wxString::FromUTF8(format_points_in_unit(shown_unit_[which], points, &editor_)));
}

// Does nothing without box info. The gap is assigned directly, and only the line's two spaces go
// through the editor's action.
void line_spacing_dialog::preview() {
  if (!node_info_as<cinfo_box>(editor_.cur_box)) return;
  editor_.spacings[gap_index_] = read(2);
  const cunit lead = read(0), trail = read(1);
  editor_.apply_line_spacing(lead.unit, lead.value, trail.unit, trail.value);
  if (refresh_) refresh_();
}
