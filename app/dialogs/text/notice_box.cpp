/*
 * Shows a notice with a check box to suppress it, if the notice's key still wants it. The box only
 * collects the answer; show_notice passes the key, the button and the check box state on to be
 * recorded.
 */
#include "app/dialogs/text/notice_box.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/core/dialogs/notice_setting.h"
#include "app/dialogs/wrapped_text.h"

notice_box::notice_box(wxWindow* parent, const std::string& text) : wxDialog(parent, wxID_ANY, "Velmorant Notice") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new_wrapped_text(this, wxString::FromUTF8(text), 540, 1151), 0, wxALL, 10);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  do_not_show_ = new wxCheckBox(this, 1150, "Do not show again.");
  row->Add(do_not_show_, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  row->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
  row->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);
  top->Add(row, 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(top);
}

void show_notice(wxWindow* parent, const std::string& text, const std::string& key) {
  if (!is_notice_wanted(key)) return;
  notice_box box(parent, text);
  const bool ok = box.ShowModal() == wxID_OK;
  // Called after Cancel too, with ok false, so the recording function can tell the two answers
  // apart.
  record_notice_answer(key, ok, box.do_not_show()->GetValue());
}
