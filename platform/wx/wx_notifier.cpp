#include "platform/wx/wx_notifier.h"

#include "platform/wx/centred_dialog.h"

#include <wx/app.h>
// The generic box builds on the base class the platform's header declares.
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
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

// A box belongs to the main window once it is on screen, and stands over its middle;
// without a parent the desktop would put it in a corner of the screen.
wxWindow* owner() {
  wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  return top && top->IsShown() && !top->IsBeingDeleted() ? top : nullptr;
}

// The button that closed the box (wxID_OK, wxID_YES, ...). The toolkit's own box
// cannot be placed (the desktop puts it where it likes, often in a corner): this one
// centres itself on its owner.
int show_box(std::string_view text, const wxString& title, long style) {
  wxGenericMessageDialog box(owner(), wxString::FromUTF8(text.data(), text.size()), title, style | wxCENTRE);
  centre_on_parent_when_shown(box);
  return box.ShowModal();
}

}  // namespace

void wx_notifier::show_ok(std::string_view text, message_style style) {
  show_box(text, caption(), wxOK | icon_of(style));
}

void wx_notifier::show_ok_titled(std::string_view text, std::string_view title, message_style style) {
  show_box(text, wxString::FromUTF8(title.data(), title.size()), wxOK | icon_of(style));
}

bool wx_notifier::ask_yes_no(std::string_view text, message_style style) {
  return show_box(text, caption(), wxYES_NO | icon_of(style)) == wxID_YES;
}

void wx_notifier::beep() { wxBell(); }

}  // namespace vq::platform
