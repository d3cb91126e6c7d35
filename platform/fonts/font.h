#pragma once
// A created font: the stand-in for a logical font selected into a device
// context. Fonts are shared handles: a DC keeps the selected font alive.
//
// Character codes (font_code): 0..255 are single bytes, resolved through the
// face's own code map (U+F000 + byte in a face with a Microsoft symbol cmap,
// else Windows-1252); codes above 255 are double-byte codes (lead byte << 8 |
// trail byte) resolved through the double-byte code page (CP932); a code made
// by unicode_font_code names a Unicode character.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/fonts/font_types.h"

namespace vq::platform {

class font {
 public:
  virtual ~font() = default;

  // The request as kept (face already cut to 31 bytes).
  const font_request& request() const { return request_; }

  // Family of the face actually used (a substitute when the face is missing).
  virtual const std::string& family() const = 0;
  // True when the face has a Microsoft symbol code map (bytes map to U+F000 + byte).
  virtual bool is_symbol_encoded() const = 0;

  virtual text_metrics metrics() const = 0;
  // Fails (nullopt) when the face has no glyph for the code.
  virtual std::optional<glyph_metrics> glyph_metrics_for(font_code code) const = 0;
  virtual std::optional<glyph_outline> outline(font_code code) const = 0;
  // Index of the code's glyph in the face; nullopt when it has none.
  virtual std::optional<std::uint32_t> glyph_index(font_code code) const = 0;

 protected:
  explicit font(font_request request) : request_(std::move(request)) {}

 private:
  font_request request_;
};

using font_handle = std::shared_ptr<const font>;

}  // namespace vq::platform
