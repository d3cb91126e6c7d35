#include "app/CViewPrintout.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/image.h>

#include "app/CVelmorantView.h"
#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"
#include "platform/dc/color.h"

namespace {

// A picture of width x height printer pixels, in the pixels of the device context
// the page is drawn into.
wxSize dc_page_scale(const wxDC& dc, std::int32_t page_w, std::int32_t page_h, std::int32_t width,
                     std::int32_t height) {
  int dc_w = 0, dc_h = 0;
  dc.GetSize(&dc_w, &dc_h);
  const double sx = page_w > 0 && dc_w > 0 ? static_cast<double>(dc_w) / page_w : 1.0;
  const double sy = page_h > 0 && dc_h > 0 ? static_cast<double>(dc_h) / page_h : 1.0;
  return {std::max(1, static_cast<int>(width * sx + 0.5)), std::max(1, static_cast<int>(height * sy + 0.5))};
}

}  // namespace

CViewPrintout::CViewPrintout(CVelmorantView* view) : wxPrintout("Velmorant"), view_(view) {}

void CViewPrintout::lay_out_for_print() {
  ceqn_editor& ed = *view_->editor();
  saved_zoom_ = ed.zoom;
  saved_marks_ = ed.screen_marks;
  saved_slots_ = ed.show_empty_slots;
  ed.zoom = geometry_.zoom;
  ed.screen_marks = 0;
  ed.show_empty_slots = 0;
  ed.mark_subtree(ed.root, ceq_flag_needs_layout, true);
  ed.relayout_full(ed.root);
}

void CViewPrintout::restore_screen_layout() {
  ceqn_editor& ed = *view_->editor();
  ed.zoom = saved_zoom_;
  ed.screen_marks = saved_marks_;
  ed.show_empty_slots = saved_slots_;
  invalidate_upwards(ed.root);
  ed.mark_subtree(ed.root, ceq_flag_needs_layout, true);
  ed.relayout_full(ed.root);
}

void CViewPrintout::OnPreparePrinting() {
  ceqn_editor* ed = view_ ? view_->editor() : nullptr;
  if (!ed || !ed->root) return;
  int ppi_x = 72, ppi_y = 72, page_w = 0, page_h = 0;
  GetPPIPrinter(&ppi_x, &ppi_y);
  GetPageSizePixels(&page_w, &page_h);
  geometry_.zoom = print_zoom(ppi_x);
  lay_out_for_print();
  geometry_ = make_print_geometry(ed->root->box.height(), ppi_x, ppi_y, page_h);
  restore_screen_layout();
}

void CViewPrintout::GetPageInfo(int* min_page, int* max_page, int* from, int* to) {
  *min_page = *from = 1;
  *max_page = *to = geometry_.page_count;
}

bool CViewPrintout::HasPage(int page) { return page >= 1 && page <= geometry_.page_count; }

bool CViewPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  ceqn_editor* ed = view_ ? view_->editor() : nullptr;
  if (!dc || !ed || !ed->root || !HasPage(page)) return false;
  int ppi_x = 72, ppi_y = 72, page_w = 0, page_h = 0;
  GetPPIPrinter(&ppi_x, &ppi_y);
  GetPageSizePixels(&page_w, &page_h);
  lay_out_for_print();
  // The slice of this page, in printer pixels: the root's width by what is left
  // of the printed height. It is drawn unstretched (layout units) and then
  // stretched by the ratio of the resolutions.
  const double stretch = static_cast<double>(ppi_y) / std::max(1, ppi_x);
  const std::int32_t width = page_picture_width(ed->root->box.width(), page_w);
  const std::int32_t top = (page - 1) * geometry_.page_height;
  const std::int32_t height = std::max(1, std::min(geometry_.page_height, geometry_.printed_height - top));
  const std::int32_t layout_top = static_cast<std::int32_t>(top / stretch);
  const std::int32_t layout_height = std::max(1, static_cast<std::int32_t>(height / stretch + 0.5));
  vq::platform::cairo_dc image(width, layout_height);
  image.set_bk_mode(vq::platform::background_mode::transparent);
  image.set_viewport_origin({-ed->root->box.left, -ed->root->box.top - layout_top});
  view_->renderer().draw_equation(&image, ed->root);
  wxImage picture(width, layout_height);
  if (!picture.IsOk()) {
    restore_screen_layout();
    return false;
  }
  for (std::int32_t y = 0; y < layout_height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      const auto c = image.pixel(x, y).value_or(0xFFFFFF);
      picture.SetRGB(x, y, vq::platform::red_of(c), vq::platform::green_of(c), vq::platform::blue_of(c));
    }
  }
  // The device context may be smaller than the page (a print preview draws the page
  // into a picture of the screen's size): the picture shrinks with it.
  const wxSize device = dc_page_scale(*dc, page_w, page_h, width, height);
  if (device.x != width || device.y != layout_height) picture.Rescale(device.x, device.y, wxIMAGE_QUALITY_HIGH);
  dc->DrawBitmap(wxBitmap(picture), 0, 0);
  restore_screen_layout();
  return true;
}
