#pragma once
// One equation document's model: the root of the tree and every typographic
// setting the layout reads (styles, sizes, spacing parameters, font names,
// gap table and option bits, sum and integral shapes, arrowheads, colours),
// plus the display zoom. Base of the editor.
//
// Lengths: device units = points x zoom / 100; nudges are 1/32 pt at 100 %.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/mystring.h"
#include "core/base/myrect.h"
#include "core/model/ceqn_color_table.h"
#include "core/model/ceqn_glyph.h"
#include "core/model/ceqn_nudge_list.h"
#include "core/model/ceqn_style.h"
#include "core/model/cunit.h"
#include "core/tables/ceqn_symbol.h"
#include "core/tables/spacing_index.h"

class ceq;
class myfont;
struct ceqn_document_settings;

inline constexpr int32_t k_style_count = 33;
inline constexpr int32_t k_size_count = 11;
inline constexpr int32_t k_spacing_count = 145;
inline constexpr int32_t k_font_name_count = 48;
inline constexpr int32_t k_gap_rows = 12;
inline constexpr int32_t k_gap_columns = 11;

// Option bits held in gap-table cell (11, 10).
enum ceqn_option : int32_t {
  option_integral_sizes = 1,     // separate sizes for integral symbols (levels 8, 9)
  option_letter_digit = 2,       // letters and digits keep spacing classes 9 and 10
  option_decimal_comma = 4,      // a comma counts as a decimal separator
  option_no_script_gaps = 8,     // spacing rules not applied inside scripts
};

class ceqn {
 public:
  // Settings from "DefaultSetting7.5.vqd" in the style-set folder when the
  // file exists and a settings reader is installed, else the built-in defaults.
  ceqn();
  virtual ~ceqn();
  ceqn(const ceqn&) = delete;
  ceqn& operator=(const ceqn&) = delete;

  // --- Settings ---------------------------------------------------------------
  // Built-in defaults for styles, sizes, spacings, font set 0, gap table,
  // background, variants and arrowheads; colours, root, zoom, title untouched.
  void load_defaults();
  // Copies read settings (font names pass through set_variable_font_letter;
  // variants outside their ranges keep the current ones). Colours are not taken.
  void apply_settings(const ceqn_document_settings& s);
  // A name containing "VariableF" gets the letter A..D of its stretchy-piece
  // slot (12..15 of each group of 16); other names and slots are unchanged.
  static std::string set_variable_font_letter(std::string_view name, int32_t slot);
  // Where that letter goes in the name, or -1 when it keeps its letters.
  // Inline: the slot test alone settles most slots, and documents copy their
  // font names by the dozen.
  static int32_t variable_font_letter_at(std::string_view name, int32_t slot) {
    if (slot < 0 || slot >= k_font_name_count) return -1;
    if (slot % 16 < 12) return -1;  // only the stretchy-piece slots
    const size_t at = name.find("VariableF");
    return at == std::string_view::npos ? -1 : static_cast<int32_t>(at + 8);
  }

  // Size entry of a level; without option bit 0, level 8 reads entry 3 and
  // level 9 entry 4. A level outside 0..10 reads entry 0.
  const cunit& get_size(int32_t level) const;
  cunit& get_size_entry(int32_t index);  // index outside 0..10: entry 0
  const cunit& get_size_entry(int32_t index) const;
  // Out-of-range indices read entry 0 (never past the table).
  cunit& get_spacing(int32_t index);
  const cunit& get_spacing(int32_t index) const;
  ceqn_style& get_style(int32_t index);
  const ceqn_style& get_style(int32_t index) const;
  mystring& get_font_name(int32_t index);
  const mystring& get_font_name(int32_t index) const;
  // Full size in points. A full size in percent is taken against 12 pt, and a
  // result that is not above 0 gives 12 pt, so dividing by it is always safe.
  float get_full_size() const;
  int32_t get_option_bits() const { return gap_table[11][10]; }

  // Sum variant 1..6 ("\SUM") and integral variant 1..3 ("\INT"); values
  // outside are refused (false) and the current value kept.
  bool set_sum_variant(int32_t v);
  bool set_integral_variant(int32_t v);
  // The glyph rows this document draws for "\sum" (450), "\int" (228),
  // "\oint" (346) and "\xint" (529): looked up per document, never written
  // into the shared symbol table. Any other id gives its symbol-table row.
  const ceqn_symbol& get_variant_symbol(int32_t symbol_id) const;

  // --- Lengths ----------------------------------------------------------------
  float to_device(float pts) const { return pts * static_cast<float>(zoom) / 100.0f; }
  float unit_to_device(const cunit& length, float base) const;
  // value x size / full size (full size in points, never 0).
  float scale_by_size(float size, float value) const;

  // --- Tree -------------------------------------------------------------------
  void set_root(ceq* node) { root = node; }
  void set_title(const char* text) { title.assign_text(text); }
  void get_document_rects(myrect& box, myrect& extent);

  // --- Colours ----------------------------------------------------------------
  bool find_color(int32_t id, color_unit_t& out) const;
  bool replace_color_table(const ceqn_color_table* other);
  static void remap_color_ids(ceq* first, int32_t old_id, int32_t new_id);
  static void collect_color_ids(ceq* first, std::vector<uint32_t>& ids);
  // Brings a pasted equation's colours into this table and renumbers its nodes.
  void merge_color_table(ceqn_color_table& pasted, ceq* pasted_root);

  // --- Layout driver and relayout (core/layout) --------------------------------
  // Both lay out until the layout reaches a fixed point: rules that read
  // what the previous pass left report it (below), and the outermost entry
  // lays out again, a few passes at most, until nothing they read changed.
  void relayout(ceq* node);
  void relayout_full(ceq* node);
  // A script template without a base placed its script by its row's baseline
  // as it stood before the row was laid out again.
  void note_row_baseline_read(ceq* reader, int32_t baseline);
  // A template gave a child another level after the child was laid out.
  void note_level_change() { layout_pass.levels_changed = true; }
  void set_size_level(ceq* node, int32_t level);
  void mark_subtree(ceq* node, uint32_t bits, bool set);
  // Space type between a left item's right class and a right item's left class.
  static int32_t get_gap(const ceqn* doc, int32_t left_class, int32_t right_class,
                         int32_t level);

  // --- Node fonts, sizes and measures (core/layout) ----------------------------
  void get_node_font_name(const ceq* node, mystring& out) const;
  int32_t get_node_face_flags(const ceq* node) const;
  float get_node_font_size(const ceq* node) const;         // points
  float get_node_font_size_device(const ceq* node) const;  // device units
  void get_node_font(const ceq* node, myfont& out) const;
  int32_t get_node_center_y(ceq* node) const;
  bool is_greek_font_node(const ceq* node) const;
  float space_width(int32_t space_type, float size_device) const;
  int32_t get_integral_advance(const ceq* node) const;
  bool find_overline_top(const ceq* row_box, int32_t& y) const;
  bool find_underline_bottom(const ceq* row_box, int32_t& y) const;

  // --- Geometry (core/layout) -------------------------------------------------
  // A key in the middle of the document's long row leaves the boxes of the
  // row's kept tail behind their places (core/layout/row_tail.h): whatever
  // reads children's places reads them after this, or through the
  // rectangles below, which add what is still pending.
  void settle_row_tails();
  void get_absolute_rects(const ceq* node, myrect& box, myrect& extent) const;
  void get_absolute_rects_nudged(const ceq* node, myrect& box, myrect& extent) const;
  void get_range_rects(const ceq* first, const ceq* last, myrect& box, myrect& extent) const;

  // --- Shared default tables ----------------------------------------------------
  // Number of live documents sharing the one `ceqn_table` (tests).
  static int32_t shared_table_users();

  // --- Fields, in the design's order ---------------------------------------------
  ceq* root = nullptr;  // owned
  int32_t zoom = 100;         // percent; the editor sets it
  int32_t layout_zoom = 100;  // zoom of the last full redraw; the renderer sets it
  myrect rect1;
  myrect rect2;
  ceqn_nudge_list nudges;
  int32_t background_color = 0;  // colour id; ids above 1 are drawn
  int32_t editor_word = 0;       // belongs to the editor and renderer
  mystring title;
  ceqn_style styles[k_style_count];
  cunit sizes[k_size_count];
  cunit spacings[k_spacing_count];
  mystring font_names[k_font_name_count];
  ceqn_color_table colors;
  int32_t gap_table[k_gap_rows][k_gap_columns] = {};
  int32_t sum_variant = 2;       // 1-based row of the sum variants (1..6)
  int32_t integral_variant = 1;  // 1-based integral variant (1..3)
  ceqn_glyph left_arrowhead;
  ceqn_glyph right_arrowhead;

  // What the rules above reported during the current relayout entry.
  struct layout_pass_state {
    int32_t depth = 0;  // nested entries (a left script lays out its base)
    bool levels_changed = false;
    std::vector<std::pair<ceq*, int32_t>> row_baseline_reads;
  };
  layout_pass_state layout_pass;
};
