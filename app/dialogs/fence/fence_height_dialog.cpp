/*
 * Lets the user pick a fence's height level and, behind a check box, change the document's fence
 * unit. Changes in the controls lead to recompute, which only refreshes the two height texts. The
 * document's unit is written by write_unit, on Preview and OK, and Cancel puts back the unit saved
 * at opening. The fence itself is reached only through the apply callback.
 */
#include "app/dialogs/fence/fence_height_dialog.h"

#include <cmath>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/core/dialogs/fence_choices.h"
#include "core/model/ceqn.h"

namespace {
// The order is part of the logic: a unit's code is its index here plus one, so "%" is 1 and "pica"
// is 6. Both unit lists rely on it.
constexpr const char* k_units[] = {"%", "pt", "q", "mm", "inch", "pica"};
enum : int { id_change_unit = 1200, id_levels = 1201, id_display = 1203, id_edit = 1205, id_unit = 1206, id_preview = 1199 };

wxChoice* unit_choice(wxWindow* parent, int id) {
  auto* box = new wxChoice(parent, id);
  for (const char* u : k_units) box->Append(u);
  return box;
}

float full_size_points(const ceqn& doc) { return cunit::to_points(doc.sizes[0], 12.0f); }
}  // namespace

fence_height_dialog::fence_height_dialog(wxWindow* parent, ceqn& doc, std::int32_t level, float content_points,
                                         std::function<void(std::int32_t)> apply)
    : wxDialog(parent, wxID_ANY, "Adjust Fence Height"),
      doc_(doc),
      level_(level),
      opened_level_(level),
      content_points_(content_points),
      opened_unit_(doc.spacings[k_unit_spacing]),
      apply_(std::move(apply)) {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  levels_ = new wxChoice(this, id_levels);
  // Levels run downwards from +10 at index 0 to -10 at index 20, so level and index convert as 10
  // minus the other: level 3 sits at index 7.
  for (int l = 10; l >= -10; --l) levels_->Append(l > 0 ? wxString::Format("+%d", l) : wxString::Format("%d", l));
  grid->Add(new wxStaticText(this, wxID_ANY, "Height level:"), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(levels_);
  display_ = unit_choice(this, id_display);
  grid->Add(new wxStaticText(this, wxID_ANY, "Display unit:"), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(display_);
  each_end_ = new wxStaticText(this, 1202, "", wxDefaultPosition, wxSize(120, -1));
  total_ = new wxStaticText(this, 1204, "", wxDefaultPosition, wxSize(120, -1));
  grid->Add(new wxStaticText(this, wxID_ANY, "Adjusted Height on each end:"));
  grid->Add(each_end_);
  grid->Add(new wxStaticText(this, wxID_ANY, "Total Fence Height:"));
  grid->Add(total_);
  change_unit_ = new wxCheckBox(this, id_change_unit, "Change the incremental Unit Value");
  const cunit& unit = doc.spacings[k_unit_spacing];
  // The field shows a whole number, 12.6 as 13. The document keeps its exact value unless the
  // check box is ticked when the unit is written.
  unit_edit_ = new wxTextCtrl(this, id_edit, wxString::Format("%d", static_cast<int>(std::lround(unit.value))));
  unit_box_ = unit_choice(this, id_unit);
  // Codes 1 to 6 become indexes 0 to 5; a code outside that range shows as "%".
  unit_box_->SetSelection(unit.unit >= 1 && unit.unit <= 6 ? unit.unit - 1 : 0);
  auto* unit_row = new wxBoxSizer(wxHORIZONTAL);
  unit_row->Add(unit_edit_);
  unit_row->Add(unit_box_, 0, wxLEFT, 4);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  auto* preview_button = new wxButton(this, id_preview, "&Preview");
  buttons->Add(preview_button, 0, wxALL, 3);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 0, wxALL, 8);
  top->Add(change_unit_, 0, wxALL, 6);
  top->Add(unit_row, 0, wxLEFT | wxBOTTOM, 24);
  top->Add(buttons, 0, wxALL, 6);
  SetSizerAndFit(top);

  preview_button->Enable(static_cast<bool>(apply_));
  unit_edit_->Disable();
  unit_box_->Disable();
  display_->SetSelection(0);
  // Comes after the display unit is selected because it ends in recompute, which reads that
  // selection to fill the texts for the first time.
  set_level(level);

  levels_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { recompute(); });
  display_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { recompute(); });
  unit_box_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { recompute(); });
  change_unit_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    unit_edit_->Enable(change_unit_->GetValue());
    unit_box_->Enable(change_unit_->GetValue());
    recompute();
  });
  unit_edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    const std::string typed = unit_edit_->GetValue().utf8_string();
    std::int32_t caret = static_cast<std::int32_t>(unit_edit_->GetInsertionPoint());
    const std::string digits = keep_digits(typed, caret);
    if (digits != typed) {
      // ChangeValue sends no text event, unlike SetValue, so the correction doesn't run this
      // handler again. Replacing the text can move the caret, hence the explicit position
      // afterwards.
      unit_edit_->ChangeValue(digits);
      unit_edit_->SetInsertionPoint(caret);
    }
    recompute();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { preview(); }, id_preview);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The unit goes into the document before the level is applied, so that the callback works with
    // the new unit.
    write_unit();
    level_ = chosen_level();
    if (apply_) apply_(level_);
    EndModal(wxID_OK);
  }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // Undoes any previews in the same order, unit first and then the opening level. level_ changes
    // only on OK, so level() still gives the opening level after Cancel.
    doc_.spacings[k_unit_spacing] = opened_unit_;
    if (apply_) apply_(opened_level_);
    EndModal(wxID_CANCEL);
  }, wxID_CANCEL);
}

std::int32_t fence_height_dialog::chosen_level() const {
  const int index = levels_->GetSelection();
  // Nothing is selected when the dialog opened with a level outside -10 to 10; that level is then
  // kept until the user picks one.
  return index == wxNOT_FOUND ? level_ : 10 - index;
}

void fence_height_dialog::set_level(std::int32_t level) {
  // A level out of range leaves the list's selection alone; the texts are refreshed either way.
  if (level >= -10 && level <= 10) levels_->SetSelection(10 - level);
  recompute();
}

void fence_height_dialog::set_display_unit(std::int32_t index) {
  display_->SetSelection(index);
  recompute();
}

void fence_height_dialog::recompute() {
  std::int32_t unit_code = doc_.spacings[k_unit_spacing].unit;
  float unit_value = doc_.spacings[k_unit_spacing].value;
  // With the box unticked the texts follow the document's own unit, fraction included; ticked,
  // they follow the two unit controls before anything is written. Text that is no number, such as
  // an empty field, counts as 0.
  if (change_unit_->GetValue()) {
    unit_code = unit_box_->GetSelection() + 1;
    double typed = 0;
    unit_value = unit_edit_->GetValue().ToCDouble(&typed) ? static_cast<float>(typed) : 0.0f;
  }
  const fence_height_texts texts = fence_height_text(chosen_level(), unit_code, unit_value,
                                                     display_->GetSelection() + 1, content_points_, full_size_points(doc_));
  each_end_->SetLabel(wxString::FromUTF8(texts.each_end));
  total_->SetLabel(wxString::FromUTF8(texts.total));
}

void fence_height_dialog::write_unit() {
  // An unticked box leaves the document untouched, so the rounded number in the field can't
  // replace the exact value.
  if (!change_unit_->GetValue()) return;
  double typed = 0;
  unit_edit_->GetValue().ToCDouble(&typed);
  doc_.spacings[k_unit_spacing] = cunit(unit_box_->GetSelection() + 1, static_cast<float>(typed));
}

void fence_height_dialog::preview() {
  write_unit();
  // Applies the level without storing it in level_; only OK makes it the dialog's result.
  if (apply_) apply_(chosen_level());
}
