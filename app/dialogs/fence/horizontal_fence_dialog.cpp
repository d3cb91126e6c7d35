/*
 * Shows two grids of numbered radio buttons, upper and lower, all disabled along with OK. The
 * constructor does all the work: it looks for a bar template around the caret and derives the
 * change box and the width label from it. No handler is bound here, so the document is only read.
 */
#include "app/dialogs/fence/horizontal_fence_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/template_commands.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_align.h"
#include "editor/ceqn_editor.h"

horizontal_fence_dialog::horizontal_fence_dialog(wxWindow* parent, ceqn_editor& editor, bool change_mode)
    : wxDialog(parent, wxID_ANY, "Horizontal Bars and Fences") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* strips = new wxBoxSizer(wxHORIZONTAL);
  for (bool upper : {true, false}) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, upper ? "Upper" : "Lower");
    auto* grid = new wxGridSizer(6, 2, 2);
    for (int i = 0; i < 36; ++i) {
      // Ids run 2100..2135 and 2200..2235 while the labels count from 1; entry 0 opens a separate
      // group for each grid.
      auto* radio = new wxRadioButton(box->GetStaticBox(), (upper ? 2100 : 2200) + i, wxString::Format("%d", i + 1),
                                      wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
      radio->Disable();
      grid->Add(radio);
    }
    box->Add(grid, 0, wxALL, 4);
    strips->Add(box, 0, wxALL, 6);
  }
  top->Add(strips);
  auto* script = new wxCheckBox(this, 3403, "Use Script box");
  auto* width = new wxButton(this, 3404, "Fence Width...");
  auto* change = new wxCheckBox(this, 3303, "Change the current Fence, \ninstead of adding a new one");
  // The template subtypes that count as a bar or fence for the search around the caret.
  static constexpr std::int32_t bars[] = {45, 46, 3, 4};
  ceq* bar = template_commands::enclosing(editor, bars);
  change->SetValue(change_mode);
  if (bar) {
    change->Enable();
    // Outside change mode the box starts ticked unless the bar is itself the current item of a
    // block selection.
    if (!change_mode) change->SetValue(bar != editor.cur_item || !editor.block_sel);
    if (change_mode && change->GetValue()) change->Disable();
    // The level counts as 0 when the bar has no info or info of another class; the is_a test must
    // come before the cast.
    const std::int32_t level = bar->info && bar->info->is_a(cinfo_align::class_name)
                                   ? static_cast<const cinfo_align*>(bar->info)->align_value
                                   : 0;
    // A level of 3 reads "Fence Width... (+3)"; 0 keeps the plain label.
    if (level != 0) width->SetLabel(wxString::Format("%s (%+d)", "Fence Width...", level));
  } else {
    // With no bar found this overrides the change_mode value set above.
    change->SetValue(false);
    change->Disable();
  }
  top->Add(script, 0, wxALL, 4);
  top->Add(width, 0, wxALL, 4);
  top->Add(change, 0, wxALL, 4);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = new wxButton(this, wxID_OK, "OK");
  ok->Disable();
  buttons->Add(ok, 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  top->Add(buttons, 0, wxALL, 6);
  SetSizerAndFit(top);
}
