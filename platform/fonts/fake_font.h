#pragma once
// A font of the fake back-end: box glyphs from a fake_face table (see
// fake_font_engine.h for the scaling rules).
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font.h"

namespace vq::platform {

class fake_font : public font {
 public:
  fake_font(const font_request& request, fake_face face);

  const std::string& family() const override { return face_.family; }
  bool is_symbol_encoded() const override { return face_.symbol_encoded; }
  text_metrics metrics() const override { return metrics_; }
  std::optional<glyph_metrics> glyph_metrics_for(font_code code) const override;
  std::optional<glyph_outline> outline(font_code code) const override;
  // The code itself stands for the glyph index.
  std::optional<std::uint32_t> glyph_index(font_code code) const override;

 private:
  const fake_glyph* glyph(font_code code) const;
  double sx() const { return x_ppem_ / 1000.0; }
  double sy() const { return y_ppem_ / 1000.0; }

  fake_face face_;
  double x_ppem_ = 0;
  double y_ppem_ = 0;
  text_metrics metrics_{};
};

}  // namespace vq::platform
