/*
 * Implements the drawing primitives of a cairo device context, on an image of its own or on a
 * caller's context. Shape methods map their points to device units and wrap them in deferred
 * figures, which go into the path while a bracket is open and otherwise straight to the shared
 * painter. Glyphs go into a text batch instead. Pixel reads, PNG output, clip changes and the
 * destructor therefore flush that batch first, or drawing would be missed or land in the wrong
 * order. One saved cairo state lies beneath everything, as the base to which each clip change
 * returns.
 */
#include "platform/dc/cairo_dc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <cairo.h>

#include "platform/dc/cairo_dc_state.h"
#include "platform/dc/cairo_paint.h"
#include "platform/dc/cairo_shapes.h"
#include "platform/fonts/ft_font.h"
#include "platform/fonts/outline_cubic.h"

namespace vq::platform {


namespace {

// Cairo compares user data keys by address, so the value is irrelevant but the object must have
// static storage.
constexpr cairo_user_data_key_t k_pixels_key{};

// An RGB image filled white in one pass: every byte 0xFF is the pixel cairo
// paints for white (a zeroed image painted white costs two passes).
cairo_surface_t* white_image(std::int32_t width, std::int32_t height) {
  // Cairo returns -1 for a width it cannot handle, and the multiplication below must not see that.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  if (stride > 0) {
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
    if (auto* pixels = static_cast<unsigned char*>(std::malloc(bytes))) {
      std::memset(pixels, 0xFF, bytes);
      cairo_surface_t* s = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride);
      // Once the user data is attached, the surface owns the pixels and frees them with itself. If
      // either check fails cairo has not taken them, so they are freed here, after the surface
      // that points at them is gone.
      if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
          cairo_surface_set_user_data(s, &k_pixels_key, pixels, std::free) == CAIRO_STATUS_SUCCESS) {
        return s;
      }
      cairo_surface_destroy(s);
      std::free(pixels);
    }
  }
  // Out of memory or a size cairo refuses: its own (error) surface, painted.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* c = cairo_create(s);
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_paint(c);
  cairo_destroy(c);
  return s;
}

}  // namespace

// Sizes below 1 are raised to 1. The closing save keeps the unclipped state for do_clip and pairs
// with the restore in the destructor.
cairo_dc::cairo_dc(std::int32_t width, std::int32_t height) : s_(std::make_unique<state>()) {
  s_->surface = white_image(std::max(1, width), std::max(1, height));
  s_->cr = cairo_create(s_->surface);
  s_->owns = true;
  cairo_save(s_->cr);
}

// Takes no reference to the context or its surface, and owns stays false, so the destructor leaves
// both alive. The save keeps the caller's clip as the base state.
cairo_dc::cairo_dc(cairo_t* target) : s_(std::make_unique<state>()) {
  s_->cr = target;
  s_->surface = cairo_get_target(target);
  cairo_save(s_->cr);
}

// The order matters: waiting glyphs need a live context, and the restore hands a caller's context
// back with the state it came with. References to scaled fonts are dropped later, when the state
// itself is destroyed.
cairo_dc::~cairo_dc() {
  s_->flush_text();
  cairo_restore(s_->cr);
  if (s_->owns) {
    cairo_destroy(s_->cr);
    cairo_surface_destroy(s_->surface);
  }
}

cairo_surface_t* cairo_dc::surface() const {
  s_->flush_text();
  return s_->surface;
}

void cairo_dc::reset_damage() {
  // Pending glyphs were painted before the reset.
  s_->flush_text();
  s_->damage.reset();
}

std::optional<irect> cairo_dc::damage() const {
  s_->flush_text();
  std::optional<irect> area = s_->damage.area();
  if (!area || area->empty()) return area;
  // Only the image can have changed.
  const irect whole{0, 0, width(), height()};
  // Without an image both sizes are 0 and there is nothing to clip against, so no area is
  // reported.
  if (whole.empty()) return std::nullopt;
  // On a 100 x 100 image, an area from x = -5 to 20 becomes 0 to 20. One from 120 to 130 would
  // become 120 to 100, which is why an inverted result is replaced by a plain empty rectangle.
  area->left = std::max(area->left, whole.left);
  area->top = std::max(area->top, whole.top);
  area->right = std::min(area->right, whole.right);
  area->bottom = std::min(area->bottom, whole.bottom);
  if (area->empty()) return irect{};
  return area;
}

// Gives 0 for a surface that is not an image. pixel() relies on this: its range check then rejects
// every coordinate before the data is touched.
std::int32_t cairo_dc::width() const {
  return cairo_surface_get_type(s_->surface) == CAIRO_SURFACE_TYPE_IMAGE
             ? cairo_image_surface_get_width(s_->surface) : 0;
}

std::int32_t cairo_dc::height() const {
  return cairo_surface_get_type(s_->surface) == CAIRO_SURFACE_TYPE_IMAGE
             ? cairo_image_surface_get_height(s_->surface) : 0;
}

std::optional<vq_colorref> cairo_dc::pixel(std::int32_t x, std::int32_t y) const {
  s_->flush_text();
  if (x < 0 || y < 0 || x >= width() || y >= height()) return std::nullopt;
  // Cairo may hold back drawing, so it must be flushed before the memory is read directly.
  cairo_surface_flush(s_->surface);
  const unsigned char* data = cairo_image_surface_get_data(s_->surface);
  const int stride = cairo_image_surface_get_stride(s_->surface);
  // The stride counts bytes and a pixel takes four. A value of 0x00102030 yields red 0x10, green
  // 0x20 and blue 0x30.
  const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  return rgb(std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p));
}

bool cairo_dc::write_png(const std::filesystem::path& path) const {
  s_->flush_text();
  if (cairo_surface_get_type(s_->surface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  cairo_surface_flush(s_->surface);
  return cairo_surface_write_to_png(s_->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}


void cairo_dc::paint_now(const paint_job& job) {
  paint(s_->cr, s_->surface, mix() == mix_mode::not_xor, job, &s_->damage, &s_->text);
}

// Captures by value because a figure outlives the call that made it when it is stored in the path.
// It may also run several times for one job: for the fill, the stroke, and in the not-xor mix for
// both the ink box and the mask.
#define VQ_FIGURE(...) figure([=](cairo_t* c, bool fill_form, double o) { __VA_ARGS__; })

// A line on its own goes through add_points, which pulls both ends back half a pixel for odd pen
// widths. From (2,5) to (6,5) with a one-pixel pen, the stroke runs from x = 2 to 6 and covers
// pixels 2 to 5.
void cairo_dc::do_line(ipoint from, ipoint to) {
  const ipoint a = to_device(from), b = to_device(to);
  figure f = VQ_FIGURE((void)fill_form; const ipoint pts[] = {a, b}; add_points(c, pts, o, false));
  if (in_path()) {
    // Continue the current figure: only the end point is new.
    s_->path.push_back(VQ_FIGURE((void)fill_form;
                                 if (!cairo_has_current_point(c)) cairo_move_to(c, a.x + o, a.y + o);
                                 cairo_line_to(c, b.x + o, b.y + o)));
    return;
  }
  const std::vector<figure> figs{f};
  paint_now({&figs, nullptr, &current_pen()});
}

void cairo_dc::do_move_in_path(ipoint to) {
  const ipoint p = to_device(to);
  s_->path.push_back(VQ_FIGURE((void)fill_form; cairo_move_to(c, p.x + o, p.y + o)));
}

// An open figure, so it is never given a brush here. In a path bracket it starts with its own
// move, unlike do_line, which continues from the current point.
void cairo_dc::do_polyline(std::span<const ipoint> points) {
  std::vector<ipoint> pts;
  for (const ipoint& p : points) pts.push_back(to_device(p));
  figure f = VQ_FIGURE((void)fill_form; add_points(c, pts, o, false));
  if (in_path()) {
    s_->path.push_back(std::move(f));
    return;
  }
  const std::vector<figure> figs{f};
  paint_now({&figs, nullptr, &current_pen()});
}

void cairo_dc::do_polygon(std::span<const ipoint> points) {
  std::vector<ipoint> pts;
  for (const ipoint& p : points) pts.push_back(to_device(p));
  // The fill keeps whole coordinates, so its edges fall between pixels, while the outline is
  // shifted to pixel centres.
  figure f = VQ_FIGURE(add_points(c, pts, fill_form ? 0.0 : o, true));
  if (in_path()) {
    s_->path.push_back(std::move(f));
    return;
  }
  const std::vector<figure> figs{f};
  paint_now({&figs, &current_brush(), &current_pen()});
}

namespace {

// The mapping to device units may flip an axis, so the corners are sorted again. If left maps to
// 50 and right to 20, the result runs from 20 to 50.
irect device_rect(const dc& d, const irect& r) {
  const ipoint a = d.to_device({r.left, r.top}), b = d.to_device({r.right, r.bottom});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

void cairo_dc::do_rectangle(const irect& r) {
  const irect d = device_rect(*this, r);
  // The box is worked out inside the figure because the two forms differ. For 0,0 to 10,5 and a
  // one-pixel pen, the fill spans 0 to 10 by 0 to 5 and the outline 0.5 to 9.5 by 0.5 to 4.5.
  figure f = VQ_FIGURE(add_box(c, shape_box(d, fill_form, o)));
  if (in_path()) {
    s_->path.push_back(std::move(f));
    return;
  }
  const std::vector<figure> figs{f};
  paint_now({&figs, &current_brush(), &current_pen()});
}

void cairo_dc::do_ellipse(const irect& r) {
  const irect d = device_rect(*this, r);
  figure f = VQ_FIGURE(add_ellipse(c, shape_box(d, fill_form, o)));
  if (in_path()) {
    s_->path.push_back(std::move(f));
    return;
  }
  const std::vector<figure> figs{f};
  paint_now({&figs, &current_brush(), &current_pen()});
}

void cairo_dc::do_round_rect(const irect& r, std::int32_t cw, std::int32_t ch) {
  const irect d = device_rect(*this, r);
  // cw and ch are full corner sizes, which add_round_rect halves and limits to half the box: 8
  // gives a radius of 4, but only 3 in a fill box 6 wide.
  figure f = VQ_FIGURE(add_round_rect(c, shape_box(d, fill_form, o), cw, ch));
  if (in_path()) {
    s_->path.push_back(std::move(f));
    return;
  }
  const std::vector<figure> figs{f};
  paint_now({&figs, &current_brush(), &current_pen()});
}

void cairo_dc::do_arc(const irect& r, ipoint start, ipoint end) {
  const irect d = device_rect(*this, r);
  const ipoint a = to_device(start), b = to_device(end);
  // The two points only give directions from the centre and need not lie on the ellipse. The arc
  // runs counter-clockwise on screen, and equal directions give the full ellipse.
  figure f = VQ_FIGURE(add_arc(c, shape_box(d, fill_form, o), a, b, fill_form ? 0.0 : o));
  if (in_path()) {
    s_->path.push_back(std::move(f));
    return;
  }
  const std::vector<figure> figs{f};
  paint_now({&figs, nullptr, &current_pen()});
}

// Paints at once with the copy mix, consulting neither the current mix nor an open path. The box
// must be in the path before before_painting measures it, and the colour is set afterwards so that
// glyphs shown there cannot replace it.
void cairo_dc::do_fill_rect(const irect& r, const brush& b) {
  const irect d = device_rect(*this, r);
  cairo_new_path(s_->cr);
  add_box(s_->cr, shape_box(d, true, 0));
  before_painting(s_->cr, fill_ink, &s_->damage, &s_->text);
  set_source(s_->cr, b.color);
  cairo_fill(s_->cr);
}

// Figures from an earlier bracket that was never painted are dropped here.
void cairo_dc::do_begin_path() { s_->path.clear(); }
// The figures stay stored until one of the three methods below paints and clears them.
void cairo_dc::do_end_path() {}

void cairo_dc::do_fill_path() {
  paint_now({&s_->path, &current_brush(), nullptr});
  s_->path.clear();
}

void cairo_dc::do_stroke_path() {
  paint_now({&s_->path, nullptr, &current_pen()});
  s_->path.clear();
}

// Fill and outline must go in one job, since do_fill_path clears the path and would leave nothing
// to stroke.
void cairo_dc::do_stroke_and_fill_path() {
  paint_now({&s_->path, &current_brush(), &current_pen()});
  s_->path.clear();
}

#undef VQ_FIGURE

// Looks in this DC's list first, then, for own images, at the scaled font kept by the font, and
// only then sets up the context to make one. The handle alone is enough as a key because
// do_text_out takes aliased from the font's own request.
cairo_scaled_font_t* cairo_dc::scaled_font_for(const font_handle& f, const ft_font& ft, bool aliased) {
  for (const state::text_font& t : s_->text_fonts)
    if (t.font == f) return t.scaled;
  // Every own image gets the same scaled font for a font (same transformation
  // and surface options): the one found for an earlier image serves.
  if (cairo_scaled_font_t* kept = s_->owns ? ft.image_scaled_font() : nullptr) {
    s_->text_fonts.push_back({f, cairo_scaled_font_reference(kept)});
    return kept;
  }
  cairo_t* cr = s_->cr;
  cairo_set_font_face(cr, ft.cairo_face());
  cairo_matrix_t m;
  // The third value shears the glyph. With y pointing down, a point one em above the baseline has
  // y = -1, so a slant of 0.25 at 20 ppem moves it 5 units to the right.
  cairo_matrix_init(&m, ft.x_ppem(), 0, -ft.slant() * ft.y_ppem(), ft.y_ppem(), 0, 0);
  cairo_set_font_matrix(cr, &m);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, aliased ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  // The very font cairo draws with for these settings (and this context's
  // transformation, which a DC never changes).
  cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
  if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) return nullptr;
  // cairo_get_scaled_font only lends the font, which the context drops when another is set, so the
  // list takes a reference of its own.
  s_->text_fonts.push_back({f, cairo_scaled_font_reference(scaled)});
  if (s_->owns) ft.keep_image_scaled_font(scaled);
  return scaled;
}

void cairo_dc::show_glyph(cairo_scaled_font_t* scaled, std::uint32_t index, double x, double y) {
  cairo_t* cr = s_->cr;
  const cairo_glyph_t glyph{index, x, y};
  cairo_text_extents_t ink;
  // The ink box is needed even when damage is not tracked, as the batch stores it with the glyph.
  // The bearings are relative to the glyph's origin, hence the additions below.
  cairo_scaled_font_glyph_extents(scaled, &glyph, 1, &ink);
  if (s_->damage.tracking()) {
    const double ix = x + ink.x_bearing, iy = y + ink.y_bearing;
    s_->damage.add_user_rect(cr, ix, iy, ix + ink.width, iy + ink.height, 2.0);
  }
  // Only the DC's own image batches: boxes are compared in user space, which
  // there is the device space, and a caller's context may be scaled or drawn
  // on by its owner between two glyphs.
  s_->text.add(cr, scaled, text_color(), glyph, ink);
  if (!s_->owns) s_->flush_text();
}

void cairo_dc::do_text_out(std::int32_t x, std::int32_t y, font_code code, std::string_view) {
  const font_handle& f = current_font();
  const text_metrics tm = f->metrics();
  const ipoint top_left = to_device({x, y});
  // y is the top of the character cell, but cairo places glyphs on the baseline: a top of 100 with
  // an ascent of 12 gives 112.
  const double baseline = top_left.y + tm.ascent;
  cairo_t* cr = s_->cr;
  if (bk_mode() == background_mode::opaque) {
    // Glyphs still waiting must be on the surface before this cell is painted, or they would end
    // up on top of it.
    s_->flush_text();
    // Only the background cell needs the glyph's advance.
    const auto gm = f->glyph_metrics_for(code);
    const int advance = gm ? gm->cell_inc_x : tm.ave_char_width;
    cairo_rectangle(cr, top_left.x, top_left.y, advance, tm.height);
    s_->damage.add_fill(cr);
    set_source(cr, bk_color());
    cairo_fill(cr);
  }
  const bool aliased = f->request().quality == nonantialiased_quality;
  const auto* ft = dynamic_cast<const ft_font*>(f.get());
  if (ft != nullptr && ft->cairo_face() != nullptr) {
    // Unknown codes show the face's .notdef glyph (index 0), as Windows does.
    const auto index = f->glyph_index(code);
    if (cairo_scaled_font_t* scaled = scaled_font_for(f, *ft, aliased)) {
      show_glyph(scaled, index.value_or(0), top_left.x, baseline);
      return;
    }
    // Cairo could not make the font: as the context has it.
    s_->flush_text();
    set_source(cr, text_color());
    const cairo_glyph_t glyph{index.value_or(0), double(top_left.x), baseline};
    cairo_show_glyphs(cr, &glyph, 1);
    return;
  }
  s_->flush_text();
  set_source(cr, text_color());
  // Back-ends without a cairo face (the fake fonts) draw the glyph outline.
  const auto outline = f->outline(code);
  // A code without an outline draws nothing, though an opaque background has already been painted.
  if (!outline) return;
  cairo_new_path(cr);
  const double ox = top_left.x, oy = baseline;
  for (const auto& contour : outline->contours) {
    cairo_move_to(cr, ox + contour.start.x, oy + contour.start.y);
    // Tracks where the next segment starts, which as_cubic needs to convert a curve.
    outline_point at = contour.start;
    for (const auto& s : contour.segments) {
      if (s.kind == segment_kind::line) {
        cairo_line_to(cr, ox + s.p[0].x, oy + s.p[0].y);
        at = s.p[0];
        continue;
      }
      const outline_segment c = as_cubic(at, s);
      cairo_curve_to(cr, ox + c.p[0].x, oy + c.p[0].y, ox + c.p[1].x, oy + c.p[1].y, ox + c.p[2].x,
                     oy + c.p[2].y);
      at = c.p[2];
    }
    cairo_close_path(cr);
  }
  // All contours are in one path by now, so inner ones can cut holes in a single fill. The save
  // keeps the antialias setting from reaching later drawing.
  cairo_save(cr);
  cairo_set_antialias(cr, aliased ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
  s_->damage.add_fill(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void cairo_dc::do_fill_region(const region& r, const brush& b) {
  if (mix() != mix_mode::not_xor) {
    // The copy mix straight into one path: a cleared screen area has hundreds
    // of rectangles.
    if (b.style != brush_style::solid) return;
    cairo_t* cr = s_->cr;
    cairo_new_path(cr);
    for (const irect& rc : r.rects()) add_box(cr, shape_box(device_rect(*this, rc), true, 0));
    before_painting(cr, fill_ink, &s_->damage, &s_->text);
    set_source(cr, b.color);
    cairo_fill(cr);
    cairo_new_path(cr);
    return;
  }
  std::vector<figure> figs;
  for (const irect& rc : r.rects()) {
    const irect d = device_rect(*this, rc);
    // Ignores the form and offset, since a region is only ever filled, and captures the rectangle
    // by value because the loop variable is gone when it runs.
    figs.push_back([d](cairo_t* c, bool, double) { add_box(c, shape_box(d, true, 0)); });
  }
  // One job for all rectangles means one mask, so a pixel is inverted once however many of them
  // cover it.
  paint(s_->cr, s_->surface, true, {&figs, &b, nullptr}, &s_->damage, &s_->text);
}

// Waiting glyphs were drawn under the old clip and must be shown before it changes.
void cairo_dc::do_clip(const region* r) {
  s_->flush_text();
  // Back to the state saved at construction (the caller's own clip), then clip.
  cairo_restore(s_->cr);
  // Cairo can only narrow a clip, so widening it takes the restore above. Saving again at once
  // keeps exactly one state for the next call and the destructor.
  cairo_save(s_->cr);
  if (r == nullptr) return;
  cairo_new_path(s_->cr);
  // These rectangles are used as device units, without the mapping do_fill_region applies. A
  // region with no rectangles leaves an empty path, which clips everything away, whereas null
  // means no added clip.
  for (const irect& rc : r->rects()) add_box(s_->cr, shape_box(rc, true, 0));
  cairo_clip(s_->cr);
}

}  // namespace vq::platform
