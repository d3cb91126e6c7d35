/*
 * Runs one dialog pattern for several alignment settings, each described by a spec with its
 * choices, profile key and defaults. The chosen code lives in code_: radio clicks, the factory
 * setting and the stored default change it, and Preview and OK pass it to the apply callback.
 * Cancel and closing the window pass the opening code instead. Make Default writes to the profile
 * and leaves the document alone.
 */
#include "app/dialogs/format/alignment_dialog.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/services/user_settings.h"
#include "platform/profile_store.h"

namespace {
constexpr std::string_view k_section = "VQSetting";
enum : int { id_factory = 1103, id_make_default = 1104, id_use_default = 1105, id_preview = 3 };
}  // namespace

// Both the factory code and the fallback are 2, and Make Default also writes 2 when no radio is
// checked.
alignment_dialog_spec fence_alignment_spec() {
  alignment_dialog_spec spec{"Fence Alignment",
                             {"Baseline aligned\nHeight balanced", "Baseline aligned\nHeight adjusted",
                              "Center aligned\nHeight adjusted", "Baseline aligned\nHeight semi-fixed",
                              "Center aligned\nHeight semi-fixed", "Baseline aligned\nHeight fixed"},
                             "valign", 2, 2, "",
                             [](std::int32_t checked) { return checked < 0 ? 2 : checked; }};
  spec.use_default_button = true;
  return spec;
}

alignment_dialog_spec template_alignment_spec() {
  return {"Vertical Alignment for Templates", {"Baseline", "Center", "Bottom"}, "ralign", 0, 0, "",
          [](std::int32_t checked) {
            // Folds everything except 1 and 2 to 0, so -1 for no checked radio is stored as 0 and
            // the in-memory setting matches the profile.
            const std::int32_t code = checked == 2 ? 2 : checked == 1 ? 1 : 0;
            get_user_settings().ralign = code;
            return code;
          }};
}

// Passes the checked index through unchanged, so with no radio checked the -1 reaches make_default
// and nothing is written.
alignment_dialog_spec large_operator_alignment_spec() {
  return {"Large Operator Alignment", {"Baseline", "Center"}, "lopalign", 0, 0,
          "Multi-lined box is always Center-aligned, regardless of the above setting.",
          [](std::int32_t checked) { return checked; }};
}

// The base class is built first, so the caption is read before spec is moved into spec_; the body
// must use spec_ from then on.
alignment_dialog::alignment_dialog(wxWindow* parent, alignment_dialog_spec spec, std::int32_t code,
                                   std::function<void(std::int32_t)> apply)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(spec.caption)),
      spec_(std::move(spec)),
      apply_(std::move(apply)),
      code_(code),
      opened_with_(code) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* choices = new wxBoxSizer(wxVERTICAL);
  for (std::size_t i = 0; i < spec_.choices.size(); ++i) {
    auto* radio = new wxRadioButton(this, wxID_ANY, wxString::FromUTF8(spec_.choices[i]), wxDefaultPosition,
                                    wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    // The position of a radio is its code, so the order of spec choices matters.
    radio->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { code_ = static_cast<std::int32_t>(i); });
    radios_.push_back(radio);
    choices->Add(radio, 0, wxALL, 4);
  }
  // Selected when the code has no radio: a toolkit group always holds a selection.
  no_choice_ = new wxRadioButton(this, wxID_ANY, "");
  // It has no group flag and so belongs to the same group as the choices. It is not in radios_,
  // which lets checked() return -1 while it is selected.
  no_choice_->Hide();
  row->Add(choices, 1, wxALL, 6);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  const std::pair<int, const char*> extra[] = {{wxID_OK, "OK"},
                                               {wxID_CANCEL, "Cancel"},
                                               {id_preview, "&Preview"},
                                               {id_factory, "&Factory Setting"},
                                               {id_use_default, "&Use Default"},
                                               {id_make_default, "&Make Default"}};
  for (const auto& [id, label] : extra) {
    // The button is left out here and its handler below under the same condition.
    if (id == id_use_default && !spec_.use_default_button) continue;
    buttons->Add(new wxButton(this, id, label), 0, wxEXPAND | wxALL, 3);
  }
  row->Add(buttons, 0, wxALL, 6);
  top->Add(row);
  if (!spec_.note.empty()) top->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(spec_.note)), 0, wxALL, 8);
  SetSizerAndFit(top);
  select(code);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { preview(); }, id_preview);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { factory_setting(); }, id_factory);
  if (spec_.use_default_button) Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { use_default(); }, id_use_default);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { make_default(); }, id_make_default);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The code is applied even if it was already previewed, or is the same as at opening.
    if (apply_) apply_(code_);
    EndModal(wxID_OK);
  }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // Undoes any previews by applying the opening code, which also happens when there was none.
    if (apply_) apply_(opened_with_);
    EndModal(wxID_CANCEL);
  }, wxID_CANCEL);
  // Closing by the window frame has to restore the document just as Cancel does.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
    if (apply_) apply_(opened_with_);
    EndModal(wxID_CANCEL);
  });
}

std::int32_t alignment_dialog::checked() const {
  for (std::size_t i = 0; i < radios_.size(); ++i) {
    if (radios_[i]->GetValue()) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// Changes only the radios. Callers that mean to change the choice set code_ themselves.
void alignment_dialog::select(std::int32_t code) {
  // A code without a radio clears them all.
  const bool listed = code >= 0 && code < static_cast<std::int32_t>(radios_.size());
  // The hidden radio is selected first, so that the loop can clear the visible ones without
  // leaving the group empty.
  if (!listed) no_choice_->SetValue(true);
  for (std::size_t i = 0; i < radios_.size(); ++i) radios_[i]->SetValue(static_cast<std::int32_t>(i) == code);
}

// Only the choice in the dialog changes; the document follows at Preview or OK.
void alignment_dialog::factory_setting() {
  code_ = spec_.factory_code;
  select(code_);
}

// A missing key gives the spec's fallback. A stored code with no radio is still kept in code_,
// while the visible radios are cleared.
void alignment_dialog::use_default() {
  code_ = vq::platform::get_profile().get_int(k_section, spec_.default_key, spec_.default_fallback);
  select(code_);
}

void alignment_dialog::make_default() {
  // Starts from the radios and not from code_, so a code that has no radio counts as -1. In that
  // state the fence spec turns it into 2, while the large operator spec keeps -1 and the write is
  // skipped.
  const std::int32_t value = spec_.default_to_write ? spec_.default_to_write(checked()) : checked();
  if (value >= 0) vq::platform::get_profile().write_int(k_section, spec_.default_key, value);
}

// A dialog made without a callback simply skips the preview.
void alignment_dialog::preview() {
  if (apply_) apply_(code_);
}
