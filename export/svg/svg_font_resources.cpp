/*
 * Finds a font's text by binary search, so the resource table must stay sorted by key; a missing
 * key yields an empty view.
 */
#include "export/svg/svg_font_resources.h"

#include <algorithm>

std::string_view find_svg_font_resource(std::string_view key) {
  const svg_font_resource* end = svg_font_resources + svg_font_resource_count;
  const svg_font_resource* it = std::lower_bound(
      svg_font_resources, end, key, [](const svg_font_resource& r, std::string_view k) { return r.key < k; });
  return it != end && it->key == key ? std::string_view(it->text, it->size) : std::string_view();
}
