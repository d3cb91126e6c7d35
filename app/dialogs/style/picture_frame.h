#pragma once
// Where a style page shows its picture: the picture of the current number, drawn the
// first time it is painted and kept. Number 0, or one without a picture, shows nothing.
#include <cstdint>
#include <functional>
#include <map>

#include <wx/bitmap.h>
#include <wx/panel.h>

class picture_frame : public wxPanel {
 public:
  // `draw` makes the picture of a number (an invalid bitmap for none).
  picture_frame(wxWindow* parent, wxWindowID id, wxSize size, std::function<wxBitmap(std::int32_t)> draw);
  void show(std::int32_t number);
  std::int32_t number() const { return number_; }
  // The picture of the current number, drawn now when it was not yet.
  const wxBitmap& picture();

 private:
  void OnPaint(wxPaintEvent& e);

  std::function<wxBitmap(std::int32_t)> draw_;
  std::map<std::int32_t, wxBitmap> pictures_;
  std::int32_t number_ = 0;
};
