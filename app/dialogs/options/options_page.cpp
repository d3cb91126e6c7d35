#include "app/dialogs/options/options_page.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

wxStaticBoxSizer* options_page::group(wxSizer* parent, const char* title) {
  auto* g = new wxStaticBoxSizer(wxVERTICAL, this, title);
  parent->Add(g, 0, wxEXPAND | wxALL, 5);
  return g;
}

wxCheckBox* options_page::check(wxStaticBoxSizer* group, int id, const char* text, field32 field) {
  auto* box = new wxCheckBox(group->GetStaticBox(), id, wxString::FromUTF8(text));
  group->Add(box, 0, wxALL, 2);
  checks_.push_back({box, [this, field]() -> std::int32_t& { return record_.*field; }, {}, true});
  box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
    enable_controls();
    e.Skip();
  });
  return box;
}

wxCheckBox* options_page::check(wxStaticBoxSizer* group, int id, const char* text, field16 field) {
  auto* box = new wxCheckBox(group->GetStaticBox(), id, wxString::FromUTF8(text));
  group->Add(box, 0, wxALL, 2);
  checks_.push_back({box, {}, [this, field]() -> std::int16_t& { return record_.*field; }, true});
  box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
    enable_controls();
    e.Skip();
  });
  return box;
}

wxCheckBox* options_page::shown_only(wxStaticBoxSizer* group, int id, const char* text, field32 field) {
  wxCheckBox* box = check(group, id, text, field);
  checks_.back().stored = false;
  box->Disable();
  return box;
}

wxChoice* options_page::list(wxStaticBoxSizer* group, int id, const char* label, const std::vector<const char*>& items,
                             field16 field) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, wxString::FromUTF8(label)), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  auto* box = new wxChoice(group->GetStaticBox(), id);
  for (const char* item : items) box->Append(wxString::FromUTF8(item));
  row->Add(box);
  group->Add(row, 0, wxALL, 2);
  lists_.push_back({box, field});
  return box;
}

void options_page::load() {
  for (const bound_check& c : checks_) c.box->SetValue((c.field32 ? c.field32() : c.field16()) == 1);
  for (const bound_list& l : lists_) {
    const std::int32_t value = record_.*l.field;
    l.box->SetSelection(value >= 0 && value < static_cast<std::int32_t>(l.box->GetCount()) ? value : wxNOT_FOUND);
  }
  enable_controls();
}

void options_page::store() {
  for (const bound_check& c : checks_) {
    if (!c.stored) continue;
    const int on = c.box->GetValue() ? 1 : 0;
    if (c.field32) {
      c.field32() = on;
    } else {
      c.field16() = static_cast<std::int16_t>(on);
    }
  }
  // A list without selection leaves its field as it was.
  for (const bound_list& l : lists_) {
    if (l.box->GetSelection() != wxNOT_FOUND) record_.*l.field = static_cast<std::int16_t>(l.box->GetSelection());
  }
}
