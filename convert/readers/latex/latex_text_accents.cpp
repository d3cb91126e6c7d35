/*
 * Turns a text accent and the element it applies to into UTF-8 characters, and maps letter
 * commands such as "\\ss" to one code point. A caller first finds the accent's row by command,
 * then passes that row with the parsed element to latex_accent_over. That function reduces the
 * element to plain letters or refuses it, and latex_accented_text composes the result from the
 * row. The tables are constant and checked at compile time, so the returned row pointers stay
 * valid for the whole run.
 */
#include "convert/readers/latex/latex_text_accents.h"

#include <iterator>

#include "convert/readers/common/text_scanning.h"
#include "convert/readers/latex/CMlLatex.h"
#include "platform/codepage.h"

namespace {

// clang-format off
constexpr latex_text_accent k_accents[] = {
    {"\\\"", 0x0308, 0x00A8, "aehiotuwxyAEHIOUWXY",
     u"äëḧïöẗüẅẍÿÄËḦÏÖÜẄẌŸ"},
    {"\\'", 0x0301, 0x00B4, "acegiklmnoprsuwyzACEGIKLMNOPRSUWYZ",
     u"áćéǵíḱĺḿńóṕŕśúẃýźÁĆÉǴÍḰĹḾŃÓṔŔŚÚẂÝŹ"},
    {"\\`", 0x0300, 0x02CB, "aeinouwyAEINOUWY",
     u"àèìǹòùẁỳÀÈÌǸÒÙẀỲ"},
    {"\\^", 0x0302, 0x02C6, "aceghijosuwyzACEGHIJOSUWYZ",
     u"âĉêĝĥîĵôŝûŵŷẑÂĈÊĜĤÎĴÔŜÛŴŶẐ"},
    {"\\~", 0x0303, 0x02DC, "aeinouvyAEINOUVY",
     u"ãẽĩñõũṽỹÃẼĨÑÕŨṼỸ"},
    {"\\=", 0x0304, 0x00AF, "aegiouyAEGIOUY",
     u"āēḡīōūȳĀĒḠĪŌŪȲ"},
    {"\\.", 0x0307, 0x02D9, "abcdefghmnoprstwxyzABCDEFGHIMNOPRSTWXYZ",
     u"ȧḃċḋėḟġḣṁṅȯṗṙṡṫẇẋẏżȦḂĊḊĖḞĠḢİṀṄȮṖṘṠṪẆẊẎŻ"},
    {"\\H", 0x030B, 0x02DD, "ouOU",
     u"őűŐŰ"},
    {"\\r", 0x030A, 0x02DA, "auwyAU",
     u"åůẘẙÅŮ"},
    {"\\c", 0x0327, 0x00B8, "cdeghklnrstCDEGHKLNRST",
     u"çḑȩģḩķļņŗşţÇḐȨĢḨĶĻŅŖŞŢ"},
    {"\\v", 0x030C, 0x02C7, "acdeghijklnorstuzACDEGHIKLNORSTUZ",
     u"ǎčďěǧȟǐǰǩľňǒřšťǔžǍČĎĚǦȞǏǨĽŇǑŘŠŤǓŽ"},
    {"\\u", 0x0306, 0x02D8, "aegiouAEGIOU",
     u"ăĕğĭŏŭĂĔĞĬŎŬ"},
    {"\\d", 0x0323, 0x002E, "abdehiklmnorstuvwyzABDEHIKLMNORSTUVWYZ",
     u"ạḅḍẹḥịḳḷṃṇọṛṣṭụṿẉỵẓẠḄḌẸḤỊḲḶṂṆỌṚṢṬỤṾẈỴẒ"},
    {"\\b", 0x0331, 0x02CD, "bdhklnrtzBDKLNRTZ",
     u"ḇḏẖḵḻṉṟṯẕḆḎḴḺṈṞṮẔ"},
    {"\\k", 0x0328, 0x02DB, "aeiouAEIOU",
     u"ąęįǫųĄĘĮǪŲ"},
};
// clang-format on

struct text_letter {
  const char* command;
  char32_t letter;
};
// Letters of TeX's text fonts that have commands of their own; "\\o" and "\\O"
// are letters, not the empty set.
constexpr text_letter k_letters[] = {
    {"\\i", 0x0131},  {"\\j", 0x0237},  {"\\L", 0x0141},  {"\\l", 0x0142},  {"\\o", 0x00F8},
    {"\\O", 0x00D8},  {"\\ss", 0x00DF}, {"\\ae", 0x00E6}, {"\\AE", 0x00C6}, {"\\oe", 0x0153},
    {"\\OE", 0x0152}, {"\\aa", 0x00E5}, {"\\AA", 0x00C5},
};

// Counts both strings of a row up to their terminators. The composed side is counted in UTF-16
// units, so each precomposed character must fit in one unit for the shared index to hold.
constexpr bool rows_pair_up() {
  for (const latex_text_accent& a : k_accents) {
    size_t bases = 0, composed = 0;
    while (a.bases[bases] != 0) ++bases;
    while (a.composed[composed] != 0) ++composed;
    if (bases != composed) return false;
  }
  return true;
}
static_assert(rows_pair_up(), "each base letter needs its precomposed character");

}  // namespace

const latex_text_accent* find_latex_text_accent(std::string_view command) {
  // Asked of every symbol command read: each accent is a backslash and one character.
  if (command.size() != 2) return nullptr;
  for (const latex_text_accent& a : k_accents) {
    if (command == a.command) return &a;
  }
  return nullptr;
}

std::string latex_accented_text(const latex_text_accent& accent, std::string_view base) {
  std::string out;
  // No base at all and an empty group both end here, giving the spacing form.
  if (base.empty()) {
    vq::platform::append_utf8(out, accent.spacing);
    return out;
  }
  int32_t code_point = 0;
  const std::string text(base);
  size_t length = utf8_character(text, 0, code_point);
  // A length of 0 still consumes one byte, so the first byte is kept and the mark lands after it.
  if (length == 0) length = 1;
  bool precomposed = false;
  // The base letters are all ASCII, so a longer character cannot match and goes straight to the
  // combining mark.
  if (length == 1) {
    for (size_t i = 0; accent.bases[i] != 0; ++i) {
      if (accent.bases[i] != text[0]) continue;
      // The same index serves both strings: "\\'" over "e" matches at 2 in "aceg", and entry 2 of
      // the composed characters is "é".
      vq::platform::append_utf8(out, accent.composed[i]);
      precomposed = true;
      break;
    }
  }
  if (!precomposed) {
    out.append(text, 0, length);
    // The mark must come after its letter, since a combining character applies to the one before
    // it.
    vq::platform::append_utf8(out, accent.mark);
  }
  // Only the first character is accented: "ea" under "\\'" becomes "éa".
  out.append(text, length, std::string::npos);
  return out;
}

bool latex_accent_over(const latex_text_accent& accent, const LatexCommand* base, std::string& text) {
  std::string letters;
  if (base != nullptr) {
    if (base->code == 1) {
      letters = trim_text(base->name);
    } else if (base->code == 23 || base->code == 24) {
      letters = base->name;
    } else {
      return false;
    }
  }
  // An accent over i or j is set over the dotless letter.
  if (letters == "\\i" || letters == "\\j") letters = letters.substr(1);
  // Any other command still has its backslash here, so "\\alpha" is refused and `text` stays
  // untouched. A null base leaves `letters` empty and is never refused, which lets
  // ReadTextAccentArgument read the base element after a false.
  if (letters.find_first_of("\\{}$") != std::string::npos) return false;
  text = latex_accented_text(accent, letters);
  return true;
}

char32_t find_latex_text_letter(std::string_view command) {
  if (command.size() > 3) return 0;
  // Names are compared with case, as "\\l" and "\\L" differ. The length check above matches the
  // longest names here, three characters with the backslash; a longer row would need it raised.
  for (const text_letter& row : k_letters) {
    if (command == row.command) return row.letter;
  }
  return 0;
}
