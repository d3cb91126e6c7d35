/*
 * Keeps glyph answers in an array for codes below 256 and in a hash map for the rest; both methods
 * must split at the same code.
 */
#include "platform/fonts/glyph_metrics_cache.h"

namespace vq::platform {

const glyph_metrics_cache::answer* glyph_metrics_cache::find(font_code code) const {
  if (code < 256) {
    if (!bytes_) return nullptr;
    const entry& e = (*bytes_)[code];
    // A non-null result may still point to an empty answer.
    return e.known ? &e.metrics : nullptr;
  }
  const auto it = others_.find(code);
  return it == others_.end() ? nullptr : &it->second;
}

void glyph_metrics_cache::store(font_code code, const answer& metrics) {
  if (code < 256) {
    if (!bytes_) bytes_ = std::make_unique<std::array<entry, 256>>();
    (*bytes_)[code] = entry{true, metrics};
    return;
  }
  others_[code] = metrics;
}

}  // namespace vq::platform
