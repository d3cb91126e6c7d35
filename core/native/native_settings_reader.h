#pragma once
// The "\SETTING" block of a native text: styles, sizes, spacings, gap table,
// fonts, colours, variants, radical constants and arrowheads, into the
// reader's settings. Keywords come in any order; a later line overrides an
// earlier one; indices out of range (negative ones too) are ignored.
// Spacings are held to 10,000 pt (10,000 for percentages and plain numbers).
#include <cstdint>
#include <string_view>

class ceqn_import_mgr;

class native_settings_reader {
 public:
  // Reads "\SETTING" "{" keywords "}". Throws 2 (5 turned into 2) or 4.
  static void read_block(ceqn_import_mgr& reader);
  // After the block: one default colour when the text named none.
  static void finish(ceqn_import_mgr& reader);
  // A "\FONT" line of the head: the face its index names in the content, and
  // the face noted as missing when it is not installed and the user asks.
  static void font_line(ceqn_import_mgr& reader, int32_t index, std::string_view face);
};
