// Font embedding: the characters drawn, per font key, and the subsets of the
// program's own SVG fonts that carry them into the document's "defs".
#include <algorithm>
#include <array>
#include <string_view>

#include "export/svg/svg_font_cache.h"
#include "export/svg/svg_writer.h"

namespace {

// The faces whose SVG fonts may be embedded; any other face is left to the
// viewer's own fonts.
constexpr std::array<std::string_view, 206> k_svg_font_keys = {
    "VAd Idiviv", "VAd Idiviv-bold", "ROr Ezaravu", "ROr Ezaravu-bold", "ZUv Izuziv", "ZUv Izuziv-bold",
    "VQArrow", "VQArrow-bold", "VQArrow-bold-italic", "VQArrow-italic",
    "VQBinary", "VQBinary-bold", "VQBinary-bold-italic", "VQBinary-italic",
    "VQCenturyNew", "VQCenturyNew-bold", "VQCenturyNew-bold-italic", "VQCenturyNew-italic",
    "VQCenturyOld", "VQCenturyOld-bold", "VQCenturyOld-bold-italic", "VQCenturyOld-italic",
    "VQCenturyOldGreek", "VQCenturyOldGreek-bold", "VQCenturyOldGreek-bold-italic", "VQCenturyOldGreek-italic",
    "VQEtc", "VQEtc-bold", "VQEtc-bold-italic", "VQEtc-italic",
    "VQExtra", "VQExtra-bold", "VQExtra-bold-italic", "VQExtra-italic",
    "VQGreek", "VQGreek-bold", "VQGreek-bold-italic", "VQGreek-italic",
    "VQMono", "VQMono-bold", "VQMono-bold-italic", "VQMono-italic",
    "VQNegate", "VQNegate-bold", "VQNegate-bold-italic", "VQNegate-italic",
    "VQRelation", "VQRelation-bold", "VQRelation-bold-italic", "VQRelation-italic",
    "VQTextBook", "VQTextBook-bold", "VQTextBook-bold-italic", "VQTextBook-italic",
    "VQTimes", "VQTimes-bold", "VQTimes-bold-italic", "VQTimes-italic",
    "VQVariable", "VQVariable-bold", "VQVariable2", "VQVariable2-bold", "VQVariableA", "VQVariableA-bold",
    "VQVariableB", "VQVariableB-bold", "VQVariableC", "VQVariableC-bold", "VQVariableD", "VQVariableD-bold",
    "VQVariableF", "VQVariableF-bold",
    "VQa Century", "VQa Century-bold", "VQa Century-italic", "VQa Century-bold-italic",
    "VQa TextBook", "VQa TextBook-bold", "VQa TextBook-italic", "VQa TextBook-bold-italic",
    "VQa Greek", "VQa Greek-bold", "VQa Greek-bold-italic", "VQa Greek-italic",
    "VQa Variable", "VQa Variable-bold", "VQa Variable2", "VQa Variable2-bold",
    "VQa VariableA", "VQa VariableA-bold", "VQa VariableB", "VQa VariableB-bold",
    "VQa VariableC", "VQa VariableC-bold", "VQa VariableD", "VQa VariableD-bold",
    "VQa VariableF", "VQa VariableF-bold",
    "VQa Arrow", "VQa Arrow-bold", "VQa Arrow-bold-italic", "VQa Arrow-italic",
    "VQa Binary", "VQa Binary-bold", "VQa Binary-bold-italic", "VQa Binary-italic",
    "VQa Etc", "VQa Etc-bold", "VQa Etc-bold-italic", "VQa Etc-italic",
    "VQa Extra", "VQa Extra-bold", "VQa Extra-bold-italic", "VQa Extra-italic",
    "VQa Negate", "VQa Negate-bold", "VQa Negate-bold-italic", "VQa Negate-italic",
    "VQa Relation", "VQa Relation-bold", "VQa Relation-bold-italic", "VQa Relation-italic",
    // The script-size faces of the VQa set (its font set names them for script levels).
    "VQa CenturyS", "VQa CenturyS-bold", "VQa CenturyS-bold-italic", "VQa CenturyS-italic",
    "VQa CenturySS", "VQa CenturySS-bold", "VQa CenturySS-bold-italic", "VQa CenturySS-italic",
    "VQa GreekS", "VQa GreekS-bold", "VQa GreekS-bold-italic", "VQa GreekS-italic",
    "VQa GreekSS", "VQa GreekSS-bold", "VQa GreekSS-bold-italic", "VQa GreekSS-italic",
    "VQa Arrow S", "VQa Arrow S-bold", "VQa Arrow S-bold-italic", "VQa Arrow S-italic",
    "VQa Arrow SS", "VQa Arrow SS-bold", "VQa Arrow SS-bold-italic", "VQa Arrow SS-italic",
    "VQa Binary S", "VQa Binary S-bold", "VQa Binary S-bold-italic", "VQa Binary S-italic",
    "VQa Binary SS", "VQa Binary SS-bold", "VQa Binary SS-bold-italic", "VQa Binary SS-italic",
    "VQa Etc S", "VQa Etc S-bold", "VQa Etc S-bold-italic", "VQa Etc S-italic",
    "VQa Etc SS", "VQa Etc SS-bold", "VQa Etc SS-bold-italic", "VQa Etc SS-italic",
    "VQa Extra S", "VQa Extra S-bold", "VQa Extra S-bold-italic", "VQa Extra S-italic",
    "VQa Extra SS", "VQa Extra SS-bold", "VQa Extra SS-bold-italic", "VQa Extra SS-italic",
    "VQa Negate S", "VQa Negate S-bold", "VQa Negate S-bold-italic", "VQa Negate S-italic",
    "VQa Negate SS", "VQa Negate SS-bold", "VQa Negate SS-bold-italic", "VQa Negate SS-italic",
    "VQa Relation S", "VQa Relation S-bold", "VQa Relation S-bold-italic", "VQa Relation S-italic",
    "VQa Relation SS", "VQa Relation SS-bold", "VQa Relation SS-bold-italic", "VQa Relation SS-italic",
    "VQa Variable2 S", "VQa Variable2 S-bold", "VQa Variable2 SS", "VQa Variable2 SS-bold",
    "VQa VariableA S", "VQa VariableA S-bold", "VQa VariableA SS", "VQa VariableA SS-bold",
    "VQa VariableB S", "VQa VariableB S-bold", "VQa VariableB SS", "VQa VariableB SS-bold",
    "VQa VariableC S", "VQa VariableC S-bold", "VQa VariableC SS", "VQa VariableC SS-bold",
    "VQa VariableD S", "VQa VariableD S-bold", "VQa VariableD SS", "VQa VariableD SS-bold",
};

// The key must match a listed name exactly, suffixes and their order included:
// "VQArrow-bold-italic" is found, "VQArrow-italic-bold" is not. The list is not sorted, hence the
// linear search.
bool is_embeddable(const std::string& key) {
  return std::find(k_svg_font_keys.begin(), k_svg_font_keys.end(), key) != k_svg_font_keys.end();
}

}  // namespace

// Records that a character code is drawn in the font of this key. Each key has one set and each
// set holds a code once; embed_fonts relies on that when it compares the number of codes with the
// number of glyphs it copied.
void svg_writer::add_used_glyph(const std::string& key, uint16_t code) {
  for (used_glyph_set& set : used_) {
    if (set.key != key) continue;
    // A repeated code must stay out: with 65 recorded twice and one glyph for it, the counts would
    // be 2 and 1, and the whole font would be written for nothing.
    if (std::find(set.codes.begin(), set.codes.end(), code) == set.codes.end()) set.codes.push_back(code);
    return;
  }
  // The first use of a key adds its set at the end, so fonts are embedded in the order of their
  // first use.
  used_.push_back({key, {code}});
}

// Writes a subset per embeddable key from what add_used_glyph has recorded up to now. It therefore
// belongs after the drawing: a code recorded later is not in the subset.
void svg_writer::embed_fonts(markup_document::node_id root) {
  if (!options.embed_fonts || used_.empty()) return;
  // The characters are known after the drawing is built, so defs has to be put in front of
  // children that root already has.
  const markup_document::node_id defs = markup_.prepend_element(root, "defs");
  for (const used_glyph_set& set : used_) {
    if (!is_embeddable(set.key)) continue;
    const parsed_svg_font* source = find_parsed_svg_font(set.key);
    if (!source) return;
    const markup_document::node_id font = markup_.append_written(defs, &source->root);
    // Tells whether a glyph's character was drawn. The test for a code of at least 0 drops glyphs
    // that stand for no character (-1) before the set is searched.
    const auto used = [&](const svg_font_child& c) {
      return c.code >= 0 && std::find(set.codes.begin(), set.codes.end(), c.code) != set.codes.end();
    };
    size_t matched = 0;
    for (const svg_font_child& child : source->children) {
      // Children that are not glyphs, such as font-face and missing-glyph, are copied whatever was
      // drawn; the loop keeps them in the source's order.
      if (child.glyph && !used(child)) continue;
      markup_.append_written(font, &child.tag);
      if (child.glyph) ++matched;
    }
    // One glyph copied per recorded code means the subset is complete. With codes 65, 66 and 200
    // and a font that lists just the first two, matched is 2 against 3, and the second pass adds
    // the rest.
    if (matched == set.codes.size()) continue;
    // A character the font does not list: the whole font follows, each
    // glyph once.
    for (const svg_font_child& child : source->children) {
      // The negated test picks what the first pass left out, glyphs with code -1 among them; they
      // follow the first-pass children and so leave document order.
      if (child.glyph && !used(child)) markup_.append_written(font, &child.tag);
    }
  }
}
