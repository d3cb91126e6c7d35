/*
 * Turns the equation's numeric codes for levels, spacing classes, faces, spaces, accents and
 * delimiters into TeX words. The functions share no state, and each returns a string literal,
 * never null, which the caller can append directly and need not free. Codes without a word of
 * their own fall back to an empty string, a control space or the delimiter ".", depending on the
 * lookup.
 */
#include "export/tex/plain_tex_words.h"

const char* tex_level_word(int32_t level) {
  static constexpr const char* words[] = {"\\fullstyle", "\\scriptstyle", "\\scriptscriptstyle", "\\symbolstyle",
                                          "\\scriptsymbolstyle"};
  return level >= 0 && level <= 4 ? words[level] : "";
}

const char* tex_class_word(int32_t spacing_class) {
  // Class 2 is in range but has an empty word, so it adds no command.
  static constexpr const char* words[] = {"\\mathord", "\\mathop", "",          "\\mathbin",
                                          "\\mathrel", "\\mathopen", "\\mathclose", "\\mathpunct"};
  return spacing_class >= 0 && spacing_class <= 7 ? words[spacing_class] : "";
}

const char* tex_font_style_word(int32_t face_flags) {
  // Only the two low bits count, and bit 0 wins: 1 and 3 give bold, 2 italic, 4 roman. The
  // trailing space ends the command, so a letter written next cannot run into its name.
  if ((face_flags & 3) == 0) return "\\rm ";
  return (face_flags & 1) ? "\\bf " : "\\it ";
}

const char* tex_space_word(int32_t subtype) {
  switch (subtype) {
    case 0: return "\\0";
    case 1: case 18: case 23: case 24: return "\\1";
    case 2: case 7: case 9: case 10: case 15: case 19: case 20: case 25: case 26: return "\\,";
    case 3: case 8: case 11: case 12: case 16: case 17: case 21: case 22: return "\\>";
    case 4: case 13: case 29: return "\\;";
    case 6: case 14: case 28: return "\\quad";
    default: return "\\ ";
  }
}

const char* tex_over_accent_word(int32_t type) {
  switch (type) {
    case 0: return "\\not";
    case 1: return "\\midbar";
    case 2: return "\\bar";
    case 3: return "\\vec";
    case 4: return "\\tilde";
    case 8: return "\\dot";
    case 9: return "\\ddot";
    case 10: return "\\dddot";
    case 11: return "\\check";
    case 12: return "\\hat";
    case 13: return "\\breve";
    case 14: return "\\acute";
    case 15: return "\\grave";
    case 16: return "\\bprime";
    default: return "";
  }
}

// Shares its type numbers with tex_over_accent_word but gives the forms that stand after the base:
// type 8 is \dot there and \spdot here. The primes, 5 to 7, have a word only here.
const char* tex_right_accent_word(int32_t type) {
  switch (type) {
    case 4: return "\\sptilde";
    case 5: return "'";
    case 6: return "''";
    case 7: return "'''";
    case 8: return "\\spdot";
    case 9: return "\\spddot";
    case 10: return "\\spdddot";
    case 11: return "\\spcheck";
    case 12: return "\\sphat";
    case 14: return "\\spacute";
    default: return "";
  }
}

const char* tex_delimiter_word(int32_t glyph_subtype) {
  switch (glyph_subtype) {
    case 3: return "(";
    case 4: return ")";
    case 5: return "[";
    case 6: return "]";
    case 7: return "\\{";
    case 8: return "\\}";
    // After \left or \right, TeX draws plain < and > as angle brackets.
    case 9: return "<";
    case 10: return ">";
    case 11: return "\\lfloor";
    case 12: return "\\rfloor";
    case 13: return "\\lceil";
    case 14: return "\\rceil";
    case 22: return "|";
    case 24: return "\\|";
    case 33: return "\\lbbracket";
    case 34: return "\\rbbracket";
    case 57: return "\\|";
    default: return ".";
  }
}
