/*
 * Chooses how a script box is aligned, as one of six codes plus a percentage shift that is
 * editable for the last code only. The pair code_ and shift_ holds the choice; the typed shift
 * reaches shift_ only through read_shift, which Preview, Make Default and OK call first. Preview
 * applies the pair through the callback, and Cancel applies the opening pair. Defaults are stored
 * separately for each of the three script box kinds.
 */
#include "app/dialogs/format/script_alignment_dialog.h"

#include <algorithm>
#include <string_view>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/core/dialogs/fence_choices.h"
#include "app/dialogs/wrapped_text.h"
#include "platform/profile_store.h"

namespace {

constexpr std::string_view k_section = "VQSetting";
constexpr const char* k_kinds[] = {"Super/Subscript box", "Sub-subscript box", "Sub-sub-subscript box"};
// Indexed by box kind, then 0 for the key of the alignment code and 1 for the key of the shift.
constexpr const char* k_keys[][2] = {{"sbalign", "sbalignval"}, {"sbalign1", "sbalign1val"}, {"sbalign2", "sbalign2val"}};
constexpr const char* k_choices[] = {"Auto alignment",
                                     "Force align to a Character's sub/superscript location",
                                     "Force align to a Template's sub/superscript location",
                                     "Force align Edge to the Edge of Char or Template",
                                     "Force align Center to the Edge of Char or Template",
                                     "Force align Baseline to the Edge shifted by"};
enum : int { id_factory = 1195, id_use_default = 1196, id_make_default = 1197, id_preview = 1198 };
constexpr std::int32_t k_shift_limit = 100;  // percent either way

// The edit's text as a shift held to -100..100; "-" alone reads 0.
std::int32_t shift_of_text(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  std::int32_t value = 0;
  for (char c : text.substr(negative ? 1 : 0)) {
    // Reading stops at the first character that is not a digit, so "12a" gives 12 and empty text
    // gives 0.
    if (c < '0' || c > '9') break;
    // Capping at 101 on every digit keeps long input from overflowing while staying above the
    // limit: "250" goes 2, 25, 101 and is then clamped to 100, and "-250" ends at -100.
    value = std::min(value * 10 + (c - '0'), k_shift_limit + 1);
  }
  return std::clamp(negative ? -value : value, -k_shift_limit, k_shift_limit);
}

}  // namespace

// A box kind outside 0..2 becomes 0, because kind_ indexes both k_kinds and k_keys without further
// checks.
script_alignment_dialog::script_alignment_dialog(wxWindow* parent, std::int32_t box_kind, std::int32_t code,
                                                 std::int32_t shift,
                                                 std::function<void(std::int32_t, std::int32_t)> apply)
    : wxDialog(parent, wxID_ANY, "Sub/Superscript box alignment"),
      kind_(box_kind >= 0 && box_kind <= 2 ? box_kind : 0),
      code_(code),
      shift_(shift),
      opened_code_(code),
      opened_shift_(shift),
      apply_(std::move(apply)) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new_wrapped_text(this,
                            "Select one of the following Alignment options for current box size of subscript or "
                            "superscript box. Each of Subscript, Sub-subscript, and Subsub-subscript size can have "
                            "its own default Alignment option.",
                            420),
           0, wxALL, 8);
  auto* kind_row = new wxBoxSizer(wxHORIZONTAL);
  kind_row->Add(new wxStaticText(this, wxID_ANY, "For the current Script box size:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  auto* kind_list = new wxChoice(this, 1189);
  // The list gets just the one kind the dialog was opened for, so it informs and offers no switch.
  kind_list->Append(k_kinds[kind_]);
  kind_list->SetSelection(0);
  kind_row->Add(kind_list, 0, wxALL, 4);
  top->Add(kind_row);
  for (int i = 0; i < 6; ++i) {
    radios_[i] = new wxRadioButton(this, 1280 + i, k_choices[i], wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    radios_[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
      // Must be set before enable_shift, which reads it. The loop index is the alignment code.
      code_ = i;
      enable_shift();
    });
    top->Add(radios_[i], 0, wxLEFT | wxTOP, 6);
  }
  auto* shift_row = new wxBoxSizer(wxHORIZONTAL);
  // Shows the shift as passed in; it is held to the range when read_shift runs.
  shift_edit_ = new wxTextCtrl(this, 1193, wxString::Format("%d", shift));
  unit_ = new wxChoice(this, 1194);
  unit_->Append("%");
  unit_->SetSelection(0);
  shift_row->Add(shift_edit_, 0, wxLEFT, 30);
  shift_row->Add(unit_, 0, wxLEFT, 4);
  shift_row->Add(new wxStaticText(this, wxID_ANY, "(-100 through 100)"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
  top->Add(shift_row, 0, wxALL, 4);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, const char*> ids[] = {{wxID_OK, "OK"},           {wxID_CANCEL, "Cancel"},
                                             {id_preview, "&Preview"},  {id_factory, "&Factory Setting"},
                                             {id_use_default, "&Use Default"}, {id_make_default, "&Make Default"}};
  for (const auto& [id, label] : ids) buttons->Add(new wxButton(this, id, label), 0, wxALL, 3);
  top->Add(buttons, 0, wxALL, 6);
  SetSizerAndFit(top);
  select(code >= 1 && code <= 5 ? code : 0);

  shift_edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    const std::string typed = shift_edit_->GetValue().utf8_string();
    std::int32_t caret = static_cast<std::int32_t>(shift_edit_->GetInsertionPoint());
    // Filters the text on each edit, with the flag that lets a minus sign be typed. The range is
    // not checked yet, so half-typed numbers are left alone.
    const std::string digits = keep_digits(typed, caret, true);
    // Text that passed the filter is not rewritten. When it is, ChangeValue sends no event, so the
    // handler is not entered again, and the insertion point is then set from caret.
    if (digits != typed) {
      shift_edit_->ChangeValue(digits);
      shift_edit_->SetInsertionPoint(caret);
    }
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { factory_setting(); }, id_factory);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { use_default(); }, id_use_default);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { make_default(); }, id_make_default);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { preview(); }, id_preview);
  // OK does not call apply_: it settles the typed shift and closes, leaving the outcome in code_
  // and shift_.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    read_shift();
    EndModal(wxID_OK);
  }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // Puts the opening pair back, whether or not a preview was made.
    if (apply_) apply_(opened_code_, opened_shift_);
    EndModal(wxID_CANCEL);
  }, wxID_CANCEL);
}

// Sets the radios from the argument, but the shift field follows code_, so callers set code_
// first.
void script_alignment_dialog::select(std::int32_t code) {
  for (int i = 0; i < 6; ++i) radios_[i]->SetValue(i == code);
  enable_shift();
}

// Only code 5, the baseline alignment "shifted by", takes a shift; the other codes disable both
// the field and its unit.
void script_alignment_dialog::enable_shift() {
  shift_edit_->Enable(code_ == 5);
  unit_->Enable(code_ == 5);
}

// Takes the shift from the text and writes the held value back, so typing 250 leaves 100 in both
// shift_ and the field.
void script_alignment_dialog::read_shift() {
  shift_ = shift_of_text(shift_edit_->GetValue().utf8_string());
  // A value outside the range shows what is kept.
  shift_edit_->ChangeValue(wxString::Format("%d", shift_));
}

// Resets the dialog alone; the document changes only when the pair is applied.
void script_alignment_dialog::factory_setting() {
  code_ = 0;
  shift_ = 0;
  shift_edit_->ChangeValue("0");
  select(0);
}

void script_alignment_dialog::use_default() {
  const vq::platform::profile_store& profile = vq::platform::get_profile();
  // Missing keys read as 0, which means automatic alignment with no shift. A stored shift is shown
  // as it is, and read_shift holds it to the range later.
  code_ = profile.get_int(k_section, k_keys[kind_][0], 0);
  shift_ = profile.get_int(k_section, k_keys[kind_][1], 0);
  shift_edit_->ChangeValue(wxString::Format("%d", shift_));
  select(code_);
}

// Reads the field first so that the number on screen is the one stored. Only the two keys of the
// current box kind are written.
void script_alignment_dialog::make_default() {
  read_shift();
  vq::platform::profile_store& profile = vq::platform::get_profile();
  profile.write_int(k_section, k_keys[kind_][0], code_);
  profile.write_int(k_section, k_keys[kind_][1], shift_);
}

// Reads the field first, as typing alone does not update shift_; without a callback the field is
// still brought into range.
void script_alignment_dialog::preview() {
  read_shift();
  if (apply_) apply_(code_, shift_);
}
