// Text and fonts: "\text", "\mbox" and the "\text..." font commands read in
// text mode (blanks kept, in the document's text style), the math alphabet
// commands, and "\colorbox".
#include <utility>

#include "convert/readers/common/text_scanning.h"
#include "convert/readers/latex/CMlLatex.h"
#include "convert/readers/latex/latex_tables.h"
#include "convert/readers/latex/latex_text_accents.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlTemplate.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/tables/extended_char_lookup.h"
#include "convert/tree/tables/space_lookup.h"
#include "platform/codepage.h"

namespace {

const std::string& argument(const LatexCommand& command, size_t index) {
  static const std::string k_none;
  return index < command.arguments.size() ? command.arguments[index] : k_none;
}

int32_t with_bits(int32_t style, int32_t bits) { return (style == -1 ? 0 : style) | bits; }
int32_t without_bits(int32_t style, int32_t bits) { return style == -1 ? -1 : style & ~bits; }

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// An argument without its own braces, blanks at its edges kept ("{ if }").
std::string unbraced_keeping_blanks(const std::string& text) {
  if (text.size() >= 2 && text.front() == '{' && text.back() == '}') return text.substr(1, text.size() - 2);
  return text;
}

// TeX's ligatures of text: quotes and dashes typed as ASCII, longest first.
struct text_ligature {
  const char* typed;
  char32_t character;
};
constexpr text_ligature k_ligatures[] = {
    {"---", 0x2014}, {"--", 0x2013}, {"``", 0x201C}, {"''", 0x201D}, {"`", 0x2018}, {"'", 0x2019},
};

const text_ligature* ligature_at(const std::string& text, size_t at) {
  for (const text_ligature& row : k_ligatures) {
    if (text.compare(at, std::char_traits<char>::length(row.typed), row.typed) == 0) return &row;
  }
  return nullptr;
}

// The math alphabets: "\mathbb" and its kin, their variant and whether they
// exist for the target (Windows from 3.72, the Mac from 5.85).
struct alphabet_row {
  const char* name;
  int32_t variant;
};
// clang-format off
constexpr alphabet_row k_alphabets[] = {
    {"\\mathbb", 33}, {"\\mathcal", 34}, {"\\mathscr", 34}, {"\\mathfrak", 35}, {"\\mathsf", 36},
    {"\\mathtt", 37}, {"\\textsf", 36}, {"\\texttt", 37},
};
constexpr int32_t k_typewriter = 37;
// clang-format on

}  // namespace

bool CMlLatex::ReadMBox(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent) {
  return ReadTextArgument(argument(command, 0), OwnStyle(attribute, k_text_style), attribute, parent, 1);
}

bool CMlLatex::ReadTextMode(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent) {
  uint16_t code_point = find_extended_char_by_latex(command.name + argument(command, 0), Platform(), Version());
  if (code_point == 0) return ReadMBox(command, attribute, parent);
  parent->AddChild(new CMlUnicode(code_point, 0))->SetAttribute(StyleAttribute(7));
  GetPreference()->SetTextStyleFont(Platform(), Version());
  return true;
}

bool CMlLatex::ReadLogo(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent) {
  return ReadTextArgument(command.name.substr(1), OwnStyle(attribute, k_text_style), attribute, parent, 1);
}

bool CMlLatex::ReadTextArgument(const std::string& argument, const CMlAttribute& text, const CMlAttribute& math,
                                CMlTemplate* parent, int level) {
  const std::string body = unbraced_keeping_blanks(argument);
  std::string run;
  // A run of characters is one node in the text style; a character beyond
  // ASCII is read as the math reader reads it.
  auto flush = [&] {
    if (run.empty()) return true;
    CMlAttribute style = GetCharacterAttribute(text, run);
    keep_signs_as_text(style, run);
    parent->AddChild(new CMlCharacter(run, 0, 0))->SetAttribute(style);
    run.clear();
    return true;
  };
  for (size_t i = 0; i < body.size();) {
    const char c = body[i];
    if (is_blank(c)) {
      // Blanks between words are one blank, as TeX sets them.
      if (run.empty() || run.back() != ' ') run += ' ';
      ++i;
      continue;
    }
    // A tie and a control space are blanks of their own, never run together.
    if (c == '~' || (c == '\\' && i + 1 < body.size() && is_blank(body[i + 1]))) {
      run += ' ';
      i += c == '~' ? 1 : 2;
      continue;
    }
    if (c == '\\' || c == '$' || c == '{' || c == '}') {
      if (!flush()) return false;
      size_t position = i;
      LatexCommand element;
      const int32_t code = CMlError::GetInstance().GetCode();
      const std::string location = CMlError::GetInstance().GetLocation();
      if (c == '}' || !GetNextElement(body, position, element)) {
        // A brace or a sign without its pair is a character of the text.
        CMlError::GetInstance().Set(code, location);
        run += c;
        ++i;
        continue;
      }
      bool read = true;
      arguments_left_out_ = false;
      const latex_text_accent* accent = element.code == 23 ? find_latex_text_accent(element.name) : nullptr;
      if (accent != nullptr) {
        read = ReadTextAccentArgument(*accent, body, position, text, math, parent, level);
      } else if (element.code == 1) {
        read = ReadTextArgument(element.name, text, math, parent, level);
      } else if (element.code == 27) {
        read = ReadElements(element.name, math, parent, 2, 0, 0);
      } else {
        read = ReadOneElement(element, text, parent, level);
      }
      if (!read) return false;
      // Blanks after a control word only end its name ("\\L ukasiewicz").
      if (element.code == 23 && accent == nullptr && element.name.size() > 1 && is_ascii_letter(element.name.back())) {
        skip_blanks(body, position);
      }
      // A command left out takes the groups after it with it.
      if (std::exchange(arguments_left_out_, false)) {
        size_t next = position;
        skip_blanks(body, next);
        while (next < body.size() && body[next] == '{') {
          GetBracketGroup(2, body, next);
          position = next;
          skip_blanks(body, next);
        }
      }
      i = position;
      continue;
    }
    // Typewriter text keeps its signs as typed, as TeX's typewriter font does.
    if (const text_ligature* ligature = text.variant != k_typewriter ? ligature_at(body, i) : nullptr) {
      std::string character;
      vq::platform::append_utf8(character, ligature->character);
      if (!flush() || !ReadWideCharacter(character, text, parent)) return false;
      i += std::char_traits<char>::length(ligature->typed);
      continue;
    }
    int32_t code_point = 0;
    size_t length = utf8_character(body, i, code_point);
    if (length <= 1) {
      run += c;
      ++i;
      continue;
    }
    if (!flush() || !ReadWideCharacter(body.substr(i, length), text, parent)) return false;
    i += length;
  }
  return flush();
}

bool CMlLatex::ReadTextAccentArgument(const latex_text_accent& accent, const std::string& body, size_t& position,
                                      const CMlAttribute& text, const CMlAttribute& math, CMlTemplate* parent,
                                      int level) {
  // The accent takes the element after it ("\\\"{o}", "\\'e", "\\c c"); a
  // closing brace or the end leaves it alone.
  size_t after = position;
  skip_blanks(body, after);
  LatexCommand base;
  const int32_t code = CMlError::GetInstance().GetCode();
  const std::string location = CMlError::GetInstance().GetLocation();
  const bool has_base = after < body.size() && body[after] != '}' && GetNextElement(body, after, base);
  CMlError::GetInstance().Set(code, location);
  // The blanks after a control word only end its name (the base "\\i" of "na\\"\\i ve").
  if (has_base && base.code == 23 && is_ascii_letter(base.name.back())) skip_blanks(body, after);
  std::string characters;
  if (!latex_accent_over(accent, has_base ? &base : nullptr, characters)) {
    // Over anything but letters: the element as it stands, then the combining mark.
    position = after;
    std::string mark;
    vq::platform::append_utf8(mark, accent.mark);
    return ReadOneElement(base, text, parent, level) && ReadWideCharacter(mark, text, parent);
  }
  if (has_base) position = after;
  return ReadTextArgument("{" + characters + "}", text, math, parent, level);
}

bool CMlLatex::ReadFont(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level) {
  CMlAttribute copy = attribute;
  const latex_font_alias_row* alias = find_latex_font_alias(command.name);
  if (alias != nullptr && alias->style_lost != nullptr) report_warning(alias->style_lost, "The Command was ignored");
  const std::string name = alias != nullptr ? alias->command : command.name;
  const bool text_mode = name.rfind("\\text", 0) == 0;
  const bool alphabets = HasAlphabets();
  if (name == "\\mathbf" || name == "\\textbf" || name == "\\bold") {
    copy.style = without_bits(with_bits(copy.style, 2), 4);
    copy.mode = 1;
  } else if (name == "\\boldsymbol") {
    // Bold as the symbol stands: a letter bold italic.
    copy.style = with_bits(copy.style, 6);
    copy.mode = 1;
  } else if (name == "\\mathit" || name == "\\textit") {
    copy.style = with_bits(copy.style, 4);
    copy.mode = 1;
  } else if (name == "\\mathrm" || name == "\\textrm") {
    copy.style = 1;
    copy.mode = 1;
  } else if (alphabets) {
    for (const alphabet_row& row : k_alphabets) {
      if (name != row.name) continue;
      copy.style = 1;
      copy.variant = row.variant;
      copy.mode = 1;
    }
  }
  if (!text_mode) return ReadElements(argument(command, 0), copy, parent, level, 0, 0);
  // Text commands keep their blanks, in the text style unless an alphabet
  // of their own is asked for.
  const bool italic = copy.style > 0 && (copy.style & 4) != 0;
  const CMlAttribute text = copy.variant > 32 ? copy : OwnStyle(copy, k_text_style, italic);
  return ReadTextArgument(argument(command, 0), text, attribute, parent, level);
}

bool CMlLatex::ReadColorBox(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                            int level) {
  // The content is kept; the box's colour is what is lost.
  report_warning("the background of " + command.name, "The Command was ignored");
  return ReadTextArgument(argument(command, 1), OwnStyle(attribute, k_text_style), attribute, parent, level);
}

bool CMlLatex::ReadTag(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level) {
  // TeX sets the number at the margin; here it follows the equation after a wide space.
  if (int32_t wide = find_space_by_latex("\\qquad", Platform(), Version()); wide != -1 && parent->GetChildCount() > 0) {
    parent->AddChild(new CMlSpace(wide));
  }
  std::string number = unbraced_keeping_blanks(argument(command, 0));
  if (command.name == "\\tag") number = "(" + number + ")";
  return ReadTextArgument("{" + number + "}", OwnStyle(attribute, k_text_style), attribute, parent, level);
}
