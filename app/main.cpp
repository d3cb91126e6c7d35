// VelmorantPro: the equation editor's window.
#include <wx/app.h>

#include "app/CVelmorantApp.h"

int main(int argc, char** argv) {
  wxApp::SetInstance(new CVelmorantApp);
  return wxEntry(argc, argv);
}
