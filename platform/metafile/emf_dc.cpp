/*
 * Turns drawing calls into metafile records. A drawing method first brings the metafile's modes
 * and objects in line with the DC through the sync methods, then converts its points to device
 * coordinates, grows the bounds and appends a record. What the metafile has selected is remembered
 * in the selection, so state records are written only on a change. That state must be synced
 * before the drawing record, because a player applies records in order.
 */
#include "platform/metafile/emf_dc.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/codepage.h"
#include "platform/fonts/font.h"
#include "platform/metafile/metafile_bytes.h"
#include "platform/metafile/metafile_records.h"

namespace vq::platform {

namespace {

constexpr uint32_t k_logfont_face_chars = 32;

std::vector<uint8_t> point_body(ipoint p) {
  std::vector<uint8_t> body;
  metafile_byte_writer w(body);
  w.i32(p.x);
  w.i32(p.y);
  return body;
}

// One point outside -32768..32767 is enough to send the whole record to the 32-bit form, as a
// record has one coordinate size.
bool fits_16(std::span<const ipoint> points) {
  constexpr int32_t lo = std::numeric_limits<int16_t>::min(), hi = std::numeric_limits<int16_t>::max();
  return std::all_of(points.begin(), points.end(),
                     [](const ipoint& p) { return p.x >= lo && p.x <= hi && p.y >= lo && p.y <= hi; });
}

}  // namespace

// What the metafile has selected now, and the slots of its own objects.
struct emf_dc::selection {
  std::optional<pen> pen_now;
  std::optional<brush> brush_now;
  const font* font_now = nullptr;
  std::optional<uint32_t> pen_slot, brush_slot, font_slot;
  std::optional<vq_colorref> text_color, bk_color;
  std::optional<background_mode> bk;
  std::optional<mix_mode> mix;
  std::optional<ipoint> position;
};

emf_dc::emf_dc() : selected_(std::make_unique<selection>()) { set_drawing_metafile(true); }

emf_dc::~emf_dc() = default;

void emf_dc::record(uint32_t type, std::span<const uint8_t> body) { builder_.add(type, body); }

// Each value is stored as it is written, so a second call without a change in the DC adds nothing.
void emf_dc::sync_modes() {
  selection& s = *selected_;
  auto put = [&](uint32_t type, uint32_t value) {
    std::vector<uint8_t> body;
    metafile_byte_writer(body).u32(value);
    record(type, body);
  };
  if (s.text_color != text_color()) put(emr::set_text_color, (s.text_color = text_color()).value());
  if (s.bk_color != bk_color()) put(emr::set_bk_color, (s.bk_color = bk_color()).value());
  if (s.bk != bk_mode()) {
    s.bk = bk_mode();
    put(emr::set_bk_mode, *s.bk == background_mode::transparent ? gdi::transparent : gdi::opaque);
  }
  if (s.mix != mix()) {
    s.mix = mix();
    put(emr::set_rop2, *s.mix == mix_mode::not_xor ? gdi::r2_notxorpen : gdi::r2_copypen);
  }
}

// The new object is selected before the old one is deleted, since GDI does not delete an object
// that is still selected. The old slot is released only after its delete record, so a later object
// can take it over. During the change both objects hold a slot, which the handle count must cover.
void emf_dc::select_new(uint32_t slot, std::optional<uint32_t>& old) {
  std::vector<uint8_t> body;
  metafile_byte_writer(body).u32(slot);
  record(emr::select_object, body);
  if (old) {
    std::vector<uint8_t> drop;
    metafile_byte_writer(drop).u32(*old);
    record(emr::delete_object, drop);
    handles_.release(*old);
  }
  old = slot;
}

// Compares with what the metafile has, not with the DC's last pen: after do_fill_rect has selected
// the null pen, the next outline finds a difference and creates its pen again.
void emf_dc::sync_pen(const pen& p) {
  selection& s = *selected_;
  if (s.pen_now == p) return;
  std::vector<uint8_t> body;
  metafile_byte_writer w(body);
  const uint32_t slot = handles_.allocate();
  w.u32(slot);
  w.u32(pen_style_code(p.style));
  w.i32(p.width);
  w.i32(0);
  w.u32(p.color);
  record(emr::create_pen, body);
  select_new(slot, s.pen_slot);
  s.pen_now = p;
}

void emf_dc::sync_brush(const brush& b) {
  selection& s = *selected_;
  if (s.brush_now == b) return;
  std::vector<uint8_t> body;
  metafile_byte_writer w(body);
  const uint32_t slot = handles_.allocate();
  w.u32(slot);
  w.u32(brush_style_code(b.style));
  w.u32(b.color);
  w.u32(0);  // no hatch
  record(emr::create_brush_indirect, body);
  select_new(slot, s.brush_slot);
  s.brush_now = b;
}

void emf_dc::sync_font() {
  selection& s = *selected_;
  const font* f = current_font().get();
  // Without a font the metafile keeps what it has. Fonts are compared by address, so an equal
  // request held by another font object is written again.
  if (f == nullptr || s.font_now == f) return;
  const font_request& r = f->request();
  std::vector<uint8_t> body;
  metafile_byte_writer w(body);
  const uint32_t slot = handles_.allocate();
  w.u32(slot);
  w.i32(-r.height);  // an em height, as GDI's negative height
  w.i32(r.width);
  w.i32(0);
  w.i32(0);
  w.i32(r.weight);
  w.u8(r.italic ? 1 : 0);
  w.u8(0);
  w.u8(0);
  w.u8(uint8_t(r.charset));
  w.u8(0);
  w.u8(0);
  w.u8(r.quality);
  w.u8(0);
  std::u16string face = face_to_utf16(r.face);
  // The face field has a fixed 32 units: a longer name is cut to 31, a shorter one filled with
  // zeros, and a final zero ends it.
  face.resize(k_logfont_face_chars - 1);
  face.push_back(0);
  for (char16_t c : face) w.u16(uint16_t(c));
  record(emr::ext_create_font_indirect_w, body);
  select_new(slot, s.font_slot);
  s.font_now = f;
}

void emf_dc::record_points(uint32_t type16, uint32_t type32, std::span<const ipoint> points) {
  // The bounds below start from the first point, so an empty list must leave here.
  if (points.empty()) return;
  std::vector<ipoint> d;
  for (const ipoint& p : points) {
    d.push_back(dev(p));
    builder_.include(d.back());
  }
  // This box covers the record's own points and goes in front of them; the builder's bounds cover
  // the whole picture.
  int32_t l = d[0].x, t = d[0].y, r = d[0].x, b = d[0].y;
  for (const ipoint& p : d) {
    l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
  }
  std::vector<uint8_t> body;
  metafile_byte_writer w(body);
  for (int32_t v : {l, t, r, b}) w.i32(v);
  w.u32(uint32_t(d.size()));
  const bool small = fits_16(d);
  for (const ipoint& p : d) {
    if (small) {
      w.i16(int16_t(p.x));
      w.i16(int16_t(p.y));
    } else {
      w.i32(p.x);
      w.i32(p.y);
    }
  }
  record(small ? type16 : type32, body);
}

// Extra values follow the box as they are given. The caller must already have turned any points
// among them into device coordinates.
void emf_dc::record_box(uint32_t type, const irect& r, std::span<const int32_t> extra) {
  const ipoint a = dev({r.left, r.top}), b = dev({r.right, r.bottom});
  builder_.include(a);
  builder_.include(b);
  std::vector<uint8_t> body;
  metafile_byte_writer w(body);
  for (int32_t v : {a.x, a.y, b.x, b.y}) w.i32(v);
  for (int32_t v : extra) w.i32(v);
  record(type, body);
}

void emf_dc::record_path_paint(uint32_t type) {
  std::vector<uint8_t> body(16, 0);  // bounds left to the player
  record(type, body);
}

void emf_dc::do_line(ipoint from, ipoint to) {
  sync_modes();
  sync_pen(current_pen());
  const ipoint a = dev(from), b = dev(to);
  builder_.include(a);
  builder_.include(b);
  // A line that starts where the last one ended needs no move: (0,0)-(5,0) followed by (5,0)-(5,5)
  // gives one move and two line records. The remembered position must therefore follow each record
  // that moves it.
  if (selected_->position != a) {
    record(emr::move_to_ex, point_body(a));
  }
  record(emr::line_to, point_body(b));
  selected_->position = b;
}

void emf_dc::do_polyline(std::span<const ipoint> points) {
  sync_modes();
  sync_pen(current_pen());
  record_points(emr::polyline16, emr::polyline, points);
}

void emf_dc::do_polygon(std::span<const ipoint> points) {
  sync_modes();
  sync_pen(current_pen());
  sync_brush(current_brush());
  record_points(emr::polygon16, emr::polygon, points);
}

void emf_dc::do_rectangle(const irect& r) {
  sync_modes();
  sync_pen(current_pen());
  sync_brush(current_brush());
  record_box(emr::rectangle, r);
}

void emf_dc::do_ellipse(const irect& r) {
  sync_modes();
  sync_pen(current_pen());
  sync_brush(current_brush());
  record_box(emr::ellipse, r);
}

void emf_dc::do_round_rect(const irect& r, std::int32_t cw, std::int32_t ch) {
  sync_modes();
  sync_pen(current_pen());
  sync_brush(current_brush());
  const int32_t corner[2] = {cw, ch};
  record_box(emr::round_rect, r, corner);
}

void emf_dc::do_arc(const irect& r, ipoint start, ipoint end) {
  sync_modes();
  sync_pen(current_pen());
  // record_box converts only the rectangle, so the two end points are converted here.
  const ipoint s = dev(start), e = dev(end);
  const int32_t ends[4] = {s.x, s.y, e.x, e.y};
  record_box(emr::arc, r, ends);
}

// The move is recorded even when the position is unchanged, because within a path it starts a new
// figure.
void emf_dc::do_move_in_path(ipoint to) {
  const ipoint p = dev(to);
  record(emr::move_to_ex, point_body(p));
  selected_->position = p;
}

void emf_dc::do_fill_rect(const irect& r, const brush& b) {
  // GDI's FillRect: the brush alone, the rectangle's right and bottom edges
  // left out (a rectangle without pen leaves them out by itself).
  sync_modes();
  // The pen tracked for the metafile becomes the null pen, while the DC's own current pen is not
  // touched.
  sync_pen(null_pen());
  sync_brush(b);
  // One is added because a rectangle without pen is drawn one unit short at the right and bottom:
  // 0..10 is written as 0..11 and fills 0 to 9.
  record_box(emr::rectangle, {r.left, r.top, r.right + 1, r.bottom + 1});
}

void emf_dc::do_begin_path() { record(emr::begin_path, {}); }
void emf_dc::do_end_path() { record(emr::end_path, {}); }

// Only the brush matters for filling, so no pen is recorded here; stroking likewise leaves out the
// brush.
void emf_dc::do_fill_path() {
  sync_modes();
  sync_brush(current_brush());
  record_path_paint(emr::fill_path);
}

void emf_dc::do_stroke_path() {
  sync_modes();
  sync_pen(current_pen());
  record_path_paint(emr::stroke_path);
}

void emf_dc::do_stroke_and_fill_path() {
  sync_modes();
  sync_pen(current_pen());
  sync_brush(current_brush());
  record_path_paint(emr::stroke_and_fill_path);
}

void emf_dc::do_text_out(std::int32_t x, std::int32_t y, font_code code, std::string_view bytes) {
  sync_modes();
  sync_font();
  const ipoint p = dev({x, y});
  builder_.include(p);
  // A Unicode character goes as UTF-16 (the wide record); other codes as the
  // bytes of the font's own code page.
  const bool wide = is_unicode_font_code(code);
  std::u16string units;
  if (wide) units = utf8_to_utf16(bytes);
  // Counts UTF-16 units, not characters: one outside the basic plane takes two units, 4 bytes.
  const size_t count = wide ? units.size() : bytes.size();
  const size_t string_bytes = wide ? count * 2 : count;
  constexpr uint32_t k_text_header = 76;  // the record's fields up to the string
  // The advances that follow must start on a multiple of 4. One wide unit takes 2 bytes, padded to
  // 4, so they start at 76 + 4 = 80.
  const uint32_t padded = uint32_t((string_bytes + 3) / 4 * 4);
  std::vector<uint8_t> body;
  metafile_byte_writer w(body);
  for (int32_t v : {p.x, p.y, p.x, p.y}) w.i32(v);  // bounds
  w.u32(1);                                          // compatible graphics mode
  w.f32(1.0f);
  w.f32(1.0f);
  w.i32(p.x);
  w.i32(p.y);
  w.u32(uint32_t(count));
  w.u32(k_text_header);
  w.u32(0);  // no options
  for (int32_t v : {0, 0, -1, -1}) w.i32(v);
  w.u32(k_text_header + padded);  // advances follow the string
  if (wide) {
    for (char16_t u : units) w.u16(uint16_t(u));
  } else {
    w.bytes(bytes);
  }
  w.zeros(padded - string_bytes);
  // A wide character is measured by its code, other text by its first byte; empty text or missing
  // metrics give an advance of 0.
  const std::optional<glyph_metrics> g =
      wide ? get_glyph_metrics(code) : bytes.empty() ? std::nullopt : get_glyph_metrics(uint8_t(bytes[0]));
  const int32_t advance = g ? int32_t(g->cell_inc_x) : 0;
  // One advance is needed for each unit. The first carries the whole width and the rest are 0, so
  // the two halves of a surrogate pair move on only once.
  for (size_t i = 0; i < count; ++i) w.i32(i == 0 ? advance : 0);
  record(wide ? emr::ext_text_out_w : emr::ext_text_out_a, body);
}

// An empty region records nothing. From the second rectangle on, pen and brush already match, so
// each adds just its box.
void emf_dc::do_fill_region(const region& r, const brush& b) {
  for (const irect& rect : r.rects()) do_fill_rect(rect, b);
}

void emf_dc::do_clip(const region*) {}  // pictures are drawn whole

// False tells the caller that no pixels were copied.
bool emf_dc::do_bit_blt(std::int32_t, std::int32_t, std::int32_t, std::int32_t, dc&, std::int32_t, std::int32_t) {
  return false;
}

std::vector<uint8_t> emf_dc::finish(const irect& frame) const {
  // The handle count is set on a copy, so this stays const and drawing can go on afterwards.
  emf_builder copy = builder_;
  copy.set_handle_count(handles_.high_water());
  const ipoint pixels{1920, 1080};
  // An inch is 25.4 mm, so 254 / 720 is millimetres per unit. Multiplying first keeps the
  // precision: 1920 * 254 / 720 gives 677 and 1080 gives 381, where dividing first would give 0.
  const ipoint millimetres{pixels.x * 254 / 720, pixels.y * 254 / 720};  // 72 units an inch
  return copy.finish(frame, pixels, millimetres);
}

}  // namespace vq::platform
