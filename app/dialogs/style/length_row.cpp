/*
 * Ties a number field and a unit list to a length_field that decides what both show. Typing goes
 * through type and a unit choice through choose_unit, and both end in settle, which copies the
 * model back to the controls and shows any message.
 */
#include "app/dialogs/style/length_row.h"

#include <wx/choice.h>

#include "app/dialogs/dialog_messages.h"
#include "core/services/message_texts.h"
#include "ui/controls/CNumEdit.h"

namespace {
constexpr int k_field_width = 64;
constexpr int k_list_width = 72;
}  // namespace

length_row::length_row(wxWindow* parent, std::int32_t field_id, std::int32_t list_id, length_field model,
                       std::function<void()> on_focus)
    : model_(std::move(model)) {
  field_ = new CNumEdit(parent, field_id, {}, wxSize(k_field_width, -1));
  list_ = new wxChoice(parent, list_id, wxDefaultPosition, wxSize(k_list_width, -1));
  // The list takes the model's entries in order, so its selection index can go straight to
  // choose_unit.
  for (const char* unit : model_.unit_entries()) list_->Append(unit);
  field_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { type(field_->GetValue().utf8_string()); });
  list_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { settle(model_.choose_unit(list_->GetSelection())); });
  for (wxWindow* w : {static_cast<wxWindow*>(field_), static_cast<wxWindow*>(list_)}) {
    w->Bind(wxEVT_SET_FOCUS, [on_focus](wxFocusEvent& e) {
      if (on_focus) on_focus();
      e.Skip();
    });
  }
}

void length_row::type(const std::string& text) {
  // Text that the model already holds is no edit, so an event that merely echoes it ends here.
  if (text == model_.text()) return;
  settle(model_.edit(text));
}

void length_row::settle(std::optional<std::int32_t> message) {
  const wxString text = wxString::FromUTF8(model_.text());
  // Written only when different, so that typing is not disturbed; ChangeValue sends no text event
  // that would lead back into type.
  if (field_->GetValue() != text) field_->ChangeValue(text);
  list_->SetSelection(model_.selection() >= 0 ? model_.selection() : wxNOT_FOUND);
  if (message) tell(load_message_text(*message));
}
