/*
 * Builds the page for space-key widths, sum and integral shapes and arrow-head measures, and keeps
 * its pictures and arrow preview in step with the controls. The constructor fills the lists from
 * the user settings and the document; refill() does the same from a style_refill. The spin buttons
 * themselves hold the current head values, so the display methods read them back from there. The
 * page changes neither document nor settings: read_into() hands its state to the caller's
 * style_sheet_controls.
 */
#include "app/dialogs/style/CDefineShapePage.h"

#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/core/dialogs/style/define_style_session.h"
#include "app/dialogs/style/style_pictures.h"
#include "core/model/ceqn.h"
#include "core/services/space_kinds.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_editor.h"
#include "ui/controls/CArrowPreviewItem.h"

namespace {

// Side of both shape pictures, blank or drawn, so the layout keeps its size when a picture
// changes.
constexpr int k_shape_picture = 38;
constexpr int k_list_width = 170;
constexpr int k_sum_picture_frame = 2271;
constexpr int k_integral_picture_frame = 2272;
constexpr picture_sample k_sum_sample{palette_kind::template_items, 7, 0};
constexpr picture_sample k_integral_sample{palette_kind::template_items, 6, 0};

template <class Entries>
wxChoice* entry_list(wxWindow* parent, int id, const Entries& entries) {
  auto* list = new wxChoice(parent, id, wxDefaultPosition, wxSize(k_list_width, -1));
  for (const char* e : entries) list->Append(wxString::FromUTF8(e));
  return list;
}

// A position outside the list clears the selection instead of reaching wxChoice as a bad index. A
// variant of 0, for instance, arrives as -1 and shows nothing selected.
void select(wxChoice* list, std::int32_t position) {
  list->SetSelection(position >= 0 && position < static_cast<std::int32_t>(list->GetCount()) ? position : wxNOT_FOUND);
}

// The fixed label width lines the controls up in a column across separate rows.
void add_labelled(wxSizer* sizer, wxWindow* parent, const char* label, wxWindow* control) {
  auto* line = new wxBoxSizer(wxHORIZONTAL);
  line->Add(new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxSize(150, -1)), 0, wxALIGN_CENTER_VERTICAL);
  line->Add(control, 0, wxALIGN_CENTER_VERTICAL);
  sizer->Add(line, 0, wxALL, 2);
}

}  // namespace

// The document may be null. The controls are then built and bound, but the lists stay empty and
// refill() returns at once.
CDefineShapePage::CDefineShapePage(wxWindow* parent, const ceqn* doc) : wxPanel(parent), doc_(doc) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* spaces = new wxStaticBoxSizer(wxVERTICAL, this, "Default Space Width for Space bar key");
  space_ = new wxChoice(spaces->GetStaticBox(), k_space_list, wxDefaultPosition, wxSize(k_list_width, -1));
  shift_space_ = new wxChoice(spaces->GetStaticBox(), k_shift_space_list, wxDefaultPosition, wxSize(k_list_width, -1));
  add_labelled(spaces, spaces->GetStaticBox(), "Space bar key:", space_);
  add_labelled(spaces, spaces->GetStaticBox(), "Shift + Space bar key:", shift_space_);
  top->Add(spaces, 0, wxEXPAND | wxALL, 4);

  auto* shapes = new wxStaticBoxSizer(wxHORIZONTAL, this, "Template symbol shape");
  wxWindow* shapes_box = shapes->GetStaticBox();
  auto* shape_lists = new wxBoxSizer(wxVERTICAL);
  sum_ = new wxChoice(shapes_box, k_sum_shape_list, wxDefaultPosition, wxSize(k_list_width, -1));
  integral_ = new wxChoice(shapes_box, k_integral_shape_list, wxDefaultPosition, wxSize(k_list_width, -1));
  add_labelled(shape_lists, shapes_box, "SUM (Sigma) Shape:", sum_);
  add_labelled(shape_lists, shapes_box, "Integral Shape:", integral_);
  shapes->Add(shape_lists);
  // Blank bitmaps give the two frames their size before show_shapes() draws the real ones.
  sum_picture_ = new wxStaticBitmap(shapes_box, k_sum_picture_frame, wxBitmap(k_shape_picture, k_shape_picture));
  integral_picture_ =
      new wxStaticBitmap(shapes_box, k_integral_picture_frame, wxBitmap(k_shape_picture, k_shape_picture));
  shapes->Add(sum_picture_, 0, wxALL, 4);
  shapes->Add(integral_picture_, 0, wxALL, 4);
  top->Add(shapes, 0, wxEXPAND | wxALL, 4);

  auto* arrows = new wxStaticBoxSizer(wxHORIZONTAL, this, "Arrow and Harpoon head shape");
  wxWindow* arrows_box = arrows->GetStaticBox();
  auto* arrow_controls = new wxBoxSizer(wxVERTICAL);
  presets_ = new wxChoice(arrows_box, k_arrow_preset_list, wxDefaultPosition, wxSize(k_list_width, -1));
  arrow_controls->Add(presets_, 0, wxALL, 2);
  auto* grid = new wxFlexGridSizer(3, 2, 6);
  // The position in k_arrow_spins is the spin number used throughout the page, for value_texts_,
  // spins_ and spin_value() alike, so these must keep the same order.
  for (std::size_t i = 0; i < k_arrow_spins.size(); ++i) {
    const arrow_spin& s = k_arrow_spins[i];
    grid->Add(new wxStaticText(arrows_box, wxID_ANY, s.label), 0, wxALIGN_CENTER_VERTICAL);
    value_texts_[i] = new wxStaticText(arrows_box, s.value_text, "120", wxDefaultPosition, wxSize(40, -1));
    grid->Add(value_texts_[i], 0, wxALIGN_CENTER_VERTICAL);
    spins_[i] = new wxSpinButton(arrows_box, s.control, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // The toolkit reports a click only when its own value moves. The control's range
    // therefore reaches one past the table's at both ends, so that at either end both
    // arrows are still heard (the scale steps the other way from the control).
    spins_[i]->SetRange(s.low - 1, s.high + 1);
    grid->Add(spins_[i]);
    // Copied for the handlers, which run long after the loop has ended.
    const auto spin = static_cast<std::int32_t>(i);
    // The page steps the values itself: the step and the bounds depend on the other spins.
    // The control's own step is refused and ours applied once it has settled back.
    spins_[i]->Bind(wxEVT_SPIN_UP, [this, spin](wxSpinEvent& e) {
      e.Veto();
      CallAfter([this, spin] { OnSpinClick(spin, true); });
    });
    spins_[i]->Bind(wxEVT_SPIN_DOWN, [this, spin](wxSpinEvent& e) {
      e.Veto();
      CallAfter([this, spin] { OnSpinClick(spin, false); });
    });
  }
  arrow_controls->Add(grid, 0, wxALL, 2);
  arrows->Add(arrow_controls);
  preview_ = new CArrowPreviewItem(arrows_box, k_arrow_preview, wxSize(160, 140));
  arrows->Add(preview_, 0, wxALL, 4);
  top->Add(arrows, 0, wxEXPAND | wxALL, 4);
  SetSizerAndFit(top);

  sum_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { show_shapes(); });
  integral_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { show_shapes(); });
  presets_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnArrowPresetChange(); });
  if (!doc_) return;

  // Both lists get the same entries in the same order, so one space_code_to_index() result fits
  // either.
  for (wxChoice* list : {space_, shift_space_}) {
    for (const char* e : k_space_width_entries) list->Append(wxString::FromUTF8(e));
  }
  select(space_, space_code_to_index(get_user_settings().Space2));
  select(shift_space_, space_code_to_index(get_user_settings().SpaceShift));
  for (const char* e : k_sum_shape_entries) sum_->Append(e);
  for (const char* e : k_integral_shape_entries) integral_->Append(e);
  // Variants count from 1 and list positions from 0, so variant 3 selects position 2.
  // show_shapes() adds the 1 back.
  select(sum_, doc_->sum_variant - 1);
  select(integral_, doc_->integral_variant - 1);
  // Remembered because OnArrowPresetChange() passes the document's own head to
  // arrow_preset_values() each time, after the spins may have been overwritten by another preset.
  document_head_ = clamped_to_spins(measures_of(doc_->left_arrowhead));
  for (std::int32_t p = 0; p < k_arrow_preset_count; ++p) presets_->Append(wxString::FromUTF8(arrow_preset_name(p)));
  presets_->SetSelection(0);
  // The spins must be set before UpdateArrowDisplay(), which reads its numbers from them.
  set_spin_values(document_head_);
  UpdateArrowDisplay();
  show_shapes();
}

// Gives null when the id is not on the page or belongs to a control that is not a wxChoice.
wxChoice* CDefineShapePage::list(std::int32_t id) const { return dynamic_cast<wxChoice*>(FindWindow(id)); }

arrow_head_values CDefineShapePage::spin_values() const {
  arrow_head_values v;
  // spin_value() yields a reference to the field for that spin, so the same call serves for
  // writing here and for reading in set_spin_values().
  for (std::size_t i = 0; i < spins_.size(); ++i) spin_value(v, static_cast<std::int32_t>(i)) = spins_[i]->GetValue();
  return v;
}

void CDefineShapePage::set_spin_values(const arrow_head_values& v) {
  for (std::size_t i = 0; i < spins_.size(); ++i) spins_[i]->SetValue(spin_value(v, static_cast<std::int32_t>(i)));
}

// Brings the value texts and the preview in line with the spins; it does not change any value.
void CDefineShapePage::UpdateArrowDisplay() {
  const arrow_head_values v = spin_values();
  for (std::size_t i = 0; i < spins_.size(); ++i) {
    const auto spin = static_cast<std::int32_t>(i);
    value_texts_[i]->SetLabel(spin_value_text(spin, spin_value(v, spin)));
  }
  // Turns the spins on but does not turn them off. refill() relies on this, because it returns to
  // preset 0 without going through OnArrowPresetChange(), and an earlier preset may have left them
  // disabled.
  if (presets_->GetSelection() == 0) {
    for (wxSpinButton* s : spins_) s->Enable();
  }
  preview_->set_values(v);
}

void CDefineShapePage::OnArrowPresetChange() {
  const std::int32_t p = presets_->GetSelection();
  // GetSelection() is negative while nothing is selected, as in the empty list of a page without a
  // document.
  if (p < 0) return;
  set_spin_values(arrow_preset_values(p, document_head_));
  UpdateArrowDisplay();
  // The first entry alone leaves the spins open to editing; any other preset fixes its values.
  for (wxSpinButton* s : spins_) s->Enable(p == 0);
}

// Applies one step and returns true, or returns false with everything unchanged when
// step_arrow_spin() offers no next value. All the values are passed in because the limits of one
// spin depend on the others.
bool CDefineShapePage::OnSpinClick(std::int32_t spin, bool up) {
  const arrow_head_values v = spin_values();
  const auto next = step_arrow_spin(v, spin, up);
  if (!next) return false;
  spins_[static_cast<std::size_t>(spin)]->SetValue(*next);
  value_texts_[static_cast<std::size_t>(spin)]->SetLabel(spin_value_text(spin, *next));
  // A step of the scale changes its number but leaves the preview as drawn.
  if (spin != spin_scale) preview_->set_values(spin_values());
  return true;
}

// Redraws both pictures whichever list changed. A list without a selection gets a blank bitmap of
// the same size.
void CDefineShapePage::show_shapes() {
  const wxColour ground = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  const wxSize size(k_shape_picture, k_shape_picture);
  const std::int32_t sum = sum_->GetSelection();
  const std::int32_t integral = integral_->GetSelection();
  // The position is captured by value and turned back into a variant: position 0 draws variant 1.
  sum_picture_->SetBitmap(sum < 0 ? wxBitmap(size) : sample_picture(k_sum_sample, size, ground, [sum](ceqn_editor& ed) {
    ed.set_sum_variant(sum + 1);
  }));
  integral_picture_->SetBitmap(integral < 0 ? wxBitmap(size)
                                            : sample_picture(k_integral_sample, size, ground, [integral](ceqn_editor& ed) {
                                                ed.set_integral_variant(integral + 1);
                                              }));
}

// Passes raw list positions, not variants or space codes, so whoever uses them must convert. A
// list with no selection gives -1.
void CDefineShapePage::read_into(style_sheet_controls& controls) const {
  style_sheet_controls::shape_controls shape;
  shape.space_position = space_->GetSelection();
  shape.shift_space_position = shift_space_->GetSelection();
  shape.sum_position = sum_->GetSelection();
  shape.integral_position = integral_->GetSelection();
  shape.head = spin_values();
  shape.arrow_preset = presets_->GetSelection();
  controls.shape = shape;
}

// Replaces what the controls show, including edits the user has made. Without a document the lists
// have no entries to select, so nothing is done.
void CDefineShapePage::refill(const style_refill& source) {
  if (!doc_) return;
  select(space_, space_code_to_index(source.space_code));
  select(shift_space_, space_code_to_index(source.shift_space_code));
  select(sum_, source.sum_shape - 1);
  select(integral_, source.integral_shape - 1);
  // Back to the first entry, the one with editable spins, as the incoming head need not match a
  // preset. No event follows from this call, so the spins and the display are updated explicitly
  // below.
  presets_->SetSelection(0);
  // Clamped like the document's head, so that the values lie within what the spins can hold.
  set_spin_values(clamped_to_spins(refill_measures_of(source.left_arrowhead)));
  UpdateArrowDisplay();
  show_shapes();
}
