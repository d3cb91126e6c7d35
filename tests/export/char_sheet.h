#pragma once
// A sheet of characters (one equation, rows of characters an em apart), each
// character's glyph found independently of the program (fontconfig for the
// face's file, FreeType for the glyph), and the comparison of a picture of
// the sheet, character by character, with those glyphs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/myrect.h"
#include "tests/export/picture_compare.h"

class ceq;
class ceqn_editor;

namespace vq::test {

// One character of the sheet, as native text and as the glyph it must show.
struct sheet_char {
  std::string native;  // "\u(208)", "\S(57)"
  std::string label;   // for failures: "U+00D0", "symbol 57"
};

// The native text of the sheet: `per_row` characters a row.
std::string char_sheet_text(const std::vector<sheet_char>& chars, size_t per_row);

// A character node of the laid-out sheet and its glyph's rectangle (box and
// ink) in the root's coordinates, device units of the layout.
struct placed_char {
  const ceq* node = nullptr;
  myrect rect;
};
std::vector<placed_char> placed_chars(const ceqn_editor& doc);

// The face's glyph for a Unicode character, as FreeType draws it at `em`
// pixels. The face file is the one fontconfig gives for the family, weight
// and slant (the project's faces included). An empty mask when there is no
// such face or glyph.
ink_mask reference_glyph(const std::string& family, bool bold, bool italic, char32_t character, int32_t em);
// The same for the byte code of a face: in a face with a symbol character
// map at U+F000 + code, in any other at the code's Windows-1252 character.
ink_mask reference_code_glyph(const std::string& family, bool bold, bool italic, uint8_t code, int32_t em);
// The family a character that `family`'s face lacks is borrowed from, as
// fontconfig ranks the faces for the family and then for the generic family
// its face belongs to (a serif text borrows from a serif face): the first
// whose face for the style draws the character. Empty when none does.
std::string fallback_family(const std::string& family, bool bold, bool italic, char32_t character);

// The ink of `picture` in the rectangle (pixels), cut to the ink's own box.
ink_mask ink_in(const ink_mask& picture, const myrect& rect);
// Both masks cut to their ink's box and laid over each other within one
// pixel: the share of ink of either without ink of the other (1 when
// either has none).
double glyph_difference(const ink_mask& a, const ink_mask& b);

}  // namespace vq::test
