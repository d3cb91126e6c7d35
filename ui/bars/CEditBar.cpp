#include "ui/bars/CEditBar.h"

#include <wx/choice.h>
#include <wx/combobox.h>

#include "app/command_ids.h"
#include "app/format_bar_texts.h"
#include "ui/bars/HFontComboBox.h"
#include "ui/bars/toolbar_pictures.h"
#include "ui/bars/toolbar_resource.h"

CEditBar::CEditBar(wxWindow* parent, bool ole_launch)
    : wxAuiToolBar(parent, cmd::wx_id(cmd::main_toolbar), wxDefaultPosition, wxDefaultSize,
                   wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT) {
  SetToolBitmapSize(wxSize(16, 16));
  font_ = new HFontComboBox(this, cmd::wx_id(cmd::font_combo), font_list(font_list::installed_families()));
  font_->SetToolTip("Font name of the current location");
  style_ = new wxChoice(this, cmd::wx_id(cmd::style_combo), wxDefaultPosition, wxSize(80, -1));
  for (const char* entry : k_style_box_entries) style_->Append(entry);
  style_->SetSelection(0);
  style_->SetToolTip("Font Style for the current location");
  size_ = new wxComboBox(this, cmd::wx_id(cmd::size_combo), "12", wxDefaultPosition, wxSize(70, -1), 0, nullptr,
                         wxTE_PROCESS_ENTER);
  for (const char* entry : {"6", "7", "8", "9", "10", "11", "12", "14", "18", "24"}) size_->Append(entry);
  size_->SetSelection(6);
  size_->SetToolTip("Font Size for the current location");
  // Typing into the size box sends nothing until Enter or a choice from the list.
  size_->Bind(wxEVT_TEXT, [](wxCommandEvent&) {});
  style_set_ = new wxComboBox(this, cmd::wx_id(cmd::style_set_combo), k_style_set_fixed[0], wxDefaultPosition,
                              wxSize(125, -1), 0, nullptr, wxCB_READONLY);
  for (const char* entry : k_style_set_fixed) style_set_->Append(entry);
  style_set_->SetSelection(0);
  style_set_->SetToolTip("StyleSet list");
  AddControl(font_);
  AddControl(style_);
  AddControl(size_);
  AddControl(style_set_);
  AddSeparator();
  if (const auto buttons = load_toolbar(ole_launch ? 129 : 128)) {
    for (const toolbar_button& b : *buttons) {
      if (b.command == 0) {
        AddSeparator();
      } else {
        AddTool(cmd::wx_id(b.command), wxString(), toolbar_picture(b));
      }
    }
  }
  SetToolDropDown(cmd::wx_id(cmd::file_open), true);
  Realize();
}
