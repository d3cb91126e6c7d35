/*
 * Takes one line of text from the user and feeds text to the editor character by character. The
 * two halves are independent: text() returns UTF-8, while enter_local_text expects UTF-32, so a
 * caller converts in between.
 */
#include "app/dialogs/text/local_input_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/editor_port.h"

local_input_dialog::local_input_dialog(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Input local statement") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  edit_ = new wxTextCtrl(this, 1146, "", wxDefaultPosition, wxSize(360, -1));
  top->Add(edit_, 0, wxEXPAND | wxALL, 10);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
  row->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);
  top->Add(row, 0, wxALIGN_RIGHT | wxALL, 6);
  SetSizerAndFit(top);
}

std::string local_input_dialog::text() const { return edit_->GetValue().utf8_string(); }

void enter_local_text(editor_port& port, const std::u32string& text) {
  for (const char32_t c : text) {
    // Only the carriage return makes a Return, so "\r\n" gives one and a lone "\n" gives none.
    if (c == U'\r') {
      port.run(editor_op::insert_return);
    } else if (c != U'\n' && c != 0) {
      port.type_character(static_cast<std::int32_t>(c), 0);
    }
  }
}
