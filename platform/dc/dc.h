#pragma once
// The device context: the stand-in for what the drawing code asks of a GDI DC.
// The base keeps the state (objects selected, colours, modes, origins, current
// position, path bracket) and forwards drawing to a back-end (recording_dc for
// tests, cairo_dc for images and the screen).
//
// Coordinates are logical: device = logical - window origin + viewport origin.
// Text is written with its cell's top-left at (x, y) (GDI's TA_TOP | TA_LEFT).
// Between begin_path and end_path, move_to/line_to/polyline/polygon/ellipse/
// rectangle/arc only add figures to the path; fill_path, stroke_path and
// stroke_and_fill_path then paint it with the current brush and pen.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/dc/dc_record.h"
#include "platform/dc/dc_types.h"
#include "platform/dc/region.h"
#include "platform/fonts/font.h"

namespace vq::platform {

class dc {
 public:
  virtual ~dc() = default;
  dc(const dc&) = delete;
  dc& operator=(const dc&) = delete;

  // Objects. Each select returns the previous object; prefer the RAII
  // selections below, which select the previous one back.
  pen select_pen(const pen& p);
  brush select_brush(const brush& b);
  font_handle select_font(font_handle f);
  const pen& current_pen() const { return pen_; }
  const brush& current_brush() const { return brush_; }
  const font_handle& current_font() const { return font_; }

  // Metrics of the selected font; nullopt without a font.
  std::optional<text_metrics> get_text_metrics() const;
  std::optional<glyph_metrics> get_glyph_metrics(font_code code) const;

  // Colours and modes; each returns the previous value.
  vq_colorref set_text_color(vq_colorref c);
  vq_colorref set_bk_color(vq_colorref c);
  background_mode set_bk_mode(background_mode m);
  mix_mode set_mix_mode(mix_mode m);
  vq_colorref text_color() const { return text_color_; }
  vq_colorref bk_color() const { return bk_color_; }
  background_mode bk_mode() const { return bk_mode_; }
  mix_mode mix() const { return mix_; }

  // Mapping: device = logical - window origin + viewport origin.
  ipoint set_window_origin(ipoint p);
  ipoint set_viewport_origin(ipoint p);
  ipoint window_origin() const { return window_org_; }
  ipoint viewport_origin() const { return viewport_org_; }
  ipoint to_device(ipoint logical) const;

  // True while the drawing goes into a metafile picture (rules are then drawn
  // as lines with wide pens instead of filled paths).
  bool is_drawing_metafile() const { return drawing_metafile_; }
  void set_drawing_metafile(bool on);

  // Lines and shapes (outlined with the pen; closed shapes filled with the brush).
  ipoint move_to(std::int32_t x, std::int32_t y);
  void line_to(std::int32_t x, std::int32_t y);
  ipoint current_position() const { return position_; }
  void polyline(std::span<const ipoint> points);
  void polygon(std::span<const ipoint> points);
  void rectangle(const irect& r);
  void ellipse(const irect& r);
  // Corners are quarters of an ellipse of corner_w x corner_h.
  void round_rect(const irect& r, std::int32_t corner_w, std::int32_t corner_h);
  // Counter-clockwise arc of the ellipse in r, from the radial through start to
  // the radial through end (GDI's Arc); the pen only.
  void arc(const irect& r, ipoint start, ipoint end);
  // Fills with the given brush, ignoring the pen and the mix (GDI's FillRect).
  void fill_rect(const irect& r, const brush& b);

  // Paths.
  void begin_path();
  void end_path();
  bool in_path() const { return in_path_; }
  void fill_path();
  void stroke_path();
  void stroke_and_fill_path();

  // Text of one byte, or two bytes making one double-byte code (lead, trail).
  // Empty text, more than two bytes or no selected font write nothing.
  void text_out(std::int32_t x, std::int32_t y, std::string_view bytes);
  // One Unicode character, found through the selected font's Unicode map
  // (its .notdef glyph when the face lacks it); noted as a text_out of the
  // code unicode_font_code(code_point) and its UTF-8 bytes.
  void unicode_text_out(std::int32_t x, std::int32_t y, char32_t code_point);

  // Regions: fill in logical units with a brush under the current mix; clip
  // in device units (null: no clip).
  void fill_region(const region& r, const brush& b);
  void select_clip_region(const region* r);
  const std::optional<region>& clip_region() const { return clip_; }

  // Damage: the device rectangle covering every pixel painted since
  // reset_damage, empty when nothing was; nullopt when the back-end does not
  // track it (then anything may have changed).
  virtual void reset_damage() {}
  virtual std::optional<irect> damage() const { return std::nullopt; }

  // Copies w x h from source (logical (sx, sy) there) to (x, y) here.
  // False when the back-ends cannot copy between each other.
  bool bit_blt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
               dc& source, std::int32_t sx, std::int32_t sy);

 protected:
  dc() = default;

  // Every public call is reported here before it takes effect (only when
  // wants_calls() answers true, so drawing back-ends pay nothing).
  virtual bool wants_calls() const { return false; }
  virtual void on_call(const dc_record&) {}

  // Back-end drawing; coordinates still logical (use to_device()). While a path
  // is open, the shape operations add figures to it instead of painting.
  virtual void do_line(ipoint from, ipoint to) = 0;
  virtual void do_polyline(std::span<const ipoint> points) = 0;
  virtual void do_polygon(std::span<const ipoint> points) = 0;
  virtual void do_rectangle(const irect& r) = 0;
  virtual void do_ellipse(const irect& r) = 0;
  virtual void do_round_rect(const irect& r, std::int32_t cw, std::int32_t ch) = 0;
  virtual void do_arc(const irect& r, ipoint start, ipoint end) = 0;
  virtual void do_move_in_path(ipoint to) = 0;
  virtual void do_fill_rect(const irect& r, const brush& b) = 0;
  virtual void do_begin_path() = 0;
  virtual void do_end_path() = 0;
  virtual void do_fill_path() = 0;
  virtual void do_stroke_path() = 0;
  virtual void do_stroke_and_fill_path() = 0;
  virtual void do_text_out(std::int32_t x, std::int32_t y, font_code code, std::string_view bytes) = 0;
  virtual void do_fill_region(const region& r, const brush& b) = 0;
  virtual void do_clip(const region* r) = 0;
  virtual bool do_bit_blt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                          dc& source, std::int32_t sx, std::int32_t sy) = 0;

 private:
  pen pen_{};
  brush brush_{};
  font_handle font_;
  vq_colorref text_color_ = 0;
  vq_colorref bk_color_ = 0xFFFFFF;
  background_mode bk_mode_ = background_mode::opaque;
  mix_mode mix_ = mix_mode::copy;
  ipoint window_org_{};
  ipoint viewport_org_{};
  ipoint position_{};
  bool in_path_ = false;
  bool drawing_metafile_ = false;
  std::optional<region> clip_;
};

}  // namespace vq::platform

// The RAII selections (selected_pen, selected_brush, selected_font, saved_dc_modes,
// saved_dc_mapping).
#include "platform/dc/dc_selection.h"
