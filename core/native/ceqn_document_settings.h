#pragma once
// The settings a native text carries (its information and setting blocks),
// as the reader collects them: the reader starts from the built-in defaults
// and the document copies them with `ceqn::apply_settings`. Styles are in
// table order (the file order is converted back after reading).
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/base/mystring.h"
#include "core/model/ceqn_color_table.h"
#include "core/model/ceqn_glyph.h"
#include "core/model/ceqn_style.h"
#include "core/model/cunit.h"

struct ceqn_document_settings {
  static constexpr int32_t style_count = 33;
  static constexpr int32_t size_count = 11;
  static constexpr int32_t spacing_count = 145;
  static constexpr int32_t font_name_count = 48;
  static constexpr int32_t gap_rows = 12;
  static constexpr int32_t gap_columns = 11;

  ceqn_document_settings();
  ceqn_document_settings(const ceqn_document_settings&) = delete;
  ceqn_document_settings& operator=(const ceqn_document_settings&) = delete;

  // Built-in styles, sizes, spacings, font set 0, gap table, variants and
  // arrowheads; colours emptied; information fields cleared.
  void load_defaults();
  // Every field as `other` holds it.
  void copy_from(const ceqn_document_settings& other);
 private:
  struct built_in_tag {};
  explicit ceqn_document_settings(built_in_tag);
  void compute_defaults();
  // Root constants, colours, variants, background and information fields.
  void reset_scalars();

 public:
  // Format version as one number: major x 100 + minor x 10 + patch (570 now).
  // The parts are any int32 a text names: summed wide and held to the int32
  // range, so an absurd version still compares as very new or very old.
  int32_t version() const {
    const int64_t v = int64_t{version_major} * 100 + int64_t{version_minor} * 10 + version_patch;
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  }

  ceqn_style styles[style_count];
  cunit sizes[size_count];
  cunit spacings[spacing_count];
  mystring font_names[font_name_count];
  int32_t gaps[gap_rows][gap_columns] = {};
  float root_constants[5] = {};  // 0 until "\ROOT" is read
  ceqn_color_table colors;
  int32_t sum_variant = 2;
  int32_t integral_variant = 1;
  int32_t background_color = 0;
  ceqn_glyph left_arrowhead;
  ceqn_glyph right_arrowhead;

  // Information block.
  std::string creator;
  int32_t version_major = 0;
  int32_t version_minor = 0;
  int32_t version_patch = 0;
  bool creator_is_mac = false;
  bool clr_seen = false;
};

// Style order of the text: file index f holds table style t with t 10 and
// t 21 moved to the end (f 0..9 = t 0..9, f 10..19 = t 11..20,
// f 20..29 = t 22..31, f 30 = t 10, f 31 = t 21, f 32 = t 32).
int32_t style_table_index_of_file_index(int32_t file_index);
