/*
 * Builds the modal preferences dialog and carries a preference_values between its controls and the
 * stored settings. show() fills the controls and values() reads them back, so a new preference
 * needs a line in both as well as a control. The constructor shows the current values once all the
 * controls exist. The factory button merely refills the controls; OK is what stores them, and it
 * also refreshes the open documents if text anti-aliasing changed.
 */
#include "app/dialogs/dialog_messages.h"
#include "app/dialogs/preferences/preference_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/core/context/app_context.h"
#include "app/core/context/app_frame.h"
#include "app/core/document/CVelmorantDoc.h"
#include "core/services/message_texts.h"
#include "core/services/user_settings.h"

namespace {
constexpr std::int32_t k_confirm_delete_warning = 57659;
}

preference_dialog::preference_dialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Application-wide Preferences") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* view = new wxStaticBoxSizer(wxVERTICAL, this, "Default View options");
  auto* zoom_row = new wxBoxSizer(wxHORIZONTAL);
  zoom_row->Add(new wxStaticText(view->GetStaticBox(), wxID_ANY, "View rate for New Window:"), 0,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  zoom_ = new wxChoice(view->GetStaticBox(), 1117);
  // Entries follow the order of k_preference_zooms, because values() uses the selected position as
  // an index into that table. The doubled percent sign prints one, so 150 reads "150%".
  for (std::int32_t z : k_preference_zooms) zoom_->Append(wxString::Format("%d%%", z));
  zoom_row->Add(zoom_);
  view->Add(zoom_row, 0, wxALL, 4);
  anti_aliasing_ = new wxCheckBox(view->GetStaticBox(), 1392, "Turn Off Anti-Aliasing for Text");
  view->Add(anti_aliasing_, 0, wxALL, 4);
  top->Add(view, 0, wxEXPAND | wxALL, 6);

  auto* order = new wxStaticBoxSizer(wxHORIZONTAL, this, "Cursor Movement Order (in Fraction style templates)");
  // wxRB_GROUP begins the pair; the eastern button joins it, so choosing one clears the other.
  western_ = new wxRadioButton(order->GetStaticBox(), 1083, "Western - Numerator first", wxDefaultPosition,
                               wxDefaultSize, wxRB_GROUP);
  eastern_ = new wxRadioButton(order->GetStaticBox(), 1084, "Eastern - Denominator first");
  order->Add(western_, 0, wxALL, 4);
  order->Add(eastern_, 0, wxALL, 4);
  top->Add(order, 0, wxEXPAND | wxALL, 6);

  auto* misc = new wxStaticBoxSizer(wxVERTICAL, this, "Miscellaneous");
  wxWindow* box = misc->GetStaticBox();
  keep_selection_ = new wxCheckBox(box, 1275, "Keep the selection when inserting a template");
  confirm_delete_ = new wxCheckBox(box, 1370, "Confirm before deleting Buttons from UserItem");
  alert_format_ = new wxCheckBox(box, 1274, "Alert different file format version when opening files");
  missing_fonts_ = new wxCheckBox(box, 1276, "Check missing fonts while launching or opening files");
  auto_save_ = new wxCheckBox(box, 1277, "Auto Save equations when Velmorant app is suspended");
  auto_recover_ = new wxCheckBox(box, 1138, "Auto Recovery for unsaved windows after crash");
  updates_ = new wxCheckBox(box, 1139, "Notify if a newer version is available for download");
  // updates_ is left out of this loop because the shift-key note has to sit directly below the
  // auto-recovery box, with updates_ after it.
  for (wxCheckBox* c : {keep_selection_, confirm_delete_, alert_format_, missing_fonts_, auto_save_, auto_recover_}) {
    misc->Add(c, 0, wxALL, 3);
  }
  misc->Add(new wxStaticText(box, 1157, "(shift key while launching discards un-recoved files.)"), 0, wxLEFT, 24);
  misc->Add(updates_, 0, wxALL, 3);
  top->Add(misc, 0, wxEXPAND | wxALL, 6);
  top->Add(new wxStaticText(this, wxID_ANY, "Some changes will be applied when opening a new window."), 0, wxALL, 6);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, 1093, "&Factory Setting"), 0, wxALL, 3);
  top->Add(buttons, 0, wxALL, 6);
  SetSizerAndFit(top);
  // Must follow the creation of every control, since show() writes through all the member
  // pointers.
  show(preference_values::current());

  // Warns when the user clears the box, and leaves it cleared. SetValue() sends no event, so
  // show() and the factory button do not bring up this message.
  confirm_delete_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    if (!confirm_delete_->GetValue()) {
      tell(load_message_text(k_confirm_delete_warning));
    }
  });
  // Button events travel up to the parent, so the dialog can catch this one by id without keeping
  // a pointer to the button.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { factory_setting(); }, 1093);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // Read before store(), which updates the settings in memory; read afterwards, it would equal
    // the new value and no document would be refreshed.
    const std::int32_t quality = get_user_settings().AntiAliasingOFF;
    values().store(std::time(nullptr));
    // The text of every open equation is drawn again with or without anti-aliasing.
    if (get_user_settings().AntiAliasingOFF != quality) {
      // Without a main frame there are no documents to refresh, and the dialog simply closes.
      if (app_frame* frame = core_main_frame()) {
        for (CVelmorantDoc* doc : frame->documents()) doc->OnRefresh();
      }
    }
    // The event is not skipped, so wxDialog's own OK handling does not run and the modal loop has
    // to be ended here.
    EndModal(wxID_OK);
  }, wxID_OK);
}

void preference_dialog::show(const preference_values& v) {
  zoom_->SetSelection(preference_zoom_index(v.zoom));
  anti_aliasing_->SetValue(v.anti_aliasing_off);
  // Both buttons are set from the one flag, so the pair agrees whichever was chosen before.
  western_->SetValue(v.western);
  eastern_->SetValue(!v.western);
  keep_selection_->SetValue(v.keep_selection);
  confirm_delete_->SetValue(v.confirm_delete);
  alert_format_->SetValue(v.alert_diff_format);
  missing_fonts_->SetValue(v.check_missing_font);
  auto_save_->SetValue(v.auto_save_when_suspended);
  auto_recover_->SetValue(v.auto_recover);
  updates_->SetValue(v.notify_updates);
}

// Reads the controls without storing anything. The western button alone decides the cursor order,
// the eastern one being its opposite.
preference_values preference_dialog::values() const {
  preference_values v;
  const int zoom = zoom_->GetSelection();
  // With nothing selected GetSelection() gives -1, which would turn into a huge index; entry 3 is
  // used instead, so the table needs at least four entries.
  v.zoom = k_preference_zooms[static_cast<std::size_t>(zoom == wxNOT_FOUND ? 3 : zoom)];
  v.anti_aliasing_off = anti_aliasing_->GetValue();
  v.western = western_->GetValue();
  v.keep_selection = keep_selection_->GetValue();
  v.confirm_delete = confirm_delete_->GetValue();
  v.alert_diff_format = alert_format_->GetValue();
  v.check_missing_font = missing_fonts_->GetValue();
  v.auto_save_when_suspended = auto_save_->GetValue();
  v.auto_recover = auto_recover_->GetValue();
  v.notify_updates = updates_->GetValue();
  return v;
}
