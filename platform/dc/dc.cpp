/*
 * Front end of the device context: a state change or drawing call is first noted to a back-end
 * that wants calls, then stored or passed on to the matching do_ method. The note comes before the
 * early returns, so a call that paints nothing is still recorded. Setters hand back the replaced
 * value, which lets a caller restore it later. Coordinates reach the back-end in logical units,
 * with to_device holding the mapping. begin_path and end_path switch one flag, which move_to and
 * the path painting calls consult.
 */
#include "platform/dc/dc.h"

#include <string>
#include <utility>

#include "platform/codepage.h"

namespace vq::platform {
namespace {

std::vector<std::int64_t> rect_args(const irect& r) { return {r.left, r.top, r.right, r.bottom}; }

std::vector<std::int64_t> point_args(std::span<const ipoint> points) {
  std::vector<std::int64_t> args;
  args.reserve(points.size() * 2);
  for (const ipoint& p : points) {
    args.push_back(p.x);
    args.push_back(p.y);
  }
  return args;
}

dc_record make_record(dc_op op, std::vector<std::int64_t> args, std::string text = {}) {
  return dc_record{op, std::move(args), std::move(text)};
}

}  // namespace

// Reports the call to a recording back-end; arguments are built only then.
#define VQ_DC_NOTE(...)                                   \
  do {                                                    \
    if (wants_calls()) on_call(make_record(__VA_ARGS__)); \
  } while (0)

pen dc::select_pen(const pen& p) {
  // The commas inside the braces split the macro's arguments, but __VA_ARGS__ joins them again, so
  // make_record receives one list.
  VQ_DC_NOTE(dc_op::select_pen, {std::int64_t(p.style), p.width, p.color});
  return std::exchange(pen_, p);
}

brush dc::select_brush(const brush& b) {
  VQ_DC_NOTE(dc_op::select_brush, {std::int64_t(b.style), b.color});
  return std::exchange(brush_, b);
}

font_handle dc::select_font(font_handle f) {
  // Written out instead of using the macro because the arguments depend on whether there is a
  // font; an empty list records a deselection.
  if (wants_calls()) {
    if (f) {
      const font_request& r = f->request();
      on_call(make_record(dc_op::select_font,
                          {r.height, r.width, r.weight, r.italic ? 1 : 0, r.quality}, r.face));
    } else {
      on_call(make_record(dc_op::select_font, {}));
    }
  }
  // The move comes last because the record above still reads the request through f.
  return std::exchange(font_, std::move(f));
}

std::optional<text_metrics> dc::get_text_metrics() const {
  if (!font_) return std::nullopt;
  return font_->metrics();
}

std::optional<glyph_metrics> dc::get_glyph_metrics(font_code code) const {
  if (!font_) return std::nullopt;
  return font_->glyph_metrics_for(code);
}

vq_colorref dc::set_text_color(vq_colorref c) {
  VQ_DC_NOTE(dc_op::set_text_color, {c});
  return std::exchange(text_color_, c);
}

vq_colorref dc::set_bk_color(vq_colorref c) {
  VQ_DC_NOTE(dc_op::set_bk_color, {c});
  return std::exchange(bk_color_, c);
}

background_mode dc::set_bk_mode(background_mode m) {
  VQ_DC_NOTE(dc_op::set_bk_mode, {std::int64_t(m)});
  return std::exchange(bk_mode_, m);
}

mix_mode dc::set_mix_mode(mix_mode m) {
  VQ_DC_NOTE(dc_op::set_mix_mode, {std::int64_t(m)});
  return std::exchange(mix_, m);
}

ipoint dc::set_window_origin(ipoint p) {
  VQ_DC_NOTE(dc_op::set_window_origin, {p.x, p.y});
  return std::exchange(window_org_, p);
}

ipoint dc::set_viewport_origin(ipoint p) {
  VQ_DC_NOTE(dc_op::set_viewport_origin, {p.x, p.y});
  return std::exchange(viewport_org_, p);
}

ipoint dc::to_device(ipoint logical) const {
  // Origins shift but never scale: logical x 10 with window origin 4 and viewport origin 100 gives
  // 10 - 4 + 100 = 106.
  return {logical.x - window_org_.x + viewport_org_.x, logical.y - window_org_.y + viewport_org_.y};
}

void dc::set_drawing_metafile(bool on) {
  VQ_DC_NOTE(dc_op::set_metafile, {on ? 1 : 0});
  drawing_metafile_ = on;
}

ipoint dc::move_to(std::int32_t x, std::int32_t y) {
  VQ_DC_NOTE(dc_op::move_to, {x, y});
  // Outside a path a move only changes position_, so the back-end is told of it only while the
  // bracket is open.
  if (in_path_) do_move_in_path({x, y});
  return std::exchange(position_, ipoint{x, y});
}

void dc::line_to(std::int32_t x, std::int32_t y) {
  VQ_DC_NOTE(dc_op::line_to, {x, y});
  // Draws before updating position_, which is still the start of the line here.
  do_line(position_, {x, y});
  position_ = {x, y};
}

void dc::polyline(std::span<const ipoint> points) {
  VQ_DC_NOTE(dc_op::polyline, point_args(points));
  // One point makes no segment, so fewer than two stop here; position_ stays as it was, unlike in
  // line_to.
  if (points.size() >= 2) do_polyline(points);
}

void dc::polygon(std::span<const ipoint> points) {
  VQ_DC_NOTE(dc_op::polygon, point_args(points));
  if (points.size() >= 2) do_polygon(points);
}

void dc::rectangle(const irect& r) {
  VQ_DC_NOTE(dc_op::rectangle, rect_args(r));
  do_rectangle(r);
}

void dc::ellipse(const irect& r) {
  VQ_DC_NOTE(dc_op::ellipse, rect_args(r));
  do_ellipse(r);
}

void dc::round_rect(const irect& r, std::int32_t corner_w, std::int32_t corner_h) {
  VQ_DC_NOTE(dc_op::round_rect, {r.left, r.top, r.right, r.bottom, corner_w, corner_h});
  do_round_rect(r, corner_w, corner_h);
}

void dc::arc(const irect& r, ipoint start, ipoint end) {
  VQ_DC_NOTE(dc_op::arc, {r.left, r.top, r.right, r.bottom, start.x, start.y, end.x, end.y});
  do_arc(r, start, end);
}

void dc::fill_rect(const irect& r, const brush& b) {
  VQ_DC_NOTE(dc_op::fill_rect, {r.left, r.top, r.right, r.bottom, std::int64_t(b.style), b.color});
  // An inverted rectangle counts as empty too: left 5 and right 3 paints nothing.
  if (!r.empty() && b.style != brush_style::hollow) do_fill_rect(r, b);
}

void dc::begin_path() {
  VQ_DC_NOTE(dc_op::begin_path, {});
  // A new bracket discards any path not yet painted.
  in_path_ = true;
  do_begin_path();
}

void dc::end_path() {
  VQ_DC_NOTE(dc_op::end_path, {});
  // An end_path without an open bracket is recorded but never reaches the back-end.
  if (!in_path_) return;
  in_path_ = false;
  do_end_path();
}

void dc::fill_path() {
  VQ_DC_NOTE(dc_op::fill_path, {});
  if (in_path_) return;  // as GDI: an open bracket cannot be painted
  // The flag tells only that no bracket is open, not that a path exists, so a back-end can get
  // this call with nothing to paint.
  do_fill_path();
}

void dc::stroke_path() {
  VQ_DC_NOTE(dc_op::stroke_path, {});
  if (in_path_) return;
  do_stroke_path();
}

void dc::stroke_and_fill_path() {
  VQ_DC_NOTE(dc_op::stroke_and_fill_path, {});
  if (in_path_) return;
  do_stroke_and_fill_path();
}

void dc::text_out(std::int32_t x, std::int32_t y, std::string_view bytes) {
  std::uint16_t code = 0;
  if (bytes.size() == 1) {
    code = std::uint8_t(bytes[0]);
  } else if (bytes.size() == 2) {
    // The lead byte goes high: bytes 0x81 0x40 give 0x8140. The casts keep bytes from 0x80 up from
    // being sign-extended where char is signed.
    code = std::uint16_t((std::uint8_t(bytes[0]) << 8) | std::uint8_t(bytes[1]));
  }
  VQ_DC_NOTE(dc_op::text_out, {x, y, code}, std::string(bytes));
  // Checked after the note, so text of an unsupported length is still recorded, with code 0.
  if (bytes.empty() || bytes.size() > 2 || !font_) return;
  do_text_out(x, y, code, bytes);
}

void dc::unicode_text_out(std::int32_t x, std::int32_t y, char32_t code_point) {
  std::string utf8;
  append_utf8(utf8, code_point);
  const font_code code = unicode_font_code(code_point);
  VQ_DC_NOTE(dc_op::text_out, {x, y, std::int64_t(code)}, utf8);
  if (!font_) return;
  do_text_out(x, y, code, utf8);
}

void dc::fill_region(const region& r, const brush& b) {
  if (wants_calls()) {
    // Style and colour come first, then four numbers per rectangle: two rectangles make 2 + 8 = 10
    // arguments.
    std::vector<std::int64_t> args{std::int64_t(b.style), b.color};
    for (const irect& rc : r.rects()) args.insert(args.end(), {rc.left, rc.top, rc.right, rc.bottom});
    on_call(make_record(dc_op::fill_region, std::move(args)));
  }
  if (!r.empty() && b.style != brush_style::hollow) do_fill_region(r, b);
}

void dc::select_clip_region(const region* r) {
  if (wants_calls()) {
    std::vector<std::int64_t> args;
    if (r != nullptr)
      for (const irect& rc : r->rects()) args.insert(args.end(), {rc.left, rc.top, rc.right, rc.bottom});
    on_call(make_record(dc_op::select_clip, std::move(args)));
  }
  if (r != nullptr) {
    clip_ = *r;
  } else {
    clip_.reset();
  }
  // The back-end gets a pointer to the copy kept in clip_, not to the caller's region, so it
  // outlives that region but changes with the next selection. Null is passed on as well, so that
  // the back-end drops its clip.
  do_clip(clip_ ? &*clip_ : nullptr);
}

bool dc::bit_blt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, dc& source,
                 std::int32_t sx, std::int32_t sy) {
  VQ_DC_NOTE(dc_op::bit_blt, {x, y, w, h, sx, sy});
  // Having nothing to copy counts as success; false is left to mean that the back-end could not
  // copy.
  if (w <= 0 || h <= 0) return true;
  return do_bit_blt(x, y, w, h, source, sx, sy);
}

#undef VQ_DC_NOTE

}  // namespace vq::platform
