/*
 * Edits the spacing between neighbouring kinds of parts and around function names. model_ holds
 * the state: the handlers pass each choice to it as it is made, and show_model copies its
 * positions and picture number back into the controls. An option goes through fill_parts instead,
 * because it may change how many parts the lists offer. Nothing is collected from the controls at
 * the end, so a new control must report to model_ in its own handler.
 */
#include "app/dialogs/style/CPageTeXRule.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/core/dialogs/style/shape_values.h"
#include "app/core/dialogs/style/spacing_pages.h"
#include "app/dialogs/style/picture_frame.h"
#include "app/dialogs/style/style_pictures.h"

namespace {

// One above the part numbers 1 to 11, so both picture frames can share draw_picture without a
// clash.
constexpr std::int32_t k_function_picture = 12;  // the fixed picture below the part's one
constexpr int k_small_card_height = 110;

// What each part class looks like in its picture.
// clang-format off
constexpr picture_sample k_part_samples[11] = {
    {palette_kind::symbol_items, 1, 0},     // ordinary: a letter
    {palette_kind::template_items, 8, 0},   // large operator
    {palette_kind::symbol_items, 10, 0},    // single operator
    {palette_kind::symbol_items, 10, 1},    // binary operator
    {palette_kind::symbol_items, 5, 0},     // relation
    {palette_kind::template_items, 0, 0},   // opening: a fence
    {palette_kind::template_items, 0, 0},   // closing
    {palette_kind::symbol_items, 8, 0},     // punctuation: dots
    {palette_kind::template_items, 1, 0},   // inner template: a fraction
    {palette_kind::symbol_items, 15, 0},    // alphabet character
    {palette_kind::symbol_items, 15, 1},    // numeric character
};
// clang-format on

wxChoice* space_list(wxWindow* parent, int id) {
  // The three spacing lists are filled from the same entries, so a position means the same width
  // in each.
  auto* list = new wxChoice(parent, id);
  for (const char* entry : k_space_width_entries) list->Append(wxString::FromUTF8(entry));
  return list;
}

void select(wxChoice* list, std::int32_t position) {
  // A position outside the list becomes no selection, since wxChoice does not accept an invalid
  // index. An empty list therefore ends up with none.
  list->SetSelection(position >= 0 && position < static_cast<std::int32_t>(list->GetCount()) ? position : wxNOT_FOUND);
}

}  // namespace

CPageTeXRule::CPageTeXRule(wxWindow* parent, ceqn* doc) : wxPanel(parent), model_(doc) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* heading = new wxStaticText(this, wxID_ANY, wxString());
  heading->SetFont(heading->GetFont().Bold());
  heading->SetLabel("Customizing TeX Spacing Rule");  // measured in its bold font
  top->Add(heading, 0, wxEXPAND | wxALL, 4);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, "Define spacing (TeX rule) between parts:"), 0, wxALL, 3);
  // All three boxes are made here with one handler, then placed separately: the first above the
  // part lists, the second below the in-between list, the third below the function lists.
  for (std::size_t i = 0; i < options_.size(); ++i) {
    options_[i] = new wxCheckBox(this, k_tex_rule_options[i].control, k_tex_rule_options[i].text);
    options_[i]->Bind(wxEVT_CHECKBOX, [this, i](wxCommandEvent&) {
      model_.set_option(static_cast<std::int32_t>(i), options_[i]->GetValue());
      // The part lists may need another length under the new option, so they are checked before
      // the model is shown.
      fill_parts();
    });
  }
  column->Add(options_[0], 0, wxALL, 3);
  auto* parts = new wxFlexGridSizer(2, 4, 8);
  parts->Add(new wxStaticText(this, wxID_ANY, "Left part"));
  parts->Add(new wxStaticText(this, wxID_ANY, "Right part"));
  left_ = new wxChoice(this, k_left_part_list);
  right_ = new wxChoice(this, k_right_part_list);
  parts->Add(left_);
  parts->Add(right_);
  column->Add(parts, 0, wxALL, 3);
  column->Add(new wxStaticText(this, wxID_ANY, "In-between Spacing"), 0, wxLEFT | wxTOP, 3);
  between_ = space_list(this, k_between_list);
  column->Add(between_, 0, wxALL, 3);
  column->Add(options_[1], 0, wxALL, 3);
  column->Add(new wxStaticLine(this), 0, wxEXPAND | wxTOP | wxBOTTOM, 4);
  column->Add(new wxStaticText(this, wxID_ANY, "Spacing for Function style:"), 0, wxALL, 3);
  auto* functions = new wxFlexGridSizer(2, 4, 8);
  functions->Add(new wxStaticText(this, wxID_ANY, "Before/After Function:"), 0, wxALIGN_CENTER_VERTICAL);
  around_ = space_list(this, k_function_around_list);
  functions->Add(around_);
  functions->Add(new wxStaticText(this, wxID_ANY, "Betwn Function chars:"), 0, wxALIGN_CENTER_VERTICAL);
  inside_ = space_list(this, k_function_inside_list);
  functions->Add(inside_);
  column->Add(functions, 0, wxALL, 3);
  column->Add(options_[2], 0, wxALL, 3);
  body->Add(column, 0, wxALL, 4);
  auto* pictures = new wxBoxSizer(wxVERTICAL);
  picture_ = new picture_frame(this, k_picture_frame_id, wxSize(k_card_width, k_small_card_height),
                               [this](std::int32_t n) { return draw_picture(n); });
  pictures->Add(picture_, 0, wxALL, 4);
  auto* function_picture = new picture_frame(this, wxID_ANY, wxSize(k_card_width, k_small_card_height),
                                             [this](std::int32_t n) { return draw_picture(n); });
  // Shown once and not kept in a member, because this picture does not depend on the model.
  function_picture->show(k_function_picture);
  pictures->Add(function_picture, 0, wxALL, 4);
  body->Add(pictures, 0);
  top->Add(body, 1, wxEXPAND);
  SetSizerAndFit(top);

  left_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    model_.choose_part(true, left_->GetSelection());
    // The in-between space belongs to the pair of parts, so a new left or right part calls for a
    // fresh look at the model.
    show_model();
  });
  right_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    model_.choose_part(false, right_->GetSelection());
    show_model();
  });
  // The list already shows the new choice, so nothing is refreshed here or in the two handlers
  // below.
  between_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { model_.choose_between(between_->GetSelection()); });
  // The flag tells the two function spaces apart: false is around the name, true is between its
  // characters.
  around_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { model_.choose_function_space(false, around_->GetSelection()); });
  inside_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { model_.choose_function_space(true, inside_->GetSelection()); });

  // The part lists are still empty here and fill_parts fills them. If the model does not open, the
  // three spacing lists, filled when they were made, are cleared so that all five lists are empty.
  if (model_.open()) {
    fill_parts();
    for (std::size_t i = 0; i < options_.size(); ++i) options_[i]->SetValue(model_.option(static_cast<std::int32_t>(i)));
  } else {
    between_->Clear();
    around_->Clear();
    inside_->Clear();
  }
  picture_->show(model_.picture());
}

void CPageTeXRule::fill_parts() {
  for (wxChoice* list : {left_, right_}) {
    // A list that already has the right length is kept. With 9 entries and a part count of 11, it
    // is cleared and refilled from entries 0 to 10, so k_part_entries must hold at least
    // part_count() names.
    if (static_cast<std::int32_t>(list->GetCount()) == model_.part_count()) continue;
    list->Clear();
    for (std::int32_t i = 0; i < model_.part_count(); ++i) list->Append(k_part_entries[static_cast<std::size_t>(i)]);
  }
  // Clearing a list drops its selection, so the model's positions have to be set again afterwards.
  show_model();
}

void CPageTeXRule::show_model() {
  // These calls send no choice events, so showing the model does not run the handlers that change
  // it.
  select(left_, model_.left());
  select(right_, model_.right());
  select(between_, model_.between());
  select(around_, model_.function_around());
  select(inside_, model_.function_inside());
  picture_->show(model_.picture());
}

void CPageTeXRule::refill(std::int32_t option_bits) {
  model_.refill(option_bits);
  show_model();
  // SetValue sends no event either, so the boxes take over the model's options without setting
  // them again.
  for (std::size_t i = 0; i < options_.size(); ++i) options_[i]->SetValue(model_.option(static_cast<std::int32_t>(i)));
}

wxBitmap CPageTeXRule::draw_picture(std::int32_t number) const {
  // Tested before the range check, which would reject 12.
  if (number == k_function_picture) {
    return sample_card({palette_kind::template_items, 9, 0}, "Spacing around and inside a function name",
                       wxSize(k_card_width, k_small_card_height));
  }
  // Part numbers count from 1: number 5 takes entry 4, the relation sample. Zero and numbers above
  // 11 give a null bitmap.
  if (number < 1 || number > static_cast<std::int32_t>(std::size(k_part_samples))) return wxNullBitmap;
  // The same index picks sample and caption, so k_part_samples and k_part_entries must keep the
  // same order.
  return sample_card(k_part_samples[number - 1], k_part_entries[static_cast<std::size_t>(number - 1)],
                     wxSize(k_card_width, k_small_card_height));
}
