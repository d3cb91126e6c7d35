/*
 * Translates text character codes to PostScript glyph names and glyph names back to code points. A
 * code is first turned into Unicode, then looked up by its Mac OS Roman code, and after that in
 * the extra table; eps_text_glyph_name builds a "uni" name when both tables fail. The way back
 * searches the same two tables in the same order and then parses the "uni" form. Both tables are
 * constant, so the functions share no changing state and can be called in any order.
 */
#include "export/eps/eps_glyph_names.h"

#include "core/services/code_page.h"

// clang-format off
const eps_glyph_name_t mac_roman_glyph_names[256] = {
  {0, ".null"}, {1, ".notdef"}, {2, ".notdef"}, {3, ".notdef"}, {4, ".notdef"}, {5, ".notdef"},
  {6, ".notdef"}, {7, ".notdef"}, {8, ".null"}, {9, "space"}, {10, "nonmarkingreturn"}, {11, ".notdef"},
  {12, ".notdef"}, {13, "nonmarkingreturn"}, {14, ".notdef"}, {15, ".notdef"}, {16, ".notdef"},
  {17, ".notdef"}, {18, ".notdef"}, {19, ".notdef"}, {20, ".notdef"}, {21, ".notdef"}, {22, ".notdef"},
  {23, ".notdef"}, {24, ".notdef"}, {25, ".notdef"}, {26, ".notdef"}, {27, ".notdef"}, {28, ".notdef"},
  {29, ".null"}, {30, ".notdef"}, {31, ".notdef"},
  {32, "space"}, {33, "exclam"}, {34, "quotedbl"}, {35, "numbersign"}, {36, "dollar"}, {37, "percent"},
  {38, "ampersand"}, {39, "quotesingle"}, {40, "parenleft"}, {41, "parenright"}, {42, "asterisk"},
  {43, "plus"}, {44, "comma"}, {45, "hyphen"}, {46, "period"}, {47, "slash"}, {48, "zero"}, {49, "one"},
  {50, "two"}, {51, "three"}, {52, "four"}, {53, "five"}, {54, "six"}, {55, "seven"}, {56, "eight"},
  {57, "nine"}, {58, "colon"}, {59, "semicolon"}, {60, "less"}, {61, "equal"}, {62, "greater"},
  {63, "question"}, {64, "at"}, {65, "A"}, {66, "B"}, {67, "C"}, {68, "D"}, {69, "E"}, {70, "F"}, {71, "G"},
  {72, "H"}, {73, "I"}, {74, "J"}, {75, "K"}, {76, "L"}, {77, "M"}, {78, "N"}, {79, "O"}, {80, "P"},
  {81, "Q"}, {82, "R"}, {83, "S"}, {84, "T"}, {85, "U"}, {86, "V"}, {87, "W"}, {88, "X"}, {89, "Y"},
  {90, "Z"}, {91, "bracketleft"}, {92, "backslash"}, {93, "bracketright"}, {94, "asciicircum"},
  {95, "underscore"}, {96, "grave"}, {97, "a"}, {98, "b"}, {99, "c"}, {100, "d"}, {101, "e"}, {102, "f"},
  {103, "g"}, {104, "h"}, {105, "i"}, {106, "j"}, {107, "k"}, {108, "l"}, {109, "m"}, {110, "n"},
  {111, "o"}, {112, "p"}, {113, "q"}, {114, "r"}, {115, "s"}, {116, "t"}, {117, "u"}, {118, "v"},
  {119, "w"}, {120, "x"}, {121, "y"}, {122, "z"}, {123, "braceleft"}, {124, "bar"}, {125, "braceright"},
  {126, "asciitilde"}, {127, ".notdef"},
  {128, "Adieresis"}, {129, "Aring"}, {130, "Ccedilla"}, {131, "Eacute"}, {132, "Ntilde"},
  {133, "Odieresis"}, {134, "Udieresis"}, {135, "aacute"}, {136, "agrave"}, {137, "acircumflex"},
  {138, "adieresis"}, {139, "atilde"}, {140, "aring"}, {141, "ccedilla"}, {142, "eacute"}, {143, "egrave"},
  {144, "ecircumflex"}, {145, "edieresis"}, {146, "iacute"}, {147, "igrave"}, {148, "icircumflex"},
  {149, "idieresis"}, {150, "ntilde"}, {151, "oacute"}, {152, "ograve"}, {153, "ocircumflex"},
  {154, "odieresis"}, {155, "otilde"}, {156, "uacute"}, {157, "ugrave"}, {158, "ucircumflex"},
  {159, "udieresis"}, {160, "dagger"}, {161, "degree"}, {162, "cent"}, {163, "sterling"}, {164, "section"},
  {165, "bullet"}, {166, "paragraph"}, {167, "germandbls"}, {168, "registered"}, {169, "copyright"},
  {170, "trademark"}, {171, "acute"}, {172, "dieresis"}, {173, "notequal"}, {174, "AE"}, {175, "Oslash"},
  {176, "infinity"}, {177, "plusminus"}, {178, "lessequal"}, {179, "greaterequal"}, {180, "yen"},
  {181, "mu"}, {182, "partialdiff"}, {183, "summation"}, {184, "product"}, {185, "pi"}, {186, "integral"},
  {187, "ordfeminine"}, {188, "ordmasculine"}, {189, "Omega"}, {190, "ae"}, {191, "oslash"},
  {192, "questiondown"}, {193, "exclamdown"}, {194, "logicalnot"}, {195, "radical"}, {196, "florin"},
  {197, "approxequal"}, {198, "Delta"}, {199, "guillemotleft"}, {200, "guillemotright"}, {201, "ellipsis"},
  {202, "space"}, {203, "Agrave"}, {204, "Atilde"}, {205, "Otilde"}, {206, "OE"}, {207, "oe"},
  {208, "endash"}, {209, "emdash"}, {210, "quotedblleft"}, {211, "quotedblright"}, {212, "quoteleft"},
  {213, "quoteright"}, {214, "divide"}, {215, "lozenge"}, {216, "ydieresis"}, {217, "Ydieresis"},
  {218, "fraction"}, {219, "Euro"}, {220, "guilsinglleft"}, {221, "guilsinglright"}, {222, "fi"},
  {223, "fl"}, {224, "daggerdbl"}, {225, "periodcentered"}, {226, "quotesinglbase"}, {227, "quotedblbase"},
  {228, "perthousand"}, {229, "Acircumflex"}, {230, "Ecircumflex"}, {231, "Aacute"}, {232, "Edieresis"},
  {233, "Egrave"}, {234, "Iacute"}, {235, "Icircumflex"}, {236, "Idieresis"}, {237, "Igrave"},
  {238, "Oacute"}, {239, "Ocircumflex"}, {240, "apple"}, {241, "Ograve"}, {242, "Uacute"},
  {243, "Ucircumflex"}, {244, "Ugrave"}, {245, "dotlessi"}, {246, "circumflex"}, {247, "tilde"},
  {248, "macron"}, {249, "breve"}, {250, "dotaccent"}, {251, "ring"}, {252, "cedilla"},
  {253, "hungarumlaut"}, {254, "ogonek"}, {255, "caron"},
};

// Both directions scan this table from the top, so row order matters where a name occurs more than
// once: "Eth" stands at 0x00D0, 0x0110 and 0x0189, and the name leads back to 0x00D0. New rows
// must go before the closing row with code 0, and 0 cannot be used as a real code. Codes are 16
// bits wide, so characters above 0xFFFF cannot be listed.
const eps_glyph_name_t extra_glyph_names[] = {
  {0x00A0, "space"}, {0x00A1, "exclamdown"}, {0x00A2, "cent"}, {0x00A3, "sterling"}, {0x00A4, "currency"},
  {0x00A5, "yen"}, {0x00A6, "brokenbar"}, {0x00A7, "section"}, {0x00A8, "dieresis"}, {0x00A9, "copyright"},
  {0x00AA, "ordfeminine"}, {0x00AB, "guillemotleft"}, {0x00AC, "logicalnot"}, {0x00AD, "hyphen"},
  {0x00AE, "registered"}, {0x00AF, "macron"}, {0x00B0, "degree"}, {0x00B1, "plusminus"},
  {0x00B2, "twosuperior"}, {0x00B3, "threesuperior"}, {0x00B4, "acute"}, {0x00B5, "mu"},
  {0x00B6, "paragraph"}, {0x00B7, "periodcentered"}, {0x00B8, "cedilla"}, {0x00B9, "onesuperior"},
  {0x00BA, "ordmasculine"}, {0x00BB, "guillemotright"}, {0x00BC, "onequarter"}, {0x00BD, "onehalf"},
  {0x00BE, "threequarters"}, {0x00BF, "questiondown"}, {0x00C0, "Agrave"}, {0x00C1, "Aacute"},
  {0x00C2, "Acircumflex"}, {0x00C3, "Atilde"}, {0x00C4, "Adieresis"}, {0x00C5, "Aring"}, {0x00C6, "AE"},
  {0x00C7, "Ccedilla"}, {0x00C8, "Egrave"}, {0x00C9, "Eacute"}, {0x00CA, "Ecircumflex"},
  {0x00CB, "Edieresis"}, {0x00CC, "Igrave"}, {0x00CD, "Iacute"}, {0x00CE, "Icircumflex"},
  {0x00CF, "Idieresis"}, {0x00D0, "Eth"}, {0x00D1, "Ntilde"}, {0x00D2, "Ograve"}, {0x00D3, "Oacute"},
  {0x00D4, "Ocircumflex"}, {0x00D5, "Otilde"}, {0x00D6, "Odieresis"}, {0x00D7, "multiply"},
  {0x00D8, "Oslash"}, {0x00D9, "Ugrave"}, {0x00DA, "Uacute"}, {0x00DB, "Ucircumflex"},
  {0x00DC, "Udieresis"}, {0x00DD, "Yacute"}, {0x00DE, "Thorn"}, {0x00DF, "germandbls"}, {0x00E0, "agrave"},
  {0x00E1, "aacute"}, {0x00E2, "acircumflex"}, {0x00E3, "atilde"}, {0x00E4, "adieresis"}, {0x00E5, "aring"},
  {0x00E6, "ae"}, {0x00E7, "ccedilla"}, {0x00E8, "egrave"}, {0x00E9, "eacute"}, {0x00EA, "ecircumflex"},
  {0x00EB, "edieresis"}, {0x00EC, "igrave"}, {0x00ED, "iacute"}, {0x00EE, "icircumflex"},
  {0x00EF, "idieresis"}, {0x00F0, "eth"}, {0x00F1, "ntilde"}, {0x00F2, "ograve"}, {0x00F3, "oacute"},
  {0x00F4, "ocircumflex"}, {0x00F5, "otilde"}, {0x00F6, "odieresis"}, {0x00F7, "divide"}, {0x00F8, "oslash"},
  {0x00F9, "ugrave"}, {0x00FA, "uacute"}, {0x00FB, "ucircumflex"}, {0x00FC, "udieresis"}, {0x00FD, "yacute"},
  {0x00FE, "thorn"}, {0x00FF, "ydieresis"},
  {0x0027, "quotesingle"}, {0x0060, "grave"},
  {0x0110, "Eth"}, {0x0131, "dotlessi"}, {0x0141, "Lslash"}, {0x0142, "lslash"}, {0x0152, "OE"},
  {0x0153, "oe"}, {0x0160, "Scaron"}, {0x0161, "scaron"}, {0x0178, "Ydieresis"}, {0x017D, "Zcaron"},
  {0x017E, "zcaron"}, {0x0189, "Eth"}, {0x0192, "florin"},
  {0x02C6, "circumflex"}, {0x02C7, "caron"}, {0x02C9, "macron"}, {0x02D8, "breve"}, {0x02D9, "dotaccent"},
  {0x02DA, "ring"}, {0x02DB, "ogonek"}, {0x02DC, "tilde"}, {0x02DD, "hungarumlaut"}, {0x03BC, "mu"},
  {0x2000, "space"}, {0x2001, "space"}, {0x2002, "space"}, {0x2003, "space"}, {0x2004, "space"},
  {0x2005, "space"}, {0x2006, "space"}, {0x2009, "space"}, {0x200A, "space"},
  {0x2010, "hyphen"}, {0x2011, "hyphen"}, {0x2012, "endash"}, {0x2013, "endash"}, {0x2014, "emdash"},
  {0x2015, "emdash"}, {0x2018, "quoteleft"}, {0x2019, "quoteright"}, {0x201A, "quotesinglbase"},
  {0x201C, "quotedblleft"}, {0x201D, "quotedblright"}, {0x201E, "quotedblbase"}, {0x2020, "dagger"},
  {0x2021, "daggerdbl"}, {0x2022, "bullet"}, {0x2026, "ellipsis"}, {0x2030, "perthousand"},
  {0x2039, "guilsinglleft"}, {0x203A, "guilsinglright"}, {0x2044, "fraction"}, {0x2122, "trademark"},
  {0x2212, "minus"}, {0x2215, "slash"}, {0x2219, "periodcentered"}, {0xFB01, "fi"}, {0xFB02, "fl"},
  {0, nullptr},
};

// clang-format on

const char* find_extra_glyph_name(uint32_t code_point) {
  // The scan ends at the row with code 0, so code point 0 is never found. The limit of 1000 rows
  // also means that a longer table would not be searched to its end.
  for (int i = 0; i < 1000 && extra_glyph_names[i].code != 0; ++i) {
    if (extra_glyph_names[i].code == code_point) return extra_glyph_names[i].name;
  }
  return nullptr;
}

const char* eps_glyph_name(uint32_t code) {
  // Only codes that fit 16 bits pass through the Windows-1252 conversion; the cast would otherwise
  // turn 0x1F600 into 0xF600. As an example, code 0x95 becomes U+2022, which has Mac code 165 and
  // so the name "bullet".
  const uint32_t u = code <= 0xFFFF ? cp1252_to_unicode(static_cast<uint16_t>(code)) : code;
  const uint16_t mac = unicode_to_mac_roman(u);
  // 0 means that there is no Mac code, so row 0 is never returned. A hit is returned as it stands,
  // even if the row says ".notdef". U+00D7 has no Mac code and gets "multiply" from the extra
  // table.
  if (mac >= 1 && mac <= 255) return mac_roman_glyph_names[mac].name;
  return find_extra_glyph_name(u);
}

std::string eps_text_glyph_name(uint32_t code) {
  if (const char* name = eps_glyph_name(code)) return name;
  // eps_glyph_name hands back only a name, so the code point has to be worked out again for the
  // fallback.
  const uint32_t u = code <= 0xFFFF ? cp1252_to_unicode(static_cast<uint16_t>(code)) : code;
  // Zero, surrogates and values above 0x10FFFF get an empty string, which callers must expect. A
  // valid character that neither table holds, such as U+0416, becomes "uni0416".
  if (u == 0 || (u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF) return {};
  return uni_glyph_name(u);
}

uint32_t glyph_name_code_point(std::string_view name) {
  if (name.empty()) return 0;
  // Starting at 32 skips the control rows, where "space" also stands at 9. The first match wins,
  // so "space" gives code 32 and not 202.
  for (int c = 32; c < 256; ++c) {
    if (name == mac_roman_glyph_names[c].name) return mac_roman_to_unicode(static_cast<uint8_t>(c));
  }
  // Only names that the Mac table lacks get this far. The code test must come before the name
  // comparison, because the closing row has a null name, and comparing a string_view with a null
  // pointer is undefined.
  for (int i = 0; i < 1000 && extra_glyph_names[i].code != 0; ++i) {
    if (name == extra_glyph_names[i].name) return extra_glyph_names[i].code;
  }
  // Seven to nine characters are "uni" plus four to six digits.
  if (name.size() < 7 || name.size() > 9 || name.substr(0, 3) != "uni") return 0;
  uint32_t u = 0;
  for (const char c : name.substr(3)) {
    // Lower-case digits are accepted too, although uni_glyph_name writes upper case only. One
    // character that is no hex digit rejects the whole name.
    const bool digit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    if (!digit) return 0;
    // Each digit moves the earlier ones up by four bits: "uni20AC" passes through 0x2, 0x20 and
    // 0x20A to 0x20AC. Six digits give at most 0xFFFFFF, so the sum cannot overflow.
    u = u * 16 + static_cast<uint32_t>(hex_digit_value(c));
  }
  // Surrogates and values above 0x10FFFF are refused with 0. "uni0000" also gives 0, so a caller
  // cannot tell it from an unknown name.
  return u <= 0x10FFFF && (u < 0xD800 || u > 0xDFFF) ? u : 0;
}

// Makes no check of its own for surrogates or range; eps_text_glyph_name does that before it calls
// here.
std::string uni_glyph_name(uint32_t code_point) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string digits;
  do {
    // Digits come out lowest first, so each is put in front of the others. The loop runs until the
    // value is used up and there are at least four digits: 0x41 grows from "1" to "41", "041" and
    // "0041". 0x1F600 gives five digits, a length that glyph_name_code_point reads back.
    digits.insert(digits.begin(), hex[code_point & 0xF]);
    code_point >>= 4;
  } while (code_point || digits.size() < 4);
  return "uni" + digits;
}
