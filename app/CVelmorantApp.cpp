#include "app/CVelmorantApp.h"

#include <wx/frame.h>

bool CVelmorantApp::OnInit() {
  auto* f = new wxFrame(nullptr, wxID_ANY, "VelmorantPro");
  f->Show();
  return true;
}
