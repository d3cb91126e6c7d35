/*
 * Shows one picture at a time by number, calling the draw function on first need and keeping the
 * result for later paints.
 */
#include "app/dialogs/style/picture_frame.h"

#include <wx/dcclient.h>

picture_frame::picture_frame(wxWindow* parent, wxWindowID id, wxSize size,
                             std::function<wxBitmap(std::int32_t)> draw)
    : wxPanel(parent, id, wxDefaultPosition, size), draw_(std::move(draw)) {
  SetMinSize(size);
  Bind(wxEVT_PAINT, &picture_frame::OnPaint, this);
}

void picture_frame::show(std::int32_t number) {
  if (number == number_) return;
  number_ = number;
  Refresh(false);
}

const wxBitmap& picture_frame::picture() {
  auto found = pictures_.find(number_);
  // An invalid bitmap is kept too, so a number without a picture is also asked for only once.
  if (found == pictures_.end()) found = pictures_.emplace(number_, draw_(number_)).first;
  return found->second;
}

void picture_frame::OnPaint(wxPaintEvent&) {
  // wxWidgets needs this DC in a paint handler even when nothing is drawn.
  wxPaintDC dc(this);
  const wxBitmap& p = picture();
  if (p.IsOk()) dc.DrawBitmap(p, 0, 0);
}
