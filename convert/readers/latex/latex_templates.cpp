// Constructs that become one template node with boxes: fractions, roots,
// framed boxes, phantoms, strike-throughs, "\oalign" stacks, accents, lines,
// braces and arrows over or under, stacked relations, extensible arrows.
#include <cmath>
#include <cstdlib>

#include "convert/readers/common/text_scanning.h"
#include "convert/readers/latex/CMlLatex.h"
#include "convert/tree/nodes/CMlAccent.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlFraction.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/nodes/CMlRoot.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/tables/code_point_lookup.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "core/base/input_refusal.h"
#include "platform/codepage.h"

namespace {

const std::string& argument(const LatexCommand& command, size_t index) {
  static const std::string k_none;
  return index < command.arguments.size() ? command.arguments[index] : k_none;
}

struct named_value {
  const char* name;
  int32_t kind;
  int32_t value;
};

// clang-format off
constexpr named_value k_lines[] = {
    {"\\overline", 46, 23}, {"\\underline", 45, 23}, {"\\overbrace", 46, 15}, {"\\underbrace", 45, 16},
    {"\\overbracket", 46, 17}, {"\\underbracket", 45, 18}, {"\\overparen", 46, 19}, {"\\underparen", 45, 20},
    {"\\widetilde", 46, 41}, {"\\widehat", 46, 42}, {"\\underbar", 45, 23},
};
constexpr named_value k_arrows[] = {
    {"\\overrightarrow", 44, 30}, {"\\overleftarrow", 44, 29}, {"\\overleftrightarrow", 44, 31},
    {"\\overrightharpoon", 44, 53}, {"\\overleftharpoon", 44, 51}, {"\\underleftarrow", 43, 29},
    {"\\underrightarrow", 43, 30}, {"\\underleftrightarrow", 43, 31},
};
constexpr named_value k_accents[] = {
    {"\\bar", 2, 0}, {"\\vec", 3, 0}, {"\\tilde", 4, 0}, {"\\dot", 8, 0}, {"\\ddot", 9, 0}, {"\\dddot", 10, 0},
    {"\\check", 11, 0}, {"\\hat", 12, 0}, {"\\breve", 13, 0}, {"\\acute", 14, 0}, {"\\grave", 16, 0},
    {"\\mathring", 21, 0},  // the degree sign over the letter: a ring
};
constexpr named_value k_long_arrows[] = {
    {"\\longleftarrow", 0, 29}, {"\\longrightarrow", 0, 30}, {"\\longleftrightarrow", 0, 31},
    {"\\xlongleftarrow", 0, 29}, {"\\xlongrightarrow", 0, 30}, {"\\xlongleftrightarrow", 0, 31},
    {"\\xleftarrow", 0, 29}, {"\\xrightarrow", 0, 30}, {"\\xleftrightarrow", 0, 31},
    {"\\xrightleftharpoons", 0, 50}, {"\\xrightleftarrows", 0, 47},
    // Arrows the editor has no stretching glyph of: the nearest one it has (kind 1: named as drawn so).
    {"\\xleftrightharpoons", 1, 50}, {"\\xleftrightarrows", 1, 47}, {"\\xRightarrow", 1, 30},
    {"\\xLeftarrow", 1, 29}, {"\\xLeftrightarrow", 1, 31}, {"\\xhookrightarrow", 1, 30},
    {"\\xhookleftarrow", 1, 29}, {"\\xmapsto", 1, 30}, {"\\xtwoheadrightarrow", 1, 30},
    {"\\xtwoheadleftarrow", 1, 29}, {"\\xrightharpoonup", 1, 30}, {"\\xrightharpoondown", 1, 30},
    {"\\xleftharpoonup", 1, 29}, {"\\xleftharpoondown", 1, 29}, {"\\xlongequal", 1, 31},
};
// Accents the editor has none of: their mark (a code point) set over the base.
constexpr named_value k_accent_marks[] = {
    {"\\ddddot", 0, 0x20DC},
};
// Strike-through glyphs: slash, backslash, cross.
constexpr named_value k_cancels[] = {
    {"\\cancel", 0, 21}, {"\\bcancel", 0, 36}, {"\\xcancel", 0, 37},
};
// clang-format on

template <size_t N>
const named_value* find_named(const named_value (&rows)[N], const std::string& name) {
  for (const named_value& row : rows) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// The content of a leading brace group, or the text itself.
std::string unbraced(const std::string& text) {
  if (text.empty() || text[0] != '{') return text;
  size_t position = 0;
  return CMlLatex::GetBracketGroup(2, text, position);
}

// The arrow kind of a long-arrow command (the three plain ones), or -1.
int32_t long_arrow_kind(const std::string& text) {
  for (size_t i = 0; i < 3; ++i) {
    if (text == k_long_arrows[i].name) return k_long_arrows[i].value;
  }
  return -1;
}

}  // namespace

bool CMlLatex::ReadFraction(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                           int level) {
  const bool display = command.name == "\\dfrac" || command.name == "\\cfrac";
  // A fraction in text style inside another fraction or a table's cell sets
  // its parts in TeX's script style: the small fraction, its parts' own size
  // TeX's script size, seven tenths of the text (the editor's script level is
  // TeX's second script size, half of it). One style further (a fraction
  // among such parts, "\\tfrac" there) the parts are at that second size;
  // among parts at that size already (scripts, limits) a fraction keeps
  // their size: TeX goes no smaller. An equation's own fractions stay full size.
  enum class parts : uint8_t { same, script_level, script_size, second_script_size };
  const bool text_style = !display && !DisplayStyle() && (fraction_depth_ > 0 || cell_depth_ > 0);
  parts how = parts::same;
  if (script_depth_ == 0 && (command.name == "\\tfrac" || text_style)) {
    how = script_style_of_                       ? parts::second_script_size
          : text_style && attribute.size > 0 ? parts::script_size
                                             : parts::script_level;
  }
  // Parts already at the editor's script level stay at it.
  const bool small = how != parts::same && !(how == parts::second_script_size && script_style_of_->script_level);
  auto* fraction = parent->AddChild(new CMlFraction(small ? 7 : 6, -1));
  fraction->SetAttribute(how == parts::script_size ? attribute : ScriptPartAttribute(attribute, false));
  // The parts of "\\dfrac" and "\\cfrac" are display style, those of the others text style.
  style_scope style(*this, display);
  scoped_value<int> fractions(fraction_depth_, fraction_depth_ + 1);
  CMlTemplate* numerator = fraction->GetNumerator();
  CMlTemplate* denominator = fraction->GetDenominator();
  switch (how) {
    case parts::same:
      return ReadElements(argument(command, 0), attribute, numerator, level, 1, 0) &&
             ReadElements(argument(command, 1), attribute, denominator, level, 1, 0);
    case parts::script_size: {
      CMlAttribute scaled = attribute;
      scaled.size *= k_script_size;
      scaled.mode = 1;
      script_rows_.at_script_size.insert(numerator);
      script_rows_.at_script_size.insert(denominator);
      scoped_value<std::optional<scaled_parts>> in_scaled(script_style_of_, scaled_parts{attribute.size, true});
      return ReadElements(argument(command, 0), scaled, numerator, level, 1, 0) &&
             ReadElements(argument(command, 1), scaled, denominator, level, 1, 0);
    }
    default:
      return ReadScriptPart(argument(command, 0), attribute, numerator, level, false) &&
             ReadScriptPart(argument(command, 1), attribute, denominator, level, false);
  }
}

CMlAttribute CMlLatex::ScriptPartAttribute(const CMlAttribute& attribute, bool level_down) const {
  CMlAttribute part = attribute;
  // A size switch inside the scaled parts keeps its own size.
  if (!script_style_of_ || std::abs(part.size - script_style_of_->text_size * k_script_size) > 1e-9) return part;
  part.size = script_style_of_->text_size * (script_style_of_->script_level && level_down ? 0.5 : 1.0);
  return part;
}

bool CMlLatex::ReadScriptPart(const std::string& text, const CMlAttribute& attribute, CMlTemplate* box, int level,
                              bool level_down) {
  const CMlAttribute part = ScriptPartAttribute(attribute, level_down);
  style_scope text_style(*this, false);
  scoped_value<std::optional<scaled_parts>> unscaled(script_style_of_, std::nullopt);
  scoped_value<int> scripts(script_depth_, script_depth_ + 1);
  script_rows_.at_script_level.insert(box);
  return ReadElements(text, part, box, level, 1, 0);
}

bool CMlLatex::ReadGeneralFraction(const LatexCommand& command, const CMlAttribute& attribute,
                                   CMlTemplate* parent, int level) {
  // A delimiter left empty is none.
  auto delimiter = [&](size_t index) {
    const std::string text = trim_text(unbraced(trim_text(argument(command, index))));
    return text.empty() ? std::string(".") : text;
  };
  const std::string left = delimiter(0), right = delimiter(1);
  CMlTemplate* box = parent;
  bool made = false;
  CMlFence* fence = left == "." && right == "." ? nullptr : CreateFence(left, right, attribute, parent, made);
  if (fence != nullptr) {
    box = fence->GetContent();
  } else if (!made && (left != "." || right != ".")) {
    // No fence of those delimiters: they stand beside the fraction as they are.
    if (left != "." && !ReadElements(left, attribute, parent, level, 1, 0)) return false;
  }
  // A bar of no thickness is none; an empty thickness is the fraction's own.
  const std::string thickness = trim_text(unbraced(trim_text(argument(command, 2))));
  std::string number, unit;
  const bool no_bar = GetLengthArgument(thickness, number, unit) && std::atof(number.c_str()) == 0;
  // The style: 0 display, 1 text, 2 and 3 script; empty, that of the fraction's place.
  const std::string style = trim_text(unbraced(trim_text(argument(command, 3))));
  bool read = false;
  if (no_bar) {
    read = ReadPair(argument(command, 4), argument(command, 5), style == "0", attribute, box, level);
  } else {
    LatexCommand fraction;
    fraction.code = 2;
    fraction.name = style == "0" ? "\\dfrac" : style == "1" || style == "2" || style == "3" ? "\\tfrac" : "\\frac";
    fraction.arguments = {argument(command, 4), argument(command, 5)};
    read = ReadFraction(fraction, attribute, box, level);
  }
  return read && (made || right == "." || ReadElements(right, attribute, parent, level, 1, 0));
}

bool CMlLatex::ReadOver(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level) {
  auto* fraction = parent->AddChild(new CMlFraction(command.name == "\\atop" ? 52 : 6, -1));
  fraction->SetAttribute(attribute);
  style_scope style(*this, false);
  return ReadElements(argument(command, 0), attribute, fraction->GetNumerator(), level, 1, 0) &&
         ReadElements(argument(command, 1), attribute, fraction->GetDenominator(), level, 1, 0);
}

bool CMlLatex::ReadFBox(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level) {
  auto* frame = parent->AddChild(new CMlTempBox(0));
  frame->SetAttribute(attribute);
  // "\\fbox" frames text, "\\boxed" math.
  if (command.name == "\\fbox") {
    return ReadTextArgument(argument(command, 0), OwnStyle(attribute, k_text_style), attribute, frame->GetBox(), level);
  }
  return ReadElements(argument(command, 0), attribute, frame->GetBox(), level, 1, 0);
}

bool CMlLatex::ReadRoot(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                       const char* fixed_index) {
  bool indexed = fixed_index != nullptr || command.options.size() == 1;
  auto* root = parent->AddChild(new CMlRoot(indexed ? 12 : 11));
  root->SetAttribute(attribute);
  if (fixed_index != nullptr) {
    if (!ReadText(fixed_index, attribute, root->GetIndex())) return false;
  } else if (indexed && !ReadElements(command.options.front(), attribute, root->GetIndex(), level, 1, 0)) {
    return false;
  }
  return ReadElements(argument(command, 0), attribute, root->GetRadicand(), level, 1, 0);
}

bool CMlLatex::ReadUnderOver(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                             int level) {
  const named_value* row = find_named(k_lines, command.name);
  if (row == nullptr) return true;
  // The wide tilde and hat exist from the versions of the over-template
  // table (Windows 372); an older target keeps the content without them.
  bool wide = row->value == 41 || row->value == 42;
  bool available =
      (Platform() == 1 && Version() >= 450) || is_over_template_available(row->value, Platform(), Version());
  if (wide && !available) {
    report_warning(command.name, "The Command was ignored");
    return ReadElements(argument(command, 0), attribute, parent, level, 1, 0);
  }
  auto* node = parent->AddChild(new CMlUnderOver(row->kind, row->value));
  node->SetAttribute(attribute);
  // "\\underbar" underlines text.
  if (command.name == "\\underbar") {
    return ReadTextArgument(argument(command, 0), OwnStyle(attribute, k_text_style), attribute, node->GetBox(), level);
  }
  return ReadElements(argument(command, 0), attribute, node->GetBox(), level, 1, 0);
}

bool CMlLatex::ReadUnderOverArrow(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                                  int level) {
  const named_value* row = find_named(k_arrows, command.name);
  if (row == nullptr) return true;
  auto* node = parent->AddChild(new CMlUnderOver(row->kind, row->value));
  node->SetAttribute(attribute);
  return ReadElements(argument(command, 0), attribute, node->GetBox(), level, 1, 0);
}

bool CMlLatex::ReadAccentUpper(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                               int level) {
  const named_value* row = find_named(k_accents, command.name);
  if (const named_value* mark = row == nullptr ? find_named(k_accent_marks, command.name) : nullptr) {
    LatexCommand over;
    over.code = 52;
    over.name = "\\overset";
    std::string text;
    vq::platform::append_utf8(text, static_cast<char32_t>(mark->value));
    over.arguments = {"{" + text + "}", argument(command, 0)};
    return ReadUnderOverSet(over, attribute, parent, level);
  }
  if (row == nullptr) return true;
  // A single character or command keeps the accent; anything larger the accent template.
  auto simple = [](const latex_tokens& tokens) {
    return !tokens.empty() && (tokens.front().code == 24 || tokens.front().code == 23);
  };
  latex_tokens tokens = PeekTokens(argument(command, 0));
  bool small =
      simple(tokens) || (!tokens.empty() && tokens.front().code == 1 && simple(PeekTokens(tokens.front().name)));
  auto* accent = parent->AddChild(new CMlAccent(2, row->kind, small ? -1 : 49));
  accent->SetAttribute(attribute);
  return ReadElements(argument(command, 0), attribute, accent->GetBase(), level, 1, 0);
}

bool CMlLatex::ReadPrimed(const LatexCommand& base, int32_t primes, const CMlAttribute& attribute,
                          CMlTemplate* parent, int level) {
  // Accent codes 5, 6, 7: prime, double and triple prime after the element;
  // a larger element takes the prime template.
  const bool small = base.code == 24 || base.code == 23;
  auto* accent = parent->AddChild(new CMlAccent(1, 4 + primes, small ? -1 : 50));
  accent->SetAttribute(attribute);
  return ReadOneElement(base, attribute, accent->GetBase(), level);
}

bool CMlLatex::ReadStackrel(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                            int level) {
  std::string arrow = command.code == 22 ? (command.options.empty() ? std::string() : command.options.front())
                                         : argument(command, 1);
  int32_t kind = long_arrow_kind(unbraced(arrow));
  if (kind == -1) {
    // Over anything else than a long arrow: the over text as a limit above
    // the base, as "\overset" reads it.
    auto* script = parent->AddChild(new CMlScript(23));
    script->SetAttribute(attribute);
    if (!ReadElements(trim_text(arrow), attribute, script->GetBase(), level, 1, 0)) return false;
    return ReadElements(argument(command, 0), attribute, script->GetUpper(), level, 1, 0);
  }
  auto* node = parent->AddChild(new CMlLongArrow(42, kind));
  node->SetAttribute(attribute);
  return ReadElements(argument(command, 0), attribute, node->GetOver(), level, 1, 0);
}

bool CMlLatex::ReadLongArrow(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                             int level) {
  const named_value* row = find_named(k_long_arrows, command.name);
  if (row == nullptr || row->name[1] != 'x') {
    report_error(8, "CMlLatex::ReadLongArrow");
    return false;
  }
  if (row->kind == 1) {
    const char* drawn = row->value == 29 ? "\\xleftarrow" : row->value == 30 ? "\\xrightarrow"
                        : row->value == 31 ? "\\xleftrightarrow" : row->value == 47 ? "\\xrightleftarrows"
                                                                   : "\\xrightleftharpoons";
    report_warning(command.name, std::string("Drawn as ") + drawn);
  }
  std::string below = command.options.empty() ? std::string() : command.options.front();
  const std::string& above = argument(command, 0);
  int32_t shape = below.empty() ? 42 : above == "{}" ? 41 : 40;
  auto* node = parent->AddChild(new CMlLongArrow(shape, row->value));
  node->SetAttribute(attribute);
  if (shape != 41 && !ReadElements(above, attribute, node->GetOver(), level, 1, 0)) return false;
  return shape == 42 || ReadElements(below, attribute, node->GetUnder(), level, 1, 0);
}

bool CMlLatex::ReadUnderOverSet(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                                int level) {
  bool over = command.name == "\\overset";
  std::string base = trim_text(argument(command, 1));
  // An accent character over or under the base ("\\overset{˙}{x}",
  // "\\overset{‾}{z}": pandoc writes accents so) is that accent or line.
  const std::string mark = trim_text(unbraced(trim_text(argument(command, 0))));
  int32_t code_point = 0;
  if (mark.size() > 1 && utf8_character(mark, 0, code_point) == mark.size()) {
    const int32_t line = over ? find_over_template_by_unicode(code_point, Platform(), Version())
                              : find_under_template_by_unicode(code_point, Platform(), Version());
    if (line != -1) {
      auto* node = parent->AddChild(new CMlUnderOver(over ? 46 : 45, line));
      node->SetAttribute(attribute);
      return ReadElements(base, attribute, node->GetBox(), level, 1, 0);
    }
    // The ring above is the degree sign's accent code.
    const int32_t accent = !over ? -1 : code_point == 0x02DA ? 21 : find_accent_by_unicode(code_point, Platform(), Version());
    if (accent != -1) {
      latex_tokens tokens = PeekTokens(unbraced(base));
      const bool small = tokens.size() == 1 && (tokens.front().code == 24 || tokens.front().code == 23);
      auto* node = parent->AddChild(new CMlAccent(2, accent, small ? -1 : 49));
      node->SetAttribute(attribute);
      return ReadElements(base, attribute, node->GetBase(), level, 1, 0);
    }
  }
  // The arrow is usually braced: "\underset{a}{\longleftarrow}".
  int32_t kind = long_arrow_kind(unbraced(base));
  if (kind != -1) {
    auto* node = parent->AddChild(new CMlLongArrow(over ? 42 : 41, kind));
    node->SetAttribute(attribute);
    return ReadElements(argument(command, 0), attribute, over ? node->GetOver() : node->GetUnder(), level, 1, 0);
  }
  auto* script = parent->AddChild(new CMlScript(over ? 23 : 22));
  script->SetAttribute(attribute);
  return ReadElements(base, attribute, script->GetBase(), level, 1, 0) &&
         ReadElements(argument(command, 0), attribute, over ? script->GetUpper() : script->GetLower(), level, 1, 0);
}

bool CMlLatex::ReadPhantom(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                           int level) {
  // The phantom keeps the whole room of its content.
  if (command.name == "\\vphantom") report_warning("the zero width of " + command.name, "The Command was ignored");
  if (command.name == "\\hphantom") {
    report_warning("the zero height and depth of " + command.name, "The Command was ignored");
  }
  auto* phantom = parent->AddChild(new CMlPhantom());
  phantom->SetAttribute(attribute);
  has_phantom_ = true;
  return ReadElements(argument(command, 0), attribute, phantom, level, 0, 0);
}

bool CMlLatex::ReadLap(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                       const LatexOperand* following, bool* consumed) {
  if (consumed != nullptr) *consumed = false;
  // The old way to strike a sign through: a slash or a dash lapped over it.
  const std::string mark = unbraced(trim_text(argument(command, 0)));
  const int32_t glyph = mark == "/" ? 21 : mark == "--" ? 23 : -1;
  auto one_character = [](const LatexCommand& element) {
    const std::string text = element.code == 1 ? trim_text(element.name) : element.code == 23 || element.code == 24
                                                                                ? element.name
                                                                                : std::string();
    return text.size() == 1 || (!text.empty() && text[0] == '\\' && find_symbol_by_latex(text) != -1);
  };
  if (glyph != -1 && following != nullptr && following->subscript == nullptr && following->superscript == nullptr &&
      following->primes == 0 && one_character(*following->element)) {
    if (consumed != nullptr) *consumed = true;
    auto* strike = parent->AddChild(new CMlThrough(glyph, -1));
    strike->SetAttribute(attribute);
    return ReadOneElement(*following->element, attribute, strike->GetBox(), level);
  }
  // The content stays where it stands; that it takes no room is lost.
  report_warning("the zero width of " + command.name, "The Command was ignored");
  // "\\rlap", "\\llap" and "\\clap" hold text, the laps of mathtools math.
  if (command.name.rfind("\\math", 0) == 0) return ReadElements(argument(command, 0), attribute, parent, level, 1, 0);
  return ReadTextArgument(argument(command, 0), OwnStyle(attribute, k_text_style), attribute, parent, level);
}

bool CMlLatex::ReadSmash(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                         int level) {
  // "[t]" smashes the height, "[b]" the depth, no option both.
  const std::string side = command.options.empty() ? std::string() : trim_text(command.options.front());
  const char* lost = side == "t"   ? "the zero height of "
                     : side == "b" ? "the zero depth of "
                                   : "the zero height and depth of ";
  report_warning(lost + command.name, "The Command was ignored");
  return ReadElements(argument(command, 0), attribute, parent, level, 0, 0);
}

bool CMlLatex::ReadAlign(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                         int level) {
  std::string text = unbraced(argument(command, 0));
  if (text.empty()) {
    report_error(8, "CMlLatex::ReadAlign");
    return false;
  }
  latex_tokens tokens = Tokenize(text);
  int32_t rows = 1;
  for (const LatexCommand& token : tokens) {
    if (token.name == "\\crcr") ++rows;
  }
  if (rows > k_max_matrix_size) {
    report_refusal(input_refusal::table_too_large, "CMlLatex::ReadAlign");
    return false;
  }
  auto* matrix = parent->AddChild(new CMlMatrix(rows, 1, 0, 1));
  matrix->SetAttribute(attribute);
  int32_t row = 0;
  for (const LatexCommand& token : tokens) {
    if (token.name == "\\crcr") {
      ++row;
      continue;
    }
    if (!ReadOneElement(token, attribute, matrix->GetCell(row, 0), level)) return false;
  }
  return true;
}

bool CMlLatex::ReadBinom(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                         int level) {
  auto* fence = parent->AddChild(new CMlFence(0, 3, 4));
  fence->SetAttribute(attribute);
  fence->SetAlignmentMode(k_tex_fence_mode);
  return ReadPair(argument(command, 0), argument(command, 1), command.name == "\\dbinom", attribute,
                  fence->GetContent(), level) &&
         SetGroupsApart(parent);
}

bool CMlLatex::ReadPair(const std::string& upper, const std::string& lower, bool display,
                        const CMlAttribute& attribute, CMlTemplate* parent, int level) {
  // The pair as a column of two cells: the delimiters grow round it, as
  // TeX's do (they stay short round a fraction without a bar).
  auto* pair = parent->AddChild(new CMlMatrix(2, 1, 0, 1));
  pair->SetAttribute(attribute);
  style_scope style(*this, display);
  for (int32_t row = 0; row < 2; ++row) {
    if (!ReadElements(row == 0 ? upper : lower, attribute, pair->GetCell(row, 0), level, 1, 0)) return false;
    pair->SetCellFormat(row, 0, 1, 0, 0, 0);
  }
  return true;
}

bool CMlLatex::ReadSubstack(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                            int level) {
  std::vector<std::string> rows = SplitRows(unbraced(argument(command, 0)), 0);
  if (rows.empty()) return true;
  if (rows.size() > static_cast<size_t>(k_max_matrix_size)) {
    report_refusal(input_refusal::table_too_large, "CMlLatex::ReadSubstack");
    return false;
  }
  auto* lines = parent->AddChild(new CMlMultiLine(1, 0, static_cast<int32_t>(rows.size())));
  style_scope style(*this, false);
  for (size_t i = 0; i < rows.size(); ++i) {
    auto* line = static_cast<CMlTemplate*>(lines->GetLine(static_cast<int32_t>(i)));
    if (!ReadElements(rows[i], attribute, line, level, 1, 0)) return false;
  }
  return true;
}

bool CMlLatex::ReadCancel(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                          int level) {
  const named_value* row = find_named(k_cancels, command.name);
  if (row == nullptr) return true;
  auto* strike = parent->AddChild(new CMlThrough(row->value, -1));
  strike->SetAttribute(attribute);
  return ReadElements(argument(command, 0), attribute, strike->GetBox(), level, 1, 0);
}
