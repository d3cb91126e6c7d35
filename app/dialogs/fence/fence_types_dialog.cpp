/*
 * Lets the user pick the left and right symbols of a fence, keeping the choice in sides_ as entry
 * indexes into k_symbols. The constructor looks for a fence around the caret and seeds the sides,
 * the height level and the change box from it, or starts from defaults. Clicks go through sides_,
 * and show_sides then copies that state back to the radios and the preview. On OK only a changed
 * height of an existing fence is applied here; the symbols are handed over through result().
 */
#include "app/dialogs/fence/fence_types_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/dialogs/fence/fence_height_dialog.h"
#include "app/template_commands.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_align.h"
#include "editor/ceqn_editor.h"

namespace {

// The symbols as text, by entry.
constexpr const char* k_symbols[k_fence_entries] = {
    "(", "[", "{", "\u27E8", "\u27E6", "]\u2009[", "\u2308", "\u230A", "\u231C", "\u231E", "\u2308\u2308", "|", "\u2016",
    ")", "]", "}", "\u27E9", "\u27E7", "[\u2009]", "\u2309", "\u230B", "\u231D", "\u231F", "\u2309\u2309", "\u2980",
    "none"};
// Subtypes of the fence template: they select what enclosing() looks for and tell which sides
// carry a glyph.
constexpr std::int32_t k_both = 0, k_left_only = 1, k_right_only = 2;
enum : int { id_change = 3303, id_symmetrical = 3304, id_height = 3305 };

// Gives 0 for no fence, no info or info of another class; the is_a test is what makes the cast
// valid.
std::int32_t level_of(const ceq* fence) {
  if (!fence || !fence->info || !fence->info->is_a(cinfo_align::class_name)) return 0;
  return static_cast<const cinfo_align*>(fence->info)->align_value;
}

// A missing glyph maps to the "none" entry, so the result can index the radio arrays.
std::int32_t entry_of(const ceq* glyph) { return glyph ? fence_entry_of_glyph(glyph->subtype) : k_fence_none; }

}  // namespace

fence_types_dialog::fence_types_dialog(wxWindow* parent, ceqn_editor& editor, bool change_mode)
    : wxDialog(parent, wxID_ANY, "Fence Types"), editor_(editor) {
  static constexpr std::int32_t typed[] = {k_both, k_left_only, k_right_only};
  fence_ = template_commands::enclosing(editor, typed);
  auto* sides_row = new wxBoxSizer(wxHORIZONTAL);
  for (bool left : {true, false}) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, left ? "Left" : "Right");
    auto* grid = new wxFlexGridSizer(2, 2, 8);
    // First column entries 0..12, second 13..25.
    for (std::int32_t row = 0; row < 13; ++row) {
      for (std::int32_t column = 0; column < 2; ++column) {
        // Row 3 creates entry 3 and its closing partner 16, so a symbol and its mirror share a
        // row.
        const std::int32_t i = row + 13 * column;
        // Entry 0 is created first on each side and opens a new radio group, which keeps a choice
        // on the right from clearing the one on the left. Ids run 2100..2125 and 2200..2225.
        auto* radio = new wxRadioButton(box->GetStaticBox(), (left ? 2100 : 2200) + i, wxString::FromUTF8(k_symbols[i]),
                                        wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        radio->Bind(wxEVT_RADIOBUTTON, [this, left, i](wxCommandEvent&) { left ? click_left(i) : click_right(i); });
        (left ? left_ : right_)[i] = radio;
      }
      // The two-column grid fills row by row, so the adding order must be entry, then entry + 13.
      grid->Add((left ? left_ : right_)[row]);
      grid->Add((left ? left_ : right_)[row + 13]);
    }
    box->Add(grid, 0, wxALL, 4);
    sides_row->Add(box, 0, wxALL, 6);
  }
  symmetrical_ = new wxCheckBox(this, id_symmetrical, "Symmetrical");
  change_ = new wxCheckBox(this, id_change, "Change the current Fence, \ninstead of adding a new one");
  height_ = new wxButton(this, id_height, "Fence Height...");
  preview_ = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxSize(120, -1));
  auto* side = new wxBoxSizer(wxVERTICAL);
  side->Add(preview_, 0, wxALL, 6);
  side->Add(symmetrical_, 0, wxALL, 6);
  side->Add(change_, 0, wxALL, 6);
  side->Add(height_, 0, wxALL, 6);
  side->AddStretchSpacer();
  side->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 3);
  side->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  sides_row->Add(side, 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(sides_row);

  // The fence found: its change box, its height level and its symbols.
  sides_.symmetrical = true;
  if (fence_) {
    change_->Enable();
    // Starts ticked unless the fence found is itself the current item of a block selection.
    change_->SetValue(fence_ != editor.cur_item || !editor.block_sel);
    // found_level_ stays at the opening value so that on_ok can tell whether the height was
    // changed.
    found_level_ = level_ = level_of(fence_);
    // The glyphs start at the second child. A two-sided fence has left then right there; a
    // one-sided fence has its single glyph in that same place.
    const ceq* first = fence_->child ? fence_->child->next : nullptr;
    if (fence_->subtype == k_both) {
      sides_.left = entry_of(first);
      sides_.right = entry_of(first ? first->next : nullptr);
    } else {
      sides_.symmetrical = false;
      sides_.left = fence_->subtype == k_left_only ? entry_of(first) : k_fence_none;
      sides_.right = fence_->subtype == k_right_only ? entry_of(first) : k_fence_none;
    }
  } else {
    change_->SetValue(false);
    change_->Disable();
  }
  // Comes after the branches above so that change mode wins: the box is ticked and locked.
  if (change_mode) {
    change_->SetValue(true);
    change_->Disable();
  }
  sides_.change_current = change_->GetValue();
  symmetrical_->SetValue(sides_.symmetrical);
  // A one-sided fence opens with the list of its missing side disabled; set_symmetrical enables
  // both lists again.
  if (fence_ && fence_->subtype == k_left_only) {
    for (wxRadioButton* r : right_) r->Disable();
  } else if (fence_ && fence_->subtype == k_right_only) {
    for (wxRadioButton* r : left_) r->Disable();
  }
  label_height_button();
  show_sides();

  symmetrical_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { set_symmetrical(symmetrical_->GetValue()); });
  change_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { sides_.change_current = change_->GetValue(); });
  height_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    fence_height_dialog dialog(this, editor_, level_, fence_content_points(editor_, fence_), {});
    // The new level is only held here until OK; cancelling the height dialog leaves the old one.
    if (dialog.ShowModal() == wxID_OK) level_ = dialog.level();
    label_height_button();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { on_ok(); }, wxID_OK);
}

// Both lists are redrawn from sides_ afterwards, so whatever the click changed on either side
// becomes visible.
void fence_types_dialog::click_left(std::int32_t entry) {
  sides_.click_left(entry);
  show_sides();
}

void fence_types_dialog::click_right(std::int32_t entry) {
  sides_.click_right(entry);
  show_sides();
}

// Enables both lists whether the option is turned on or off.
void fence_types_dialog::set_symmetrical(bool on) {
  sides_.symmetrical = on;
  symmetrical_->SetValue(on);
  for (wxRadioButton* r : left_) r->Enable();
  for (wxRadioButton* r : right_) r->Enable();
}

// SetValue on a radio sends no event, so this does not loop back into the click handlers. Entries
// 0 and 13 preview as "( □ )", and a "none" side is left blank.
void fence_types_dialog::show_sides() {
  left_[sides_.left]->SetValue(true);
  right_[sides_.right]->SetValue(true);
  const auto text = [](std::int32_t e) { return e == k_fence_none ? "" : k_symbols[e]; };
  preview_->SetLabel(wxString::FromUTF8(std::string(text(sides_.left)) + " \u25A1 " + text(sides_.right)));
}

void fence_types_dialog::label_height_button() {
  // Level 2 reads "Fence Height... (+2)"; level 0 shows no number.
  height_->SetLabel(level_ != 0 ? wxString::Format("%s (%+d)", "Fence Height...", level_) : wxString("Fence Height..."));
}

fence_type_choice fence_types_dialog::result() const {
  return {fence_glyph_of_entry(sides_.left), fence_glyph_of_entry(sides_.right), level_, sides_.change_current};
}

void fence_types_dialog::on_ok() {
  // Read again because a value set by code through change_box() sends no checkbox event.
  sides_.change_current = change_->GetValue();
  // Without a fence, or with the change box clear, the level leaves only through result().
  if (fence_ && level_ != found_level_ && sides_.change_current) editor_.apply_fence_height(fence_, level_);
  EndModal(wxID_OK);
}
