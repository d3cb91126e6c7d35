/*
 * Compares two style records, once over nearly the whole record and once on colour, size and style
 * alone, with -1 standing for unset.
 */
#include "convert/tree/nodes/CMlAttribute.h"

bool CMlAttribute::IsSameStyle(const CMlAttribute& other) const {
  if (variant != other.variant || color != other.color || color_index != other.color_index ||
      size_unit != other.size_unit || size != other.size) {
    return false;
  }
  bool styles_match = style == other.style || style == -1 || other.style == -1;
  if (styles_match && font_name == other.font_name && font_index == other.font_index) return true;
  // This case holds in one direction only: italic "Times" matches plain "Times Italic", but not
  // when the two are swapped.
  return style == 4 && other.style == 0 && other.font_name == font_name + " Italic" &&
         font_index == other.font_index;
}

bool CMlAttribute::MatchesStyle(const CMlAttribute& other) const {
  return color == other.color && (size == other.size || size == -1) && (style == other.style || style == -1) &&
         !is_letter_alphabet(variant);
}
