#pragma once
#include <wx/app.h>

class CVelmorantApp : public wxApp {
 public:
  bool OnInit() override;
};
wxDECLARE_APP(CVelmorantApp);
