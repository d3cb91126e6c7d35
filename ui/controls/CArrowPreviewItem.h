#pragma once
// The arrowhead preview of the Define Shape page: the left head of four measures
// (height, peak distance, centre distance, line thickness), drawn through the device
// context layer. Nothing is drawn until it has values.
#include <wx/panel.h>

#include "app/core/dialogs/style/shape_values.h"

class CArrowPreviewItem : public wxPanel {
 public:
  CArrowPreviewItem(wxWindow* parent, wxWindowID id, const wxSize& size);
  // The scale is not shown; the preview is repainted.
  void set_values(const arrow_head_values& v);
  const arrow_head_values& values() const { return values_; }

 private:
  void OnPaint(wxPaintEvent& e);

  arrow_head_values values_{-1, -1, -1, -1, 1};
};
