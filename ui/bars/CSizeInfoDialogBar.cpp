/*
 * Shows the active equation's measurements as text in a two-column grid. The constructor and the
 * unit list both lead to UpdateSizeInfo, which asks size_info_of for ready-made strings and puts
 * them into the labels by position.
 */
#include "ui/bars/CSizeInfoDialogBar.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/CVelmorantDocument.h"
#include "app/size_info.h"
#include "app/window_accessors.h"
#include "editor/ceqn_editor.h"

CSizeInfoDialogBar::CSizeInfoDialogBar(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  unit_ = new wxChoice(this, wxID_ANY);
  for (const char* u : {"pt", "q", "mm", "inch", "pica"}) unit_->Append(u);
  unit_->SetSelection(0);
  unit_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateSizeInfo(); });
  sizer->Add(unit_, 0, wxEXPAND | wxALL, 3);
  auto* grid = new wxFlexGridSizer(2, 2, 4);
  // Signs in front of the figures: width, height, baseline; then the margins.
  const char* signs[] = {"↔", "↕", "⎯", "⤒", "⇤", "⇥", "⤓"};
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // The three sizes are done; the heading and a spacer fill one whole grid row, so the signs
    // stay in the first column.
    if (i == 3) {
      grid->Add(new wxStaticText(this, wxID_ANY, "Margin"));
      grid->AddSpacer(1);
    }
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(signs[i])));
    fields_[i] = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(48, -1));
    grid->Add(fields_[i]);
  }
  sizer->Add(grid, 0, wxALL, 3);
  SetSizerAndFit(sizer);
  UpdateSizeInfo();
}

void CSizeInfoDialogBar::UpdateSizeInfo() {
  CVelmorantDocument* doc = get_active_document();
  unit_->Enable(doc != nullptr);
  if (!doc) {
    for (wxStaticText* f : fields_) f->SetLabel(wxString());
    return;
  }
  // The list index is passed on shifted by 2: "pt" at index 0 becomes 2, "pica" at index 4 becomes
  // 6. Reordering the list would change what each entry asks for.
  const size_info_texts t = size_info_of(doc->editor(), unit_->GetSelection() + 2);
  // This order has to match the signs in the constructor, as values and labels meet only by index.
  const std::string values[] = {t.width, t.height, t.baseline, t.margins[0], t.margins[1], t.margins[2], t.margins[3]};
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->SetLabel(wxString::FromUTF8(values[i]));
}
