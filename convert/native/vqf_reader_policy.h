#pragma once
// What sets the four native-text readers apart: one row per reader class.
#include <string>

struct vqf_reader_policy {
  const char* class_name;          // the location texts' "class" part
  bool reads_nudges;               // attribute fields 0 and 1
  bool passes_template_attributes; // "\T" blocks reach the template readers
  bool sets_current_preference;
  bool derives_latex_size;         // LaTeX document point size from size 0
  bool root_size_unit;             // the root keeps the unit text of size 0
  bool propagates_script_sizes;
  bool folds_mirrored_templates;   // 60 -> 54, 61 -> 11, 62 -> 12
  bool styles_plain_letters;       // letters and Greek of a style with no face become plain/italic
  const char* version_word_location;   // platform word neither Win nor Mac
  const char* version_table_location;  // version below every table row
  const char* template_no_argument;    // ReadTemplate without an argument
  const char* template_matrix_size;    // matrix header with fewer than five items
};

extern const vqf_reader_policy k_vqf_policy;
extern const vqf_reader_policy k_vqf_ltx_policy;
extern const vqf_reader_policy k_vqf_asciimath_policy;
extern const vqf_reader_policy k_vqf_speech_policy;
