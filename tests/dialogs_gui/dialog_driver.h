#pragma once
// The dialogs run in this process under the toolkit (started once for the program,
// with a plain application object): a script runs inside the dialog's modal loop and
// clicks its buttons as events; message boxes go to a recording notifier.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>

#include "platform/memory_profile_store.h"
#include "platform/recording_notifier.h"

namespace vq::test {

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::int32_t stored(std::string_view key, std::int32_t def = -12345) const {
    return profile->get_int("VQSetting", key, def);
  }

  vq::platform::memory_profile_store* profile = nullptr;
  vq::platform::recording_notifier* notes = nullptr;
};

// Runs `script` inside the dialog's modal loop; a script that does not close the
// dialog gets it closed with wxID_ABORT. The dialog's result.
template <class F>
int run_modal(wxDialog& dialog, F script) {
  dialog.CallAfter([&dialog, script] {
    script();
    if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
  });
  return dialog.ShowModal();
}

// A button of the dialog pressed (the dialog's handler for that id runs).
inline void click(wxWindow& dialog, int id) {
  wxCommandEvent e(wxEVT_BUTTON, id);
  e.SetEventObject(&dialog);
  dialog.ProcessWindowEvent(e);
}

// A radio button or check box clicked by the user.
inline void click(wxRadioButton* radio) {
  radio->SetValue(true);
  wxCommandEvent e(wxEVT_RADIOBUTTON, radio->GetId());
  e.SetEventObject(radio);
  e.SetInt(1);
  radio->ProcessWindowEvent(e);
}
inline void click(wxCheckBox* box) {
  box->SetValue(!box->GetValue());
  wxCommandEvent e(wxEVT_CHECKBOX, box->GetId());
  e.SetEventObject(box);
  e.SetInt(box->GetValue() ? 1 : 0);
  box->ProcessWindowEvent(e);
}
template <class T>
T* find(wxWindow& parent, int id) {
  return dynamic_cast<T*>(parent.FindWindow(id));
}

}  // namespace vq::test
