/*
 * Builds the nudge panel and links its controls to the active document's editor. A pad release or
 * the button looks the document up afresh, changes the editor through it, then has the tree laid
 * out and shown again. UpdateNudgeValues goes the other way and writes the editor's offsets into
 * the fields. It uses ChangeValue, which sends no text event, so shown numbers bypass the typing
 * filter.
 */
#include "ui/bars/CNudgeDialogBar.h"

#include <cstdlib>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/CVelmorantDocument.h"
#include "app/window_accessors.h"
#include "editor/ceqn_editor.h"
#include "ui/bars/CNudgeButtonsItem.h"
#include "ui/bars/nudge_pad.h"

namespace {

// Four typed characters reach from -999 to 9999 at most, well inside the 32 bits on_apply casts
// to.
constexpr int k_field_length = 4;
// Layout marks cleared over the tree after a nudge, so that it is laid out again.
constexpr std::uint32_t k_layout_marks = 0xA000;

void refresh_after_nudge(CVelmorantDocument& doc) {
  ceqn_editor& ed = doc.editor();
  // An editor without a root has no tree to mark, but the document is still refreshed.
  if (ed.root) ed.mark_subtree(ed.root, k_layout_marks, false);
  doc.OnRefresh();
}

}  // namespace

CNudgeDialogBar::CNudgeDialogBar(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  SetName("Nudge");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  pad_ = new CNudgeButtonsItem(this, 1168);
  pad_->set_on_region([this](int region) { on_region(region); });
  sizer->Add(pad_, 0, wxALIGN_CENTER | wxALL, 2);
  sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 2);
  auto* grid = new wxFlexGridSizer(2, 2, 3);
  const char* signs[] = {"↔", "↕"};
  for (int i = 0; i < 2; ++i) {
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(signs[i])), 0, wxALIGN_CENTER_VERTICAL);
    auto* field = new wxTextCtrl(this, 1171 + i, "0", wxDefaultPosition, wxSize(48, -1));
    field->SetMaxLength(k_field_length);
    field->Bind(wxEVT_TEXT, [this, field](wxCommandEvent&) { filter(field); });
    grid->Add(field);
    (i == 0 ? x_ : y_) = field;
  }
  sizer->Add(grid, 0, wxALL, 3);
  apply_ = new wxButton(this, 1173, "Apply");
  apply_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { on_apply(); });
  sizer->Add(apply_, 0, wxEXPAND | wxALL, 3);
  SetSizerAndFit(sizer);
  // Runs last because it writes to the pad, both fields and the button, which must all exist by
  // then.
  UpdateNudgeValues();
}

void CNudgeDialogBar::filter(wxTextCtrl* field) {
  if (filtering_) return;
  const std::string text = field->GetValue().utf8_string();
  const auto caret = static_cast<std::size_t>(field->GetInsertionPoint());
  // The caret counts characters; the filter counts bytes: a caret at the end stays at the end.
  const std::size_t byte_caret = caret >= static_cast<std::size_t>(field->GetLastPosition()) ? text.size() : caret;
  const auto filtered = filter_nudge_field(text, byte_caret);
  // No result means the text may stand as typed, so neither text nor caret is touched.
  if (!filtered) return;
  filtering_ = true;
  field->ChangeValue(wxString::FromUTF8(filtered->text));
  // The caret is set after the text, since replacing the text moves the insertion point.
  field->SetInsertionPoint(static_cast<long>(filtered->caret));
  filtering_ = false;
}

void CNudgeDialogBar::enable_controls(bool on) {
  pad_->Enable(on);
  x_->Enable(on);
  y_->Enable(on);
  apply_->Enable(on);
}

void CNudgeDialogBar::UpdateNudgeValues() {
  CVelmorantDocument* doc = get_active_document();
  if (!doc) {
    enable_controls(false);
    x_->ChangeValue(wxString());
    y_->ChangeValue(wxString());
    return;
  }
  const nudge_values v = nudge_values_of(doc->editor());
  enable_controls(v.enabled);
  // Without an offset the fields keep their last text, although the controls have already been
  // enabled or disabled.
  if (!v.has_offset) return;
  x_->ChangeValue(wxString::Format("%d", v.x));
  y_->ChangeValue(wxString::Format("%d", v.y));
}

void CNudgeDialogBar::on_region(int region) {
  CVelmorantDocument* doc = get_active_document();
  if (!doc || region < 0 || region > 8) return;
  run_nudge_region(doc->editor(), region);
  // The editor has moved the item by now; the refresh comes before the offsets are read back into
  // the fields.
  refresh_after_nudge(*doc);
  UpdateNudgeValues();
}

void CNudgeDialogBar::on_apply() {
  CVelmorantDocument* doc = get_active_document();
  if (!doc) return;
  // strtol gives 0 when no number leads the text, so an empty field applies an offset of 0.
  const long x = std::strtol(x_->GetValue().utf8_string().c_str(), nullptr, 10);
  const long y = std::strtol(y_->GetValue().utf8_string().c_str(), nullptr, 10);
  doc->editor().set_nudge(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
  refresh_after_nudge(*doc);
}
