#pragma once
// A dialog's text of more than a few words: its lines broken to fit a width, so that
// the sizer gives it every line it takes. A text given a fixed width that never
// breaks its lines shows its first line only, cut short.
#include <wx/stattext.h>

// `width` in pixels at the screen's standard resolution.
wxStaticText* new_wrapped_text(wxWindow* parent, const wxString& text, int width, wxWindowID id = wxID_ANY);
