/*
 * Turns the build identity into two UTF-8 text lines and stacks them under an enlarged program
 * name in a dialog fitted to its contents. Both line functions are static, so the text can be had
 * without a window.
 */
#include "app/CAboutDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/update_check.h"
#include "platform/number_format.h"

std::string CAboutDlg::version_line() {
  return vq::platform::format_printf("Version No. : %s  (%s-r%d)", std::string(build_identity::product_text).c_str(),
                                     std::string(build_identity::version_text).c_str(), build_identity::build);
}

std::string CAboutDlg::build_date_line() {
  return "Build Date : " + std::string(build_identity::release_date);
}

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(std::string(build_identity::product_text))) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* name = new wxStaticText(this, wxID_ANY, "Velmorant");
  name->SetFont(name->GetFont().Scaled(2.0f).Bold());
  sizer->Add(name, 0, wxALL, 15);
  sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(version_line())), 0, wxLEFT | wxRIGHT, 15);
  sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(build_date_line())), 0, wxLEFT | wxRIGHT | wxTOP, 15);
  // The wxID_OK id lets wxDialog's standard handling end the dialog, so no click handler is bound.
  auto* close = new wxButton(this, wxID_OK, "Close");
  sizer->Add(close, 0, wxALIGN_RIGHT | wxALL, 15);
  SetSizerAndFit(sizer);
  SetDefaultItem(close);
}
