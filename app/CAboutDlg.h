#pragma once
// The About box: the program's name and the version lines of this build.
#include <string>

#include <wx/dialog.h>

class CAboutDlg : public wxDialog {
 public:
  explicit CAboutDlg(wxWindow* parent);
  // "Version No. : <product>  (<version>-r<build>)" and "Build Date : <date>".
  static std::string version_line();
  static std::string build_date_line();
};
