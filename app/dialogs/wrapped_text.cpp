/*
 * Wraps the label once, at creation, scaling the width to the parent's display.
 */
#include "app/dialogs/wrapped_text.h"

wxStaticText* new_wrapped_text(wxWindow* parent, const wxString& text, int width, wxWindowID id) {
  auto* label = new wxStaticText(parent, id, text);
  label->Wrap(parent->FromDIP(width));
  return label;
}
