#pragma once
// Glyph metrics of one face at one size, width, weight and slant, kept once
// computed: measuring asks for the same few glyphs over and over, and each
// answer costs a glyph load and an outline walk. Glyphs the face lacks are
// kept too (as no metrics). Shared by every font of the same metrics.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/fonts/font_types.h"

namespace vq::platform {

class glyph_metrics_cache {
 public:
  using answer = std::optional<glyph_metrics>;

  // The kept answer for the code, or null when it has not been computed.
  const answer* find(font_code code) const;
  void store(font_code code, const answer& metrics);

 private:
  struct entry {
    bool known = false;
    answer metrics;
  };
  // Single-byte codes (nearly every lookup) in a table, made at first use.
  std::unique_ptr<std::array<entry, 256>> bytes_;
  std::unordered_map<font_code, answer> others_;  // double-byte codes and characters
};

}  // namespace vq::platform
