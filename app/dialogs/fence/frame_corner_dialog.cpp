/*
 * Offers the frame styles as rows of radio buttons that form one group, with a box for changing
 * the current frame. The array index of a radio is its frame code, so select() and code()
 * translate directly between the two. Nothing is applied here: the choice is read through code()
 * and change_current().
 */
#include "app/dialogs/fence/frame_corner_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {

// The frame styles, by code, in the order of the strips.
constexpr const char* k_names[frame_corner_dialog::k_codes] = {
    "Rectangle", "Top", "Bottom", "Left", "Right", "Top and bottom", "Left and right", "Circle", "Ellipse",
    "Capsule", "Rounded", "Rounded more", "Round top", "Round bottom", "Cut corners", "Cut top",
    "Triangle up", "Triangle right", "Triangle down", "Triangle left", "Right triangle 1", "Right triangle 2",
    "Right triangle 3", "Right triangle 4", "Diamond", "Parallelogram", "Parallelogram 2", "Trapezoid",
    "Trapezoid 2", "Pentagon", "Hexagon", "Hexagon 2", "Chevron", "Chevron 2", "Octagon", "Star", "Star 2"};

// The strips and the codes of their radios, left to right.
const std::vector<std::vector<std::int32_t>>& strips() {
  // Each code from 0 to 36 must appear exactly once. The constructor fills radios_ only from these
  // lists, and select() and code() use its entries without a null test.
  static const std::vector<std::vector<std::int32_t>> s{
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
      {10, 11, 12, 13, 14, 15},
      {16, 20, 21, 17, 18, 22, 23, 19},
      {24, 25, 26, 27, 28, 29},
      {30, 31, 32, 33, 34, 35, 36}};
  return s;
}

}  // namespace

frame_corner_dialog::frame_corner_dialog(wxWindow* parent, std::int32_t code, bool change_allowed)
    : wxDialog(parent, wxID_ANY, "Frame Types and Corner Options") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  bool first = true;
  for (const auto& strip : strips()) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (std::int32_t c : strip) {
      // Only the very first radio opens a group, so a choice in one strip clears a choice in
      // another.
      radios_[c] = new wxRadioButton(this, 2100 + c, k_names[c], wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
      first = false;
      row->Add(radios_[c], 0, wxALL, 3);
    }
    top->Add(row, 0, wxALL, 3);
  }
  change_ = new wxCheckBox(this, 3303, "Change the current Frame");
  change_->Enable(change_allowed);
  change_->SetValue(change_allowed);
  top->Add(change_, 0, wxALL, 6);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  top->Add(buttons, 0, wxALL, 6);
  SetSizerAndFit(top);
  // Codes outside 0..36 fall back to the rectangle: 37 and -1 both select 0.
  select(code > 36 || code < 0 ? 0 : code);
}

// An out-of-range code is ignored and the present selection stays.
void frame_corner_dialog::select(std::int32_t code) {
  if (code >= 0 && code < k_codes) radios_[code]->SetValue(true);
}

// Scans for the checked radio and falls back to 0 when none is checked.
std::int32_t frame_corner_dialog::code() const {
  for (std::int32_t c = 0; c < k_codes; ++c) {
    if (radios_[c]->GetValue()) return c;
  }
  return 0;
}

// A disabled box counts as unticked, so the answer is false whenever changing was not allowed.
bool frame_corner_dialog::change_current() const { return change_->IsEnabled() && change_->GetValue(); }
