#pragma once
// A device context that records what is drawn as enhanced-metafile records:
// pens, brushes and fonts as objects, lines, shapes, paths and text. Device
// coordinates are written (the origins are applied here), so the metafile
// plays without any mapping of its own. Copies of pixels are not recorded.
#include <memory>
#include <optional>
#include <vector>

#include "platform/dc/dc.h"
#include "platform/metafile/emf_builder.h"
#include "platform/metafile/metafile_objects.h"

namespace vq::platform {

class emf_dc : public dc {
 public:
  emf_dc();
  ~emf_dc() override;

  // A GDI comment after the drawing.
  void add_comment(std::span<const uint8_t> data) { builder_.add_comment(data); }
  // The metafile bytes; `frame` is the picture's rectangle in 0.01 mm.
  std::vector<uint8_t> finish(const irect& frame) const;

 protected:
  void do_line(ipoint from, ipoint to) override;
  void do_polyline(std::span<const ipoint> points) override;
  void do_polygon(std::span<const ipoint> points) override;
  void do_rectangle(const irect& r) override;
  void do_ellipse(const irect& r) override;
  void do_round_rect(const irect& r, std::int32_t cw, std::int32_t ch) override;
  void do_arc(const irect& r, ipoint start, ipoint end) override;
  void do_move_in_path(ipoint to) override;
  void do_fill_rect(const irect& r, const brush& b) override;
  void do_begin_path() override;
  void do_end_path() override;
  void do_fill_path() override;
  void do_stroke_path() override;
  void do_stroke_and_fill_path() override;
  void do_text_out(std::int32_t x, std::int32_t y, font_code code, std::string_view bytes) override;
  void do_fill_region(const region& r, const brush& b) override;
  void do_clip(const region* r) override;
  bool do_bit_blt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, dc& source, std::int32_t sx,
                  std::int32_t sy) override;

 private:
  struct selection;
  // Brings the metafile's selected pen, brush, font, colours and modes in
  // line with the DC's before a drawing record.
  void sync_pen(const pen& p);
  void sync_brush(const brush& b);
  void sync_font();
  void sync_modes();
  // Selects an object just made and deletes the one it replaces.
  void select_new(uint32_t slot, std::optional<uint32_t>& old);
  void record_points(uint32_t type16, uint32_t type32, std::span<const ipoint> points);
  void record_box(uint32_t type, const irect& r, std::span<const int32_t> extra = {});
  void record_path_paint(uint32_t type);
  void record(uint32_t type, std::span<const uint8_t> body);
  ipoint dev(ipoint p) { return to_device(p); }

  emf_builder builder_;
  metafile_handle_table handles_{1};
  std::unique_ptr<selection> selected_;
};

}  // namespace vq::platform
