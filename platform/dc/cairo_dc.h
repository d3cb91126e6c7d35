#pragma once
// A device context drawing with cairo, either into its own image (white at
// start, RGB, one pixel per device unit) or onto a caller's cairo context (the
// GUI view). Text goes through cairo-ft with the font's own FreeType face and
// glyph indices, so symbol byte codes and stretched widths draw as measured.
#include <filesystem>
#include <memory>

#include "platform/dc/dc.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_scaled_font cairo_scaled_font_t;

namespace vq::platform {

class ft_font;
struct paint_job;

class cairo_dc : public dc {
 public:
  // An image of width x height device units (each at least 1), filled white.
  cairo_dc(std::int32_t width, std::int32_t height);
  // Draws on the caller's context (not owned; it must outlive this DC).
  explicit cairo_dc(cairo_t* target);
  ~cairo_dc() override;

  std::int32_t width() const;
  std::int32_t height() const;
  // Text is drawn in batches; the reads below, damage(), copies, other
  // drawing and the destructor show what is pending first.

  // Colour of a device pixel of an image DC; nullopt outside or without an image.
  std::optional<vq_colorref> pixel(std::int32_t x, std::int32_t y) const;
  // Writes the image as PNG; false on failure (no image, unwritable path).
  bool write_png(const std::filesystem::path& path) const;
  cairo_surface_t* surface() const;

  // Image DCs track what they paint once reset_damage has been called.
  void reset_damage() override;
  std::optional<irect> damage() const override;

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
  bool do_bit_blt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, dc& source,
                  std::int32_t sx, std::int32_t sy) override;

 private:
  // Paints with the current mix, keeping damage and waiting text in step.
  void paint_now(const paint_job& job);
  // The bytes of w x h device pixels of another RGB image (every one inside
  // it) to `to` here; false when either is not such an image.
  bool copy_pixels(const cairo_dc& src, ipoint from, ipoint to, std::int32_t w, std::int32_t h);
  // The scaled font cairo draws `f` with (a FreeType font with a cairo face),
  // made once per font; null when cairo cannot make it (the context then has
  // the font set as asked).
  cairo_scaled_font_t* scaled_font_for(const font_handle& f, const ft_font& ft, bool aliased);
  // Shows the glyph now or adds it to the pending batch.
  void show_glyph(cairo_scaled_font_t* scaled, std::uint32_t index, double x, double y);

  struct state;
  std::unique_ptr<state> s_;
};

}  // namespace vq::platform
