// CHAR records of both generations: the typeface decides whether a character
// becomes a character run, a symbol, a character by code point, a space or an
// alignment mark; its embellishments wrap the node.
#include <utility>

#include "convert/readers/mathtype/CMlMathType.h"
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/tables/alphanumeric_lookup.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/tables/extended_char_lookup.h"
#include "convert/tree/tables/space_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "core/base/font_measure.h"

namespace {

// Typefaces (the record stores each plus 128).
enum mtef_typeface : int32_t {
  k_text = 1,
  k_function = 2,
  k_variable = 3,
  k_lower_greek = 4,
  k_upper_greek = 5,
  k_symbol = 6,
  k_vector = 7,
  k_number = 8,
  k_user1 = 9,
  k_user2 = 10,
  k_extra_symbol = 11,
  // Faces 12 and 22 have a case only in Read_v3_char; the version 5 reader treats them as unknown
  // and warns.
  k_v3_no_output = 12,
  k_v3_unicode = 22,
  k_alignment = 23,
  k_space = 24,
};

// Space codes of typeface 24 and the space kinds they become.
struct space_row {
  int32_t code;
  int32_t kind;
};
constexpr space_row k_v5_spaces[] = {{0xEF01, 0}, {0xEF02, 7}, {0xEF04, 3}, {0xEF05, 6}, {0xEF08, 1}};
// Keyed by the low byte of the character. The numbering differs from version 5: 2 is kind 1 here,
// while 0xEF02 is kind 7, so the two tables cannot be merged.
constexpr space_row k_v3_spaces[] = {{1, 0}, {2, 1}, {4, 7}, {5, 6}, {8, 3}};

// Letter-like capitals of the extra-symbol face, written as plain letters.
struct letter_row {
  int32_t code;
  char letter;
};
constexpr letter_row k_double_struck[] = {
    {0x2102, 'C'}, {0x2115, 'N'}, {0x211A, 'Q'}, {0x211D, 'R'}, {0x2124, 'Z'}};

// The result points into the table itself, which is static, and is null for a code without a row.
template <size_t N>
const space_row* find_space(const space_row (&rows)[N], int32_t code) {
  for (const space_row& row : rows) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

constexpr int32_t k_dagger_symbol = 154;
constexpr int32_t k_subset_symbol = 437;

// Plain range comparisons, so the result does not depend on the locale and codes beyond a char are
// valid input.
bool is_ascii_letter_code(int32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Characters that shape or join text and draw nothing: the invisible
// operators (function application, times, separator, plus), joiners and
// zero-width spaces.
bool is_format_control(int32_t c) {
  return (c >= 0x2061 && c <= 0x2064) || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF || c == 0x2060;
}

// Font style bits and letter variant of a styled alphabet.
struct alphabet_style {
  math_alphabet alphabet;
  int32_t style;    // -1 keeps the running style
  int32_t variant;  // -1 none
};
// In the style column 2 is bold and 4 italic, so 6 is both. An alphabet without a row leaves the
// attribute as it came.
constexpr alphabet_style k_alphabet_styles[] = {
    {math_alphabet::bold, 2, -1},          {math_alphabet::italic, 4, -1},
    {math_alphabet::bold_italic, 6, -1},  {math_alphabet::script, 0, 34},
    {math_alphabet::bold_script, 2, 34},  {math_alphabet::fraktur, 0, 35},
    {math_alphabet::double_struck, 0, 33}, {math_alphabet::bold_fraktur, 2, 35},
    {math_alphabet::sans_serif, 0, 36},   {math_alphabet::sans_serif_bold, 2, 36},
    {math_alphabet::sans_serif_italic, 4, 36}, {math_alphabet::sans_serif_bold_italic, 6, 36},
    {math_alphabet::monospace, 0, 37},
};

constexpr int32_t k_replacement = '?';

}  // namespace

bool CMlMathType::CreateSymbol(int32_t number, int32_t value, const CMlAttribute& attribute, CMlTemplate* parent) {
  CMlAttribute copy = attribute;
  // Only mode 1 is examined: when the attribute turns out to equal that of a character style (4
  // for capital Greek, 3 for small Greek, 0 for the rest), the symbol goes back to mode 0.
  if (copy.mode == 1) {
    int style = 0;
    if (is_upper_greek_symbol(number)) {
      style = 4;
    } else if (is_lower_greek_symbol(number)) {
      style = 3;
    }
    // Greek letters take their slant from their character style.
    if (style != 0 && copy.style != -1) copy.style &= ~4;
    // The slant bit was cleared just before so that it cannot spoil this comparison. A style of -1
    // is exempt there, since clearing a bit of it would produce -5 and lose its meaning of keeping
    // the running style.
    if (copy.MatchesStyle(StyleAttribute(style))) copy.mode = 0;
  }
  parent->AddChild(new CMlSymbol(number, value))->SetAttribute(copy);
  return true;
}

bool CMlMathType::CreateCharacter(int32_t code, const CMlAttribute& attribute, CMlTemplate* parent) {
  const auto low = static_cast<char>(code & 0xFF);
  // Only the low eight bits become text. A zero byte gives an empty string, not a string holding a
  // null character.
  const std::string text = low == 0 ? std::string() : std::string(1, low);
  const int32_t number = find_operator_symbol_by_char(text);
  if (number >= 0) {
    // "=", "+" and "-" are the native operator symbols, in the text style.
    CMlAttribute copy = StyleAttribute(0);
    // An operator drops the style and variant it came with. If its size is that of the text style,
    // mode 0 is enough; otherwise the size and its unit are carried over and the mode of the style
    // attribute stays.
    if (attribute.size == copy.size) {
      copy.mode = 0;
    } else {
      copy.size = attribute.size;
      copy.size_unit = attribute.size_unit;
    }
    parent->AddChild(new CMlSymbol(number, 0))->SetAttribute(copy);
    return true;
  }
  parent->AddChild(new CMlCharacter(text, 0, 0))->SetAttribute(attribute);
  return true;
}

bool CMlMathType::CreateLegacyCharacter(int32_t code, CMlAttribute& attribute, CMlTemplate* parent) {
  // Changes the caller's attribute, which is why the callers pass their own copy.
  attribute.variant = 7;
  parent->AddChild(new CMlUnicode(code, 0))->SetAttribute(attribute);
  GetPreference()->SetTextStyleFont(Platform(), Version());
  return true;
}

// Tries the possible forms from the most specific to the least: surrogate halves, invisible
// controls, ASCII, styled mathematical letters, legacy code, symbol, space, any installed face and
// finally a question mark. The order matters, as the first match ends the search.
bool CMlMathType::CreateCodePoint(int32_t code, const CMlAttribute& attribute, CMlTemplate* parent) {
  if (code >= 0xD800 && code <= 0xDBFF) {
    // A character holds 16 bits, so a pair arrives as two records. The first half waits in the
    // member until the next call and draws nothing by itself.
    pending_high_surrogate_ = code;
    return true;
  }
  // Clears the waiting half for every code that is not itself a high one, so that it cannot join a
  // low half that comes later in the text.
  const int32_t high = std::exchange(pending_high_surrogate_, 0);
  if (code >= 0xDC00 && code <= 0xDFFF) {
    // Half a pair draws nothing; a whole one is the character beyond 16 bits.
    if (high == 0) return true;
    // For 0xD835 and 0xDC00 this is 0x10000 + (0x35 << 10) + 0 = 0x1D400, the mathematical bold
    // capital A.
    code = 0x10000 + ((high - 0xD800) << 10) + (code - 0xDC00);
  }
  code = private_use_character(code);
  // Tested after the private-use mapping, so a code which that mapping turns into 0 is dropped
  // silently too.
  if (code == 0 || is_format_control(code)) return true;
  if (code < 0x80) return CreateCharacter(code, attribute, parent);
  CMlAttribute copy = attribute;
  math_alphanumeric styled;
  if (decode_math_alphanumeric(code, styled)) {
    for (const alphabet_style& a : k_alphabet_styles) {
      if (a.alphabet != styled.alphabet) continue;
      copy.mode = 1;
      // Overrides the incoming style: a bold italic letter gets 6 even inside upright text.
      copy.style = a.style;
      // Bold digits and Greek keep their own shapes: only letters take a variant.
      if (is_ascii_letter_code(styled.base)) copy.variant = a.variant;
    }
    if (styled.base < 0x80) return CreateCharacter(styled.base, copy, parent);
    // A styled character outside ASCII, such as a Greek letter, goes on through the lookups below
    // as its plain form, with the style kept in the copy.
    code = styled.base;
  }
  if (get_legacy_char_code(code, Platform(), Version()) != 0) return CreateLegacyCharacter(code, copy, parent);
  const int32_t spelled = symbol_spelling(code);
  // A character whose usual spelling is ASCII is written as that, which also lets CreateCharacter
  // recognise the operators.
  if (spelled < 0x80) return CreateCharacter(spelled, copy, parent);
  const int32_t symbol = find_symbol_by_unicode(spelled);
  if (symbol >= 0) return CreateSymbol(symbol, 0, copy, parent);
  int32_t space = -1;
  if (find_space_by_unicode(code, Platform(), Version(), space)) {
    parent->AddChild(new CMlSpace(space));
    return true;
  }
  // Any other character is kept as the code page's are, when a face of the
  // machine can show it.
  if (any_face_holds(static_cast<char32_t>(code))) return CreateLegacyCharacter(code, copy, parent);
  // Last resort: the warning keeps the number of the lost character, and the question mark marks
  // its place in the equation.
  report_warning_number("The Unicode is not supported. Converted to '?'", code);
  return CreateCharacter(k_replacement, copy, parent);
}

bool CMlMathType::CreateFaceSymbol(int32_t number, const CMlAttribute& attribute, CMlTemplate* parent) {
  if (number < 0) {
    report_warning("Symbol", k_not_converted);
    // An unknown symbol is reported and left out, but still counts as success, so the rest of the
    // equation is converted.
    return true;
  }
  return CreateSymbol(number, 0, attribute, parent);
}

// The font position is tried first and the code only when the position is missing or names
// nothing. A code of 0 stands for a record without one. The result is negative when both fail,
// which CreateFaceSymbol turns into a warning.
int32_t CMlMathType::FindV5FaceSymbol(int32_t typeface, int32_t font_position, bool has_position,
                                      int32_t code) const {
  int32_t number = -1;
  if (has_position) {
    number = find_symbol_by_mtef_v3(typeface, font_position);
    // The table keeps the Greek letters of both cases under the capital face.
    if (number < 0 && typeface == k_lower_greek) number = find_symbol_by_mtef_v3(k_upper_greek, font_position);
  }
  // The MTEF code is Unicode: it names the symbol when the font position does not.
  if (number < 0 && code > 0) number = find_symbol_by_unicode(symbol_spelling(private_use_character(code)));
  return number;
}

int32_t CMlMathType::FindV3FaceSymbol(int32_t typeface, int32_t low, int32_t high) const {
  int32_t number = -1;
  if (high == 0) {
    // An 8-bit code is a position in the symbol fonts.
    number = find_symbol_by_mtef_v3(typeface, low);
    if (number < 0 && typeface == k_lower_greek) number = find_symbol_by_mtef_v3(k_upper_greek, low);
  }
  // Reached by 8-bit codes that the position table lacks and directly by codes with a high byte.
  if (number < 0) number = find_symbol_by_mtef_v5(typeface, low, high);
  return number;
}

bool CMlMathType::CreateV3FaceCharacter(int32_t typeface, int32_t code, const CMlAttribute& attribute,
                                        CMlTemplate* parent) {
  // Codes below 0x80 are font positions, not ASCII: 0x61 in a Greek face is looked up as a
  // position and does not become the letter "a".
  if (code < 0x80) return CreateFaceSymbol(FindV3FaceSymbol(typeface, code, 0), attribute, parent);
  // The code is Unicode; one of a single byte that names no symbol is a
  // position of the Symbol font.
  int32_t number = find_symbol_by_unicode(symbol_spelling(private_use_character(code)));
  // Codes 0x80 to 0xFF are ambiguous. They are read as Unicode first and as a font position
  // second.
  if (number < 0 && code <= 0xFF) number = FindV3FaceSymbol(typeface, code, 0);
  // A single byte that neither lookup knows ends here with a warning; a larger code without a
  // symbol may still be drawn as an ordinary character.
  if (number >= 0 || code <= 0xFF) return CreateFaceSymbol(number, attribute, parent);
  return CreateCodePoint(code, attribute, parent);
}

// Consumes every field the options announce before looking at the build flag, so a skipped
// character leaves the stream where a built one does. The character is then placed according to
// its typeface.
int CMlMathType::Read_v5_char(const CMlAttribute& attribute, CMlTemplate* parent, bool build) {
  CMlAttribute copy = attribute;
  const int32_t options = ReadByte();
  if (options & 0x08) Read_nudge(copy);
  // Negative for stored bytes below 128, which are handled apart from the named faces: 0x83 is
  // face 3, a variable, while 0x7F gives -1.
  const int32_t typeface = static_cast<int32_t>(ReadByte()) - 128;
  const bool has_code = (options & 0x20) == 0;
  const int32_t code = has_code ? ReadWord() : 0;
  const bool has_position = (options & 0x04) != 0;
  int32_t position = 0;
  if (has_position) {
    position = ReadByte();
  } else if (options & 0x10) {
    // The 16-bit font position is not used, but its two bytes must be passed to reach what
    // follows.
    SkipBytes(2);
  }
  const bool embellished = (options & 0x01) != 0;
  if (!build) return embellished ? SkipEmbellishments(copy) : 1;

  CMlTemplate* target = parent;
  if (embellished) {
    // The wrapping nodes are made before the character, which goes into the returned target and
    // not into the parent. The embellishment records themselves are passed over by
    // SkipEmbellishments on the normal ways out.
    target = Read_v5_EmbellFromCharOption(copy, parent, true);
    if (target == nullptr) return -1;
  }
  // A face that reads the code takes the 8-bit character when the code is missing.
  const bool has_any = has_code || has_position;
  const int32_t any_code = has_code ? code : position;

  if (typeface < 0) {
    if (has_code && code >= 0x20 && code <= 0x7F) {
      CreateCharacter(code, copy, target);
    } else if (has_position && position >= 0x20 && position <= 0x7F) {
      // The letter variants below are given only from these versions on, with a different
      // threshold for each platform.
      const bool letters = (Platform() == 0 && Version() >= 372) || (Platform() == 1 && Version() >= 585);
      // Faces -1, -2 and -3 become variants 33, 34 and 35, the numbers that k_alphabet_styles uses
      // for double-struck, script and fraktur.
      if (letters && is_ascii_letter_code(position) && typeface >= -3) copy.variant = 32 - typeface;
      CreateCharacter(position, copy, target);
    } else if (has_code && get_legacy_char_code(code, Platform(), Version()) != 0) {
      CreateLegacyCharacter(code, copy, target);
    } else if (has_any) {
      CreateCharacter(any_code, copy, target);
    } else {
      report_warning("Character", k_not_converted);
    }
    return embellished ? SkipEmbellishments(copy) : 1;
  }

  switch (typeface) {
    case 0:
      report_error(15, "CMlMathTYpe::Read_v5_char");
      return -1;
    case k_text:
    case k_function:
    case k_variable:
    case k_vector:
      if (!has_any) {
        report_warning("Character", k_not_converted);
      } else if (any_code == 0x2020) {
        // Placed ahead of the Unicode branch, so the dagger becomes this symbol in all four faces
        // without a lookup.
        CreateSymbol(k_dagger_symbol, 0, copy, target);
      } else if (has_code && any_code >= 0x80) {
        // The MTEF code is Unicode: the character it names.
        CreateCodePoint(any_code, copy, target);
      } else if (get_legacy_char_code(any_code, Platform(), Version()) != 0) {
        CreateLegacyCharacter(any_code, copy, target);
      } else {
        copy.variant = typeface == k_text ? 7 : typeface == k_function ? 1 : typeface == k_variable ? -1 : 5;
        // Variables are italic unless a style was set: only the plain style 0 is replaced, so a
        // bold variable stays upright.
        if (typeface == k_variable && copy.style == 0) copy.style = 4;
        CreateCharacter(any_code, copy, target);
      }
      break;
    case k_lower_greek:
    case k_upper_greek:
      CreateFaceSymbol(FindV5FaceSymbol(typeface, position, has_position, code), copy, target);
      break;
    case k_symbol:
      // This position is drawn as an accent over a subset sign: the symbol goes into the accent's
      // base, and both nodes carry the same attribute.
      if (has_position && position == 0xCB) {
        auto* accent = target->AddChild(new CMlAccent(4, 0, -1));
        accent->SetAttribute(copy);
        CreateSymbol(k_subset_symbol, 0, copy, accent->GetBase());
      } else if (has_position && position == 0x32) {
        // Position 0x32 is the digit "2" and is written as text, without a symbol lookup.
        CreateCharacter(0x32, copy, target);
      } else {
        CreateFaceSymbol(FindV5FaceSymbol(typeface, position, has_position, code), copy, target);
      }
      break;
    case k_number:
    case k_user1:
    case k_user2:
      if (!has_any) {
        report_warning("Character", k_not_converted);
        break;
      }
      // Numbers keep the variant they came with; the two user faces have their own.
      if (typeface != k_number) copy.variant = typeface == k_user1 ? 8 : 9;
      CreateCharacter(any_code, copy, target);
      break;
    case k_extra_symbol: {
      // Set before the search, so it applies to the plain letter and to the symbol alike.
      copy.variant = 1;
      const letter_row* letter = nullptr;
      for (const letter_row& row : k_double_struck) {
        // Needs the code itself: a record with only a font position goes to the symbol lookup.
        if (has_code && row.code == code) letter = &row;
      }
      if (letter != nullptr) {
        CreateCharacter(letter->letter, copy, target);
      } else {
        CreateFaceSymbol(FindV5FaceSymbol(typeface, position, has_position, code), copy, target);
      }
      break;
    }
    case k_alignment:
      target->AddChild(new CMlAlign());
      break;
    case k_space:
      // Spaces are known by their code alone; without one the pointer is null and the warning
      // follows.
      if (const space_row* space = has_code ? find_space(k_v5_spaces, code) : nullptr) {
        target->AddChild(new CMlSpace(space->kind));
      } else {
        report_warning("Space", k_not_converted);
      }
      break;
    default:
      // The fields were all consumed above, so an unknown face loses one character and reading can
      // continue.
      report_warning("Character", k_not_converted);
      break;
  }
  return embellished ? SkipEmbellishments(copy) : 1;
}

// The options arrive from the caller, and their bits differ from version 5: 0x02 announces
// embellishments here and 0x01 means automatic mode. The typeface and both bytes of the character
// are always present.
int CMlMathType::Read_v3_char(const CMlAttribute& attribute, CMlTemplate* parent, bool build, int32_t options) {
  CMlAttribute copy = attribute;
  if (options & 0x08) Read_nudge(copy);
  const int32_t typeface = static_cast<int32_t>(ReadByte()) - 128;
  const int32_t low = ReadByte();
  const int32_t high = ReadByte();
  const bool embellished = (options & 0x02) != 0;
  if (!build) return embellished ? SkipEmbellishments(copy) : 1;

  CMlTemplate* target = parent;
  if (embellished) {
    target = Read_v3_EmbellFromCharOption(copy, parent, true);
    if (target == nullptr) return -1;
  }
  // Unlike in version 5, face 0 is accepted and treated like the negative ones, with the character
  // taken as Unicode.
  if (typeface <= 0) {
    CreateCodePoint(low | high << 8, copy, target);
    return embellished ? SkipEmbellishments(copy) : 1;
  }
  // Version 3 characters are 16 bits: Unicode, except that the Greek faces
  // keep the letters of the Symbol font's positions.
  const int32_t code = low | high << 8;
  switch (typeface) {
    case k_text:
    case k_function:
    case k_variable:
    case k_number:
      // A v3_variable_style_ of -1 or 1 sends a variable down the automatic path. A value of 2 has
      // the lowest bit clear, so the variable gets variant 2 unless the options ask for automatic
      // mode.
      if ((options & 0x01) || (typeface == k_variable && (v3_variable_style_ < 0 || (v3_variable_style_ & 0x01)))) {
        // Typed in automatic mode, or a variable whose face no font record
        // made upright: the face's own style decides, and variables are italic.
        copy.variant = -1;
        // Adds the slant to what is there, so bold 2 becomes bold italic 6; the version 5 reader
        // changes only style 0.
        if (typeface == k_variable && copy.style != -1) copy.style |= 4;
      } else {
        copy.variant = typeface == k_text ? 7 : typeface == k_function ? 1 : typeface == k_variable ? 2 : 6;
      }
      CreateCodePoint(code, copy, target);
      break;
    case k_lower_greek:
    case k_upper_greek:
    case k_symbol:
      CreateV3FaceCharacter(typeface, code, copy, target);
      break;
    case k_vector:
      copy.variant = 5;
      // One vector character is known and is written as "p" in variant 5; the others are dropped
      // with a warning.
      if (low == 0xC1) {
        CreateCharacter(0x70, copy, target);
      } else {
        report_warning("Vector", k_not_converted);
      }
      break;
    case k_user1:
    case k_user2:
      copy.variant = typeface == k_user1 ? 8 : 9;
      // The user faces take the low byte alone and ignore the high one.
      CreateCharacter(low, copy, target);
      break;
    case k_extra_symbol:
      copy.variant = 1;
      CreateV3FaceCharacter(typeface, code, copy, target);
      break;
    // Draws nothing and does not warn, but the embellishments after the character are still
    // skipped below.
    case k_v3_no_output:
      break;
    case k_v3_unicode:
      // Only characters with a legacy code are kept, and the lookup sees the low byte alone.
      if (get_legacy_char_code(low, Platform(), Version()) != 0) {
        CreateLegacyCharacter(low, copy, target);
      } else {
        report_warning("Unicode", k_not_converted);
      }
      break;
    case k_alignment:
      target->AddChild(new CMlAlign());
      break;
    case k_space:
      if (const space_row* space = find_space(k_v3_spaces, low)) {
        target->AddChild(new CMlSpace(space->kind));
      } else {
        report_warning("Space", k_not_converted);
      }
      break;
    default:
      report_warning("Character", k_not_converted);
      break;
  }
  // Shared end of all faces: even a character that was dropped must have its embellishments
  // consumed before the next record.
  return embellished ? SkipEmbellishments(copy) : 1;
}
