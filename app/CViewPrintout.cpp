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

// How many pixels of the device context the page is drawn into a printer pixel
// takes, each way.
wxRealPoint dc_page_scale(const wxDC& dc, std::int32_t page_w, std::int32_t page_h) {
  int dc_w = 0, dc_h = 0;
  dc.GetSize(&dc_w, &dc_h);
  return {page_w > 0 && dc_w > 0 ? static_cast<double>(dc_w) / page_w : 1.0,
          page_h > 0 && dc_h > 0 ? static_cast<double>(dc_h) / page_h : 1.0};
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
  int ppi_x = 72, ppi_y = 72;
  GetPPIPrinter(&ppi_x, &ppi_y);
  geometry_.zoom = print_zoom(ppi_x);
  lay_out_for_print();
  geometry_ = make_print_geometry(ed->root->box.height(), ppi_x, ppi_y, printable().height);
  restore_screen_layout();
}

page_area CViewPrintout::printable() {
  int ppi_x = 72, ppi_y = 72, page_w = 0, page_h = 0, mm_w = 0, mm_h = 0;
  GetPPIPrinter(&ppi_x, &ppi_y);
  GetPageSizePixels(&page_w, &page_h);
  GetPageSizeMM(&mm_w, &mm_h);
  return printable_area(page_w, page_h, ppi_x, ppi_y, toolkit_page_margins(mm_w, mm_h));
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
  const page_area area = printable();
  lay_out_for_print();
  // The slice of this page, in printer pixels: the root's width by what is left
  // of the printed height. It is drawn unstretched (layout units) and then
  // stretched by the ratio of the resolutions.
  const double stretch = static_cast<double>(ppi_y) / std::max(1, ppi_x);
  const std::int32_t width = page_picture_width(ed->root->box.width(), area.width);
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
  const wxRealPoint scale = dc_page_scale(*dc, page_w, page_h);
  const wxSize device(std::max(1, static_cast<int>(width * scale.x + 0.5)),
                      std::max(1, static_cast<int>(height * scale.y + 0.5)));
  if (device.x != width || device.y != layout_height) picture.Rescale(device.x, device.y, wxIMAGE_QUALITY_HIGH);
  // Printing draws from the corner of the printable area, where the toolkit puts
  // the origin; a preview's picture is the whole paper, its margins included.
  const wxPoint at = IsPreview() ? wxPoint(static_cast<int>(area.left * scale.x + 0.5),
                                           static_cast<int>(area.top * scale.y + 0.5))
                                 : wxPoint(0, 0);
  dc->DrawBitmap(wxBitmap(picture), at.x, at.y);
  restore_screen_layout();
  return true;
}
