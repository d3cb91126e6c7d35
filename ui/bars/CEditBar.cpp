/*
 * Builds the whole bar in the constructor: the four boxes are created and filled first, then added
 * as controls, followed by the buttons read from the tool bar resource. The boxes are child
 * windows of the bar, which destroys them, so the stored pointers do not own them. Realize closes
 * the sequence.
 */
#include "ui/bars/CEditBar.h"

#include "app/command_ids.h"
#include "app/format_bar_texts.h"
#include "ui/bars/HFlatComboBox.h"
#include "ui/bars/HFontComboBox.h"
#include "ui/bars/toolbar_pictures.h"
#include "ui/bars/toolbar_resource.h"

CEditBar::CEditBar(wxWindow* parent, bool ole_launch)
    : wxAuiToolBar(parent, cmd::wx_id(cmd::main_toolbar), wxDefaultPosition, wxDefaultSize,
                   wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT) {
  SetToolBitmapSize(wxSize(16, 16));
  font_ = new HFontComboBox(this, cmd::wx_id(cmd::font_combo), font_list(font_list::installed_families()));
  font_->SetPopupMinWidth(200);
  font_->SetToolTip("Font name of the current location");
  style_ = new CStyleComboBox(this, cmd::wx_id(cmd::style_combo), wxSize(k_style_width, -1), wxCB_READONLY);
  for (const char* entry : k_style_box_entries) style_->Append(entry);
  style_->SetSelection(0);
  style_->SetPopupMaxHeight(200);
  style_->SetToolTip("Font Style for the current location");
  // Typing into the size box sends nothing until Enter or a choice from the list.
  size_ = new HFlatComboBox(this, cmd::wx_id(cmd::size_combo), wxSize(k_size_width, -1), wxTE_PROCESS_ENTER);
  size_->set_reports_typing(false);
  for (const char* entry : {"6", "7", "8", "9", "10", "11", "12", "14", "18", "24"}) size_->Append(entry);
  // Index 6 counts from zero, so the box starts at "12".
  size_->SetSelection(6);
  size_->SetPopupMaxHeight(250);
  size_->SetToolTip("Font Size for the current location");
  style_set_ = new CStyleSetComboBox(this, cmd::wx_id(cmd::style_set_combo), wxSize(k_style_set_width, -1),
                                     wxCB_READONLY);
  for (const char* entry : k_style_set_fixed) style_set_->Append(entry);
  style_set_->SetSelection(0);
  style_set_->SetPopupMaxHeight(300);
  style_set_->SetPopupMinWidth(200);
  style_set_->SetToolTip("StyleSet list");
  // The order of these calls, not the order of creation, sets the places of the boxes from left to
  // right.
  AddControl(font_);
  AddControl(style_);
  AddControl(size_);
  AddControl(style_set_);
  AddSeparator();
  // When no resource loads, the bar still works with its boxes and the separator after them.
  if (const auto buttons = load_toolbar(ole_launch ? 129 : 128)) {
    for (const toolbar_button& b : *buttons) {
      // An entry with command 0 is a gap between button groups.
      if (b.command == 0) {
        AddSeparator();
      } else {
        AddTool(cmd::wx_id(b.command), wxString(), toolbar_picture(b));
      }
    }
  }
  SetToolDropDown(cmd::wx_id(cmd::file_open), true);
  // Lays out the items added so far, so it has to follow every AddControl, AddTool and
  // AddSeparator.
  Realize();
}
