#pragma once
// The pictures of the tool bar buttons, made at run time from their descriptions.
#include <wx/bitmap.h>

#include "ui/bars/toolbar_resource.h"

// A picture of the given size for a button: the theme's picture for "art" (a
// letter when the theme has none), a letter for "text", three lines for "lines".
wxBitmap toolbar_picture(const toolbar_button& button, int size = 16);
