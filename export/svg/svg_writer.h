#pragma once
// The SVG writer: one laid-out equation (at 3200 percent, 1/32 pt per layout
// unit) as an SVG 1.1 document of "text", "rect", "ellipse", "circle" and
// "path" elements in points, optionally carrying the subsets of the project's
// SVG fonts it uses, and always the equation's armoured native text in a
// comment ("VQFDATA...") so that the picture opens again as an equation.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "convert/tree/xml/markup_document.h"
#include "elements/celem_char.h"

class ceq;
class ceqn;
class myrect;
struct epsf_t;
template <class T>
struct rb_node;

// Six significant digits, no trailing zeros, never an exponent: the number of
// SVG attribute values ("12.5", "0.09375", "1234570").
std::string format_svg_number(float value);

// The carried text of an SVG this program wrote (still armoured); false when
// the text does not parse or no direct child comment of the root starts "VQFDATA".
// A text refused at a limit of every parse notes that limit (input_refusal).
bool read_svg_embedded_data(const std::string& svg, std::string& out);

// Writers of the stretchy glyphs by subtype; others draw nothing.
inline constexpr int32_t k_svg_glyph_writer_count = 98;

// The options the writer reads.
struct svg_options {
  bool embed_fonts = true;    // "SVGExportEmbedVQFonts" is exactly 1
  bool xml_header = true;     // "SVGExportXMLHeader"
  bool indent = true;         // "MathMLImpIndentOutput"
  bool color_in_gray = false; // "SColorInGray"
  int32_t export_rate = 200;  // "ExportRate", percent
  static svg_options from_user_settings();
};

// Lays the document out at 3200 percent, collects its items and writes the
// SVG text (8-bit, Windows-1252 as the XML wrapper serialises) into `out`;
// the zoom and layout are given back. False for a null document or when the
// items cannot be collected.
bool export_svg(ceqn* doc, const std::string& carrier, std::string& out, const svg_options& options);

// A handle on one element of the writer's tree; names are the writer's own.
class svg_element {
 public:
  svg_element(markup_document& markup, markup_document::node_id id) : markup_(&markup), id_(id) {}
  void set_attribute(const char* name, std::string value) { markup_->set_attribute(id_, name, std::move(value)); }
  void append_text(std::string text) { markup_->append_text(id_, std::move(text)); }
  markup_document::node_id id() const { return id_; }

 private:
  markup_document* markup_;
  markup_document::node_id id_;
};

// One character code recorded under a font key, for font embedding.
struct used_glyph_set {
  std::string key;
  std::vector<uint16_t> codes;
};

class svg_writer {
 public:
  using item_node = rb_node<epsf_t*>;

  svg_writer(ceqn& doc, const svg_options& options);
  ~svg_writer();
  svg_writer(const svg_writer&) = delete;
  svg_writer& operator=(const svg_writer&) = delete;

  // The whole SVG for the item tree below `root`.
  bool write_document(item_node* root, const std::string& carrier, std::string& out);
  // The nudged nodes the item collection found; null: the document's list
  // is brought up to date with the tree and read.
  const std::vector<ceq*>* collected_nudged = nullptr;
  static std::string fix_char_refs(const std::string& text);

  // --- shared helpers ---
  std::string color_text(int32_t color_id) const;
  std::string next_clip_id();
  static float root_sign_offset(const ceqn& doc, const ceq* templ);

  // --- element helpers ---
  svg_element element(const char* name);  // appended to the current parent
  svg_element element_in(const svg_element& parent, const char* name);
  void stroked_path(const std::string& d, const ceq* node);
  void filled_bar(double l, double t, double r, double b, const ceq* node);

  // --- walker, box backgrounds and underlines ---
  void write_items(item_node* n);
  void write_box_background(epsf_t* item);
  void write_boxes(epsf_t* first);

  // --- text and font embedding ---
  void write_text_char(float x, float y, uint16_t code, const std::string& font, float size, int32_t flags,
                       int32_t color);
  void write_text_char_at(int32_t x, int32_t y, uint16_t code, const std::string& font, float size, int32_t color);
  void write_char_in_rect(const myrect& r, const std::string& font, int32_t flags, float size, uint16_t code,
                          int32_t color);
  void write_char_fitted(const myrect& r, const std::string& font, int32_t flags, float size, uint16_t code,
                         int32_t color);
  void write_plain_chars(epsf_t* first);
  void write_symbol_chars(epsf_t* first);
  // Wide characters: text in their own face; those it lacks as
  // write_unicode_char draws them.
  void write_wide_chars(epsf_t* first);
  // Characters beyond the code page: text in their own face, or the outline
  // of the glyph of the machine's face that holds them (a viewer may lack
  // that face); "?" when no face holds them.
  void write_unicode_chars(epsf_t* first);
  void write_unicode_char(const epsf_t* item, const celem_char::unicode_glyph& glyph);
  void write_large_operators(epsf_t* first);
  void write_wide_symbols(epsf_t* first);
  void write_accents(epsf_t* first);
  void write_integrals(epsf_t* first);
  void write_contour_integral(epsf_t* first);
  void add_used_glyph(const std::string& key, uint16_t code);
  void embed_fonts(markup_document::node_id root);
  const std::vector<used_glyph_set>& used_glyphs() const { return used_; }

  // --- stretchy glyphs: one writer per subtype, each drawing a chain ---
  void write_glyphs(epsf_t* first);

  // Drawn with characters of the equation fonts.
  void write_integral_glyphs(epsf_t* first);
  void write_contour_integral_glyphs(epsf_t* first);
  void write_oint_arrow_right_glyphs(epsf_t* first);
  void write_oint_arrow_left_glyphs(epsf_t* first);
  void write_fence_glyphs(epsf_t* first);
  void write_brace_glyphs(epsf_t* first);
  void write_over_under_glyphs(epsf_t* first);
  void write_over_under_brace_glyphs(epsf_t* first);
  void write_wide_tilde(epsf_t* first);
  void write_wide_hat(epsf_t* first);
  void write_division(epsf_t* first);
  void write_rdivision(epsf_t* first);
  void write_sright_lleft_harpoons(epsf_t* first);
  void write_lright_sleft_harpoons(epsf_t* first);
  void write_lright_lleft_harpoons(epsf_t* first);
  void write_dotted_row(epsf_t* first);
  void write_vertical_pieces(const epsf_t* item, int32_t top, int32_t bottom, int32_t ext);
  void write_vertical_brace_pieces(const epsf_t* item, int32_t top, int32_t mid, int32_t bottom, int32_t ext);
  void write_horizontal_pieces(const epsf_t* item, int32_t left, int32_t right, int32_t ext);
  void write_horizontal_brace_pieces(const epsf_t* item, int32_t left, int32_t mid, int32_t right, int32_t ext);

  // Strokes and bars.
  void write_langle(epsf_t* first);
  void write_rangle(epsf_t* first);
  void write_slash(epsf_t* first);
  void write_backslash(epsf_t* first);
  void write_cross(epsf_t* first);
  void write_single_line(epsf_t* first);
  void write_vertical_double_line(epsf_t* first);
  void write_horizontal_double_line(epsf_t* first);
  void write_vertical_triple_line(epsf_t* first);
  void write_horizontal_triple_line(epsf_t* first);
  void write_ulcorner(epsf_t* first);
  void write_urcorner(epsf_t* first);
  void write_llcorner(epsf_t* first);
  void write_lrcorner(epsf_t* first);
  void write_ullcorner(epsf_t* first);
  void write_ulrcorner(epsf_t* first);
  void write_angle_division(epsf_t* first);
  void write_cup_with_bar(epsf_t* first);
  void write_cap_with_bar(epsf_t* first);

  // Radicals.
  void write_sqrt(epsf_t* first);
  void write_rsqrt(epsf_t* first);

  // Arrows and harpoons: chain writers, then the writers of one item.
  void write_left_arrows(epsf_t* first);
  void write_right_arrows(epsf_t* first);
  void write_left_right_arrows(epsf_t* first);
  void write_sright_lleft_arrows(epsf_t* first);
  void write_lright_sleft_arrows(epsf_t* first);
  void write_lright_lleft_arrows(epsf_t* first);
  void write_left_harpoons_up(epsf_t* first);
  void write_left_harpoons_down(epsf_t* first);
  void write_right_harpoons_up(epsf_t* first);
  void write_right_harpoons_down(epsf_t* first);
  void write_left_arrow(const epsf_t* item);
  void write_right_arrow(const epsf_t* item);
  void write_left_harpoon_up(const epsf_t* item);
  void write_left_harpoon_down(const epsf_t* item);
  void write_right_harpoon_up(const epsf_t* item);
  void write_right_harpoon_down(const epsf_t* item);

  // The box glyph.
  void write_box_glyph(epsf_t* first);

  // Shapes past the glyph subtypes.
  void write_trapezoid_open_top(epsf_t* first);
  void write_trapezoid_open_bottom(epsf_t* first);
  void write_vee(epsf_t* first);
  void write_wedge(epsf_t* first);
  void write_triangle_down(epsf_t* first);
  void write_triangle_up(epsf_t* first);
  void write_arc_cup(epsf_t* first);
  void write_arc_cap(epsf_t* first);
  void write_ellipse_outline(epsf_t* first);
  void write_rect_outline(epsf_t* first);
  void write_dashed_rule(epsf_t* first);
  void write_up_arrow_hook_left(epsf_t* first);
  void write_down_arrow_hook_left(epsf_t* first);
  void write_up_arrow_hook_right(epsf_t* first);
  void write_down_arrow_hook_right(epsf_t* first);
  void write_up_arrows_joined(epsf_t* first);
  void write_down_arrows_joined(epsf_t* first);
  void write_open_box_top(epsf_t* first);
  void write_open_box_bottom(epsf_t* first);
  void write_double_bar_joined(epsf_t* first);
  void write_double_bar_crossed(epsf_t* first);
  void write_zigzag(epsf_t* first);
  void write_double_zigzag(epsf_t* first);
  void write_marker_line(epsf_t* first);
  // One vertical arrow at the item's left (or right) edge; the width of its
  // shaft in points.
  float write_up_arrow_item(const epsf_t* item, bool at_left);
  float write_down_arrow_item(const epsf_t* item, bool at_left);

  ceqn& doc;
  const svg_options options;

 private:
  // A "text" element at (x, y) in points, with its face, size, weight,
  // style and colour.
  svg_element text_element(float x, float y, const std::string& font, float size, int32_t flags, int32_t color);
  void filled_path(const std::string& d, const ceq* node, const char* stroke_width);
  void write_signs(epsf_t* item);
  void write_oint_arrow(epsf_t* first, int32_t symbol, int32_t side);
  void write_harpoon_pair(epsf_t* first, int32_t shortened);
  void write_arrow_pair(epsf_t* first, int32_t shortened);
  void write_hooked_arrow(epsf_t* first, bool up, int32_t arrows);
  void write_zigzags(epsf_t* first, bool twice);

  markup_document markup_;
  markup_document::node_id parent_ = 0;
  std::vector<used_glyph_set> used_;
  int32_t clip_counter_ = 0;
};

// A font key: the face name, then "-bold" and "-italic" by the face flags.
std::string svg_font_key(const std::string& face, int32_t flags);
