// VelmorantPro: the equation editor's window.
#include "app/CVelmorantApp.h"

wxIMPLEMENT_APP(CVelmorantApp);
