#include "platform/wx/wx_notifier.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace vq::platform {
namespace {

long icon_of(message_style style) {
  switch (style) {
    case message_style::information: return wxICON_INFORMATION;
    case message_style::warning: return wxICON_WARNING;
    case message_style::error: return wxICON_ERROR;
    case message_style::question: return wxICON_QUESTION;
  }
  return wxICON_INFORMATION;
}

wxString caption() { return wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("VelmorantPro"); }

}  // namespace

void wx_notifier::show_ok(std::string_view text, message_style style) {
  wxMessageBox(wxString::FromUTF8(text.data(), text.size()), caption(), wxOK | icon_of(style));
}

void wx_notifier::show_ok_titled(std::string_view text, std::string_view title, message_style style) {
  wxMessageBox(wxString::FromUTF8(text.data(), text.size()), wxString::FromUTF8(title.data(), title.size()),
               wxOK | icon_of(style));
}

bool wx_notifier::ask_yes_no(std::string_view text, message_style style) {
  return wxMessageBox(wxString::FromUTF8(text.data(), text.size()), caption(),
                      wxYES_NO | icon_of(style)) == wxYES;
}

void wx_notifier::beep() { wxBell(); }

}  // namespace vq::platform
