// The main frame's format bars: the edit bar's boxes, the status bar's style
// text, and showing the current attributes after every edit or caret move.
#include <filesystem>

#include <wx/dir.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "app/CMainFrame.h"
#include "app/dialogs/style_sets/style_set_dialog.h"
#include "app/CVelmorantApp.h"
#include "app/CVelmorantDocument.h"
#include "app/command_ids.h"
#include "app/core/document/CVelmorantDoc.h"
#include "app/format_bar_texts.h"
#include "app/format_commands.h"
#include "app/length_text.h"
#include "app/size_labels.h"
#include "app/window_accessors.h"
#include "app/wx_commands.h"
#include "app/wx_menu_builder.h"
#include "core/model/cunit.h"
#include "core/services/style_set_name.h"
#include "core/services/user_data_folders.h"
#include "editor/ceqn_editor.h"
#include "ui/bars/CEditBar.h"
#include "platform/codepage.h"
#include "platform/notifier.h"
#include "ui/bars/HFlatComboBox.h"
#include "ui/bars/HFontComboBox.h"
#include "ui/colors/CColorListDialogBar.h"
#include "core/model/ceq.h"

// Builds the edit bar, docks it as a toolbar pane in the top row and connects its boxes to the
// handlers below. The bar has to exist first, since the name source and the bindings all take
// their pointers from it.
void CMainFrame::create_edit_bar() {
  edit_bar_ = new CEditBar(this, wxGetApp().launch().ole_launch());
  // The lambda reads the box each time it is called, so the text is current and not a copy from
  // creation. It hands the text over in code page 1252, not UTF-8.
  style_set_name_ = std::make_unique<style_set_name_source>([box = edit_bar_->style_set_box()] {
    return vq::platform::utf8_to_cp1252(box->GetValue().utf8_string());
  });
  aui_.AddPane(edit_bar_, wxAuiPaneInfo().Name("Main Toolbar").Caption("Main Toolbar").ToolbarPane().Top().Row(0));
  edit_bar_->style_box()->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnStyleComboSelect(); });
  edit_bar_->font_box()->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnFontComboSelect(); });
  edit_bar_->size_box()->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSizeComboSelect(); });
  edit_bar_->size_box()->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) { OnSizeComboDropDown(); });
  // Enter applies the size box's text only where it was typed: in the size box.
  edit_bar_->size_box()->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnSizeEnter(); });
  edit_bar_->style_set_box()->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) { OnStyleSetDropDown(); });
  edit_bar_->style_set_box()->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) { OnStyleSetCloseUp(); });
  edit_bar_->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &CMainFrame::OnOpenDropDown, this,
                  cmd::wx_id(cmd::file_open));
}

// Changes nothing itself: the chosen entry's index is mapped to a command, which is sent to this
// frame. The focus then leaves the box for the frame.
void CMainFrame::OnStyleComboSelect() {
  if (!get_active_document()) return;
  send_command(this, style_box_command(edit_bar_->style_box()->GetSelection()));
  SetFocus();
}

void CMainFrame::OnFontComboSelect() {
  // The name is taken before SetFocus moves the focus away from the box.
  const std::string face = edit_bar_->font_box()->chosen();
  SetFocus();
  if (CVelmorantDocument* doc = get_active_document()) doc->formats().ApplyFontName(face);
}

void CMainFrame::OnSizeComboSelect() {
  CVelmorantDocument* doc = get_active_document();
  if (!doc) return;
  const std::int32_t unit = doc->editor().size_unit;
  // The entry's value is in the document's own size unit, while ApplyFontSize is given points,
  // hence the conversion through cunit. OnSizeEnter does the same with typed text.
  const float value = size_box_value(edit_bar_->size_box()->GetSelection(), unit);
  doc->formats().ApplyFontSize(cunit(unit, value).to_points_at(0.0f), false);
  SetFocus();
}

// Refills the list at each opening, because its entries are written in the unit of whichever
// document is active now. Without a document it holds one blank entry.
void CMainFrame::OnSizeComboDropDown() {
  HFlatComboBox* box = edit_bar_->size_box();
  box->Clear();
  CVelmorantDocument* doc = get_active_document();
  if (!doc) {
    box->Append(" ");
    return;
  }
  for (std::int32_t i = 0; i < k_size_items; ++i) {
    box->Append(wxString::FromUTF8(size_box_entry(i, doc->editor().size_unit)));
  }
  // Clear emptied the box, so the current size is put back as its text.
  ShowSizeText(doc->editor().cur_font_size);
}

void CMainFrame::OnSizeEnter() {
  CVelmorantDocument* doc = get_active_document();
  if (!doc) return;
  const float value = parse_length_text(edit_bar_->size_box()->GetValue().utf8_string());
  doc->formats().ApplyFontSize(cunit(doc->editor().size_unit, value).to_points_at(0.0f), false);
  SetFocus();
}

void CMainFrame::OnStyleSetDropDown() {
  // Entries 0..4 are fixed; the style sets of the folder follow.
  const std::filesystem::path folder = get_style_sets_folder();
  if (folder.empty()) return;
  CStyleSetComboBox* box = edit_bar_->style_set_box();
  while (box->GetCount() > 5) box->Delete(5);
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception, and only the fixed entries remain.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The match is case-sensitive and needs at least one character before the extension:
    // "Thin.vqs" is listed as "Thin", while ".vqs" and "Thin.VQS" are left out.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".vqs") == 0) {
      box->Append(wxString::FromUTF8(name.substr(0, name.size() - 4)));
    }
  }
}

void CMainFrame::OnStyleSetCloseUp() {
  // Must run before the entries from 5 on are deleted, as the selection may be one of them.
  apply_style_set_selection();
  if (get_style_sets_folder().empty()) return;
  CStyleSetComboBox* box = edit_bar_->style_set_box();
  while (box->GetCount() > 5) box->Delete(5);
}

// Acts on the box's entry: fixed entry 0 does nothing, entry 4 only returns the box to entry 0,
// entry 3 opens the dialog, and the other two fixed entries load settings. Text that matches none
// of these is taken as the name of a style set file.
void CMainFrame::apply_style_set_selection() {
  CStyleSetComboBox* box = edit_bar_->style_set_box();
  CVelmorantDocument* doc = get_active_document();
  const int s = box->GetSelection();
  const wxString t = box->GetStringSelection();
  if (!doc || s == 0 || t == CEditBar::k_style_set_fixed[0]) return;
  if (t == CEditBar::k_style_set_fixed[4]) {
    box->SetSelection(0);
    return;
  }
  if (s == 3) {
    box->SetSelection(0);
    run_style_set_dialog(this);
    return;
  }
  if (t == CEditBar::k_style_set_fixed[2]) {  // "Factory Setting"
    doc->editor().load_defaults();
    doc->OnRefresh();
    return;
  }
  const std::filesystem::path folder = get_style_sets_folder();
  if (t == CEditBar::k_style_set_fixed[1]) {  // "Default Setting"
    doc->core().ApplyStyleSetFile((folder / "DefaultSetting7.5.vqd").string());
    doc->sync_modified();
    return;
  }
  // Puts back the extension that OnStyleSetDropDown cut off, so "Thin" loads "Thin.vqs" from the
  // same folder.
  doc->core().ApplyStyleSetFile((folder / (t.utf8_string() + ".vqs")).string());
  doc->sync_modified();
  box->SetSelection(0);
}

void CMainFrame::OnOpenDropDown(wxAuiToolBarEvent& e) {
  // A click on the button itself, not its arrow, is skipped so that the toolbar goes on with its
  // normal handling.
  if (!e.IsDropDownClicked()) {
    e.Skip();
    return;
  }
  wxMenu menu;
  // Adds the files to this menu alone; the history does not keep a pointer to it, so it may live
  // on the stack.
  if (wxFileHistory* history = GetDocumentManager()->GetFileHistory()) history->AddFilesToMenu(&menu);
  if (menu.GetMenuItemCount() == 0) menu.Append(wxID_ANY, "Recent File")->Enable(false);
  const wxRect r = edit_bar_->GetToolRect(e.GetId());
  // The tool's rectangle is relative to the bar, but PopupMenu takes frame coordinates, so the
  // bar's position is added.
  PopupMenu(&menu, edit_bar_->GetPosition() + r.GetBottomLeft());
}

// One code may set the status text, select a style box entry, clear the box, or do several of
// these; what the code's display leaves unset stays as it was.
void CMainFrame::ShowStyleName(std::int32_t code) {
  const style_display d = display_of_style_code(code);
  if (d.pane_text && GetStatusBar()) GetStatusBar()->SetStatusText(wxString::FromUTF8(*d.pane_text), 0);
  if (d.style_box_entry) edit_bar_->style_box()->SetSelection(*d.style_box_entry);
  if (d.clear_style_box) edit_bar_->style_box()->SetSelection(wxNOT_FOUND);
}

void CMainFrame::ShowSizeText(float points) {
  CVelmorantDocument* doc = get_active_document();
  if (!doc) return;
  ceqn_editor& ed = doc->editor();
  // The single frame writes picas as a decimal number.
  const wxString label =
      wxString::FromUTF8(size_box_text(points, ed.size_unit, ed.get_full_size(), !single_document()));
  HFlatComboBox* box = edit_bar_->size_box();
  const int found = box->FindString(label);
  if (found != wxNOT_FOUND) box->SetSelection(found);
  // Shows sizes that are not in the list too, and ChangeValue raises no text event.
  box->ChangeValue(label);
}

// Names are cut to 127 bytes before the lookup; shorter ones pass unchanged.
void CMainFrame::SelectFontName(const std::string& face) { edit_bar_->font_box()->SelectFontName(face.substr(0, 127)); }

void CMainFrame::UpdateFormatBars(ceqn_editor* ed) {
  if (!ed) return;
  // The single frame shows the attributes as last filled.
  if (!single_document()) {
    // Marks the attributes as out of date so that the call below works them out afresh for the
    // current position.
    ed->attributes_dirty = 1;
    ed->update_current_attributes();
  }
  if (const auto code = style_code(ed->cur_style, ed->cur_uniform)) ShowStyleName(*code);
  // Runs after the style code, so where both write to the same place the weight's text or entry is
  // the one left showing.
  if (const auto code = weight_code(ed->cur_face)) ShowStyleName(*code);
  ShowSizeText(ed->cur_font_size);
  SelectFontName(std::string(ed->cur_font_name.c_str(), ed->cur_font_name.length()));
  SetZoomCombo(ed->zoom);
  UpdateSizeInfo();
  UpdateNudgeValues();
  if (color_bar_) {
    // The background of the current box, or of the box a box template around it frames.
    std::int32_t background = 0;
    if (ed->cur_box) {
      background = ed->cur_box->frame_color;
      // The walk starts at the current box itself and stops at the nearest match going up. That
      // box's first child then supplies the colour, or 0 if it has none; with no match the current
      // box's own colour stands.
      for (ceq* n = ed->cur_box; n; n = n->parent) {
        if (n->kind == 4 && n->subtype == 57) {
          background = n->child ? n->child->frame_color : 0;
          break;
        }
      }
    }
    // Bit 0x40 decides whether a text colour is passed: with cur_uniform 0x41 the bar gets
    // cur_color, with 0x3F it gets -1.
    color_bar_->SetCurrentColor((ed->cur_uniform & 0x40) ? ed->cur_color : -1, background);
    color_bar_->EnableApply(ed->block_sel != 0);
  }
}
