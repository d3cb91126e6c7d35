#pragma once
// A font of the FreeType back-end. Glyphs are loaded unscaled and scaled here
// in double precision: x by x_ppem / units per em, y by the em height / units
// per em, so a forced width stretches exactly. Bold and italic that the face
// lacks are synthesised (emboldening by 1/24 em, slant 0.2), in metrics,
// outlines and drawing alike.
#include <memory>
#include <string>

#include "platform/fonts/font.h"
#include "platform/fonts/ft_library.h"
#include "platform/fonts/glyph_metrics_cache.h"

typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _cairo_scaled_font cairo_scaled_font_t;

namespace vq::platform {

struct ft_face_source {
  std::string file;
  long index = 0;
  std::string family;
  bool synthetic_bold = false;    // set when the font is opened
  bool synthetic_italic = false;
};

class ft_font : public font {
 public:
  // Null when the face cannot be opened. Glyph metrics are kept in
  // `metrics`, shared with the fonts that measure alike (a new one when null).
  static std::shared_ptr<ft_font> open(const std::shared_ptr<ft_library>& library,
                                       const font_request& request, const ft_face_source& source,
                                       std::shared_ptr<glyph_metrics_cache> metrics = nullptr);
  ~ft_font() override;

  const std::string& family() const override { return source_.family; }
  bool is_symbol_encoded() const override { return symbol_encoded_; }
  text_metrics metrics() const override { return metrics_; }
  std::optional<glyph_metrics> glyph_metrics_for(font_code code) const override;
  std::optional<glyph_outline> outline(font_code code) const override;
  std::optional<std::uint32_t> glyph_index(font_code code) const override;

  // For cairo: a face over the same file (made at first use, owned by cairo's
  // reference count; this font holds one reference), and the scale of one em
  // in device units in x and y with the synthetic slant.
  cairo_font_face_t* cairo_face() const;
  double x_ppem() const { return x_ppem_; }
  double y_ppem() const { return y_ppem_; }
  double slant() const { return source_.synthetic_italic ? synthetic_slant : 0.0; }

  static constexpr double synthetic_slant = 0.2;

  // The generic family that stands in for this face where it lacks a
  // character: "monospace" for a fixed-pitch face, "sans-serif" for one whose
  // PANOSE class says so, else "serif".
  const char* generic_family() const;
  // The name the face's own table gives the code's glyph; empty when the
  // face has no such glyph or names none.
  std::string glyph_name(font_code code) const;

  // The scaled font cairo draws this font with on a cairo DC's own image
  // (the same for every such image), kept once made: finding it again costs
  // a lookup in cairo's font map for every image. Null until kept; keeping
  // takes a reference, held until this font goes.
  cairo_scaled_font_t* image_scaled_font() const { return image_scaled_font_; }
  void keep_image_scaled_font(cairo_scaled_font_t* scaled) const;

 private:
  ft_font(const font_request& request, ft_face_source source, std::unique_ptr<ft_face_holder> face,
          std::shared_ptr<glyph_metrics_cache> metrics);
  void compute_metrics();
  std::optional<glyph_outline> outline_of_index(std::uint32_t index) const;

  ft_face_source source_;
  std::unique_ptr<ft_face_holder> face_;
  bool symbol_encoded_ = false;
  double x_ppem_ = 0;
  double y_ppem_ = 0;
  text_metrics metrics_{};
  std::shared_ptr<glyph_metrics_cache> glyph_metrics_;
  mutable cairo_font_face_t* cairo_face_ = nullptr;
  mutable cairo_scaled_font_t* image_scaled_font_ = nullptr;
};

}  // namespace vq::platform
