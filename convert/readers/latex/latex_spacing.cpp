// Spacing commands (space nodes), kerns (a shift of the next element),
// "\raise" and "\lower", and delimiter pairs (fence nodes).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "convert/readers/common/tex_atom_spacing.h"
#include "convert/readers/common/text_scanning.h"
#include "convert/readers/latex/CMlLatex.h"
#include "convert/tree/nodes/CMlBase.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlLongArrow.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlScript.h"
#include "convert/tree/nodes/CMlUnderOver.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/tables/conversion_tables.h"
#include "convert/tree/tables/space_lookup.h"

namespace {

const std::string& argument(const LatexCommand& command, size_t index) {
  static const std::string k_none;
  return index < command.arguments.size() ? command.arguments[index] : k_none;
}

struct fence_code {
  const char* text;
  int32_t code;
};

// clang-format off
constexpr fence_code k_fence_codes[] = {
    {"(", 3}, {")", 4}, {"[", 5}, {"]", 6}, {"\\{", 7}, {"\\}", 8}, {"\\langle", 9}, {"\\rangle", 10},
    {"\\lfloor", 11}, {"\\rfloor", 12}, {"\\lceil", 13}, {"\\rceil", 14}, {"|", 22}, {"\\|", 24},
    {"\\ulcorner", 63}, {"\\urcorner", 64}, {"\\llcorner", 65}, {"\\lrcorner", 66}, {"\\ullcorner", 67},
    {"\\ulrcorner", 68},
    // Other names TeX and amsmath give the same delimiters.
    {"\\lbrace", 7}, {"\\rbrace", 8}, {"\\lbrack", 5}, {"\\rbrack", 6}, {"<", 9}, {">", 10},
    {"\\vert", 22}, {"\\lvert", 22}, {"\\rvert", 22}, {"\\Vert", 24}, {"\\lVert", 24}, {"\\rVert", 24},
};
// clang-format on

// Extra size steps of "\\big" (1), "\\Big" (3), "\\bigg" (5) and "\\Bigg" (7),
// with or without their side letter; 0 for any other name.
int32_t fixed_size_steps(const std::string& name) {
  static const struct {
    const char* word;
    int32_t steps;
  } k_sizes[] = {{"\\big", 1}, {"\\Big", 3}, {"\\bigg", 5}, {"\\Bigg", 7}};
  std::string word = name;
  if (!word.empty() && (word.back() == 'l' || word.back() == 'r' || word.back() == 'm')) word.pop_back();
  for (const auto& size : k_sizes) {
    if (word == size.word) return size.steps;
  }
  return 0;
}

// The pieces of a fence's content between its "\\middle" delimiters, and the
// delimiters; a "\\middle" inside a group or an inner fence is not one of them.
void split_at_middle(const std::string& text, std::vector<std::string>& parts, std::vector<std::string>& bars) {
  size_t piece = 0;
  int depth = 0;
  int fences = 0;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '{' || c == '}') {
      depth += c == '{' ? 1 : -1;
      ++i;
      continue;
    }
    if (c != '\\') {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() && is_ascii_letter(text[end])) ++end;
    if (end == i + 1) {
      i += 2;  // "\\{", "\\|" and the like
      continue;
    }
    const std::string word = text.substr(i, end - i);
    if (word == "\\left") ++fences;
    if (word == "\\right") --fences;
    if (word == "\\middle" && depth == 0 && fences == 0) {
      parts.push_back(text.substr(piece, i - piece));
      size_t after = end;
      std::string bar;
      if (!CMlLatex::GetFenceCharacter(text, after, bar)) bar = ".";
      bars.push_back(bar);
      piece = i = after;
      continue;
    }
    i = end;
  }
  parts.push_back(text.substr(piece));
}

// Native units of a length: the number times its unit's factor, toward zero
// (a math unit is an eighteenth of an em).
int32_t length_amount(const std::string& number, const std::string& unit) {
  const double factor = unit == "mu" ? get_size_unit_factor("em") / 18 : get_size_unit_factor(unit);
  return CMlLatex::BoundedLength(std::atof(number.c_str()) * factor);
}

// A TeX length in em of an equation whose text is `points` high.
double length_in_em(const std::string& number, const std::string& unit, double points) {
  static const struct {
    const char* unit;
    double em;  // em per unit, for the units of the font
    double pt;  // points per unit, for the units of the page
  } k_units[] = {
      {"em", 1, 0},    {"ex", 0.43, 0},   {"mu", 1.0 / 18, 0},   {"pt", 0, 1},     {"bp", 0, 1.00375},
      {"mm", 0, 2.84528}, {"cm", 0, 28.4528}, {"in", 0, 72.27}, {"pc", 0, 12},
  };
  const double value = std::atof(number.c_str());
  for (const auto& row : k_units) {
    if (unit == row.unit) return value * row.em + (points > 0 ? value * row.pt / points : 0);
  }
  return 0;
}

// The size level whose least height above the baseline (the part of its size
// above the baseline) comes nearest `em` of the full size, and that height;
// -1 when no level has one.
int32_t nearest_level(const std::vector<CMlPreference::Size>& sizes, double em, double& height) {
  constexpr double k_ascent_share = 0.85;  // of a size, with the default baseline displacement of 15 %
  int32_t level = -1;
  for (const CMlPreference::Size& size : sizes) {
    const double share = size.unit == 1 ? size.size / 100 : size.index == 0 ? 1 : 0;
    const double level_height = k_ascent_share * share;
    if (level_height > 0 && (level == -1 || std::abs(level_height - em) < std::abs(height - em))) {
      level = size.index;
      height = level_height;
    }
  }
  return level;
}

}  // namespace

int32_t CMlLatex::BoundedLength(double amount) {
  // Far beyond any page; an absurd or unreadable length must not overflow.
  constexpr double k_limit = 1'000'000.0;
  if (std::isnan(amount)) return 0;
  return static_cast<int32_t>(std::clamp(amount, -k_limit, k_limit));
}

int32_t CMlLatex::GetFenceCode(const std::string& text) {
  for (const fence_code& row : k_fence_codes) {
    if (text == row.text) return row.code;
  }
  return -1;
}

bool CMlLatex::OldTarget() const {
  return (Platform() == 0 && Version() < 370) || (Platform() == 1 && Version() < 570);
}

bool CMlLatex::HasAlphabets() const {
  return (Platform() == 0 && Version() > 371) || (Platform() == 1 && Version() > 584);
}

bool CMlLatex::ReadMSpace(const LatexCommand& command, CMlTemplate* parent) {
  // TeX's spaces by their width, in mu (18 to the em, the font size): the
  // space table's rows of these names stand for other widths.
  static const struct {
    const char* name;
    double mu;
  } k_named[] = {{"\\,", 3},            {"\\:", 4},            {"\\>", 4},
                 {"\\;", 5},            {"\\thinspace", 3},    {"\\medspace", 4},
                 {"\\thickspace", 5},   {"\\negthinspace", -3}, {"\\negmedspace", -4},
                 {"\\negthickspace", -5}, {"\\quad", 18},       {"\\qquad", 36}};
  for (const auto& row : k_named) {
    if (command.name != row.name) continue;
    if (!AddSpaces(row.mu / 18, parent)) report_warning(command.name, "The Command was ignored");
    return true;
  }
  int32_t kind = find_space_by_latex(command.name, Platform(), Version());
  if (kind == -1) {
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  parent->AddChild(new CMlSpace(kind));
  return true;
}

bool CMlLatex::ReadHSpace(const LatexCommand& command, CMlTemplate* parent) {
  const std::string& length = argument(command, 0);
  size_t position = 1;
  std::string number, unit;
  if (!GetSizeParameter(length, position, number, unit)) return false;
  // The braced length ends at its closing brace: the unit is what stands before it.
  size_t close = unit.find('}');
  if (close != std::string::npos) unit.erase(close);
  unit = trim_text(unit);
  // A length of the font is a share of its size; one of the page may be a
  // space of its own ("\\hspace{1pt}").
  const bool font_unit = unit == "em" || unit == "ex" || unit == "mu";
  if (int32_t kind = font_unit ? -1 : find_space_by_latex("\\hspace" + length, Platform(), Version()); kind != -1) {
    parent->AddChild(new CMlSpace(kind));
    return true;
  }
  if (!AddSpaces(length_in_em(number, unit, StyleAttribute(2).size), parent)) {
    report_warning(command.name, "The Command was ignored");
  }
  return true;
}

bool CMlLatex::AddSpaces(double em, CMlTemplate* parent) {
  constexpr double k_widest = 40;
  struct width {
    int32_t kind;
    double em;
  };
  std::vector<width> widths;
  if (em <= 0) {
    // The negative thin spaces, in points: the space nearest to what is left,
    // as long as it brings the sum nearer.
    const double points = StyleAttribute(2).size > 0 ? StyleAttribute(2).size : 12;
    static constexpr struct {
      int32_t kind;
      double pt;
    } k_negative[] = {{30, 0.5}, {31, 1}, {32, 1.5}, {33, 2}, {34, 3}, {35, 4}};
    for (const auto& row : k_negative) widths.push_back({row.kind, row.pt / points});
    em = std::min({-em, k_widest, spacing_left_});
    spacing_left_ -= em;
    for (;;) {
      const width* nearest = &widths.front();
      for (const width& w : widths) {
        if (std::abs(em - w.em) < std::abs(em - nearest->em)) nearest = &w;
      }
      if (!(std::abs(em - nearest->em) < std::abs(em))) break;
      parent->AddChild(new CMlSpace(nearest->kind));
      em -= nearest->em;
    }
    return true;
  }
  // TeX's em is the font size: the spaces that are shares of it.
  for (const space_width_record& row : space_size_widths()) {
    if (version_applies(row.min_windows, row.min_mac, Platform(), Version())) widths.push_back({row.kind, row.width});
  }
  if (widths.empty()) return false;
  // Lengths far beyond a page fill a page, however many there are.
  em = std::min({em, k_widest, spacing_left_});
  spacing_left_ -= em;
  // Whole sizes first, then the nearest of no space, one or two of the others
  // (the fewer where two sums are as near).
  const width& widest = widths.back();
  for (; em >= widest.em; em -= widest.em) parent->AddChild(new CMlSpace(widest.kind));
  const width* first = nullptr;
  const width* second = nullptr;
  double error = em;
  constexpr double k_nearer = 1e-9;
  for (size_t a = 0; a < widths.size(); ++a) {
    if (std::abs(em - widths[a].em) < error - k_nearer) {
      error = std::abs(em - widths[a].em);
      first = &widths[a];
      second = nullptr;
    }
  }
  for (size_t a = 0; a < widths.size(); ++a) {
    for (size_t b = a; b < widths.size(); ++b) {
      const double sum = widths[a].em + widths[b].em;
      if (std::abs(em - sum) < error - k_nearer) {
        error = std::abs(em - sum);
        first = &widths[b];
        second = &widths[a];
      }
    }
  }
  if (first != nullptr) parent->AddChild(new CMlSpace(first->kind));
  if (second != nullptr) parent->AddChild(new CMlSpace(second->kind));
  return true;
}

bool CMlLatex::ReadNegativeSpace(const LatexCommand& command, int& kern) {
  if (OldTarget()) {
    report_warning(command.name, "The Command was ignored");
    kern = 0;
  } else {
    kern = -55;
  }
  return true;
}

bool CMlLatex::ReadKern(const LatexCommand& command, CMlTemplate* parent, int& kern) {
  kern = 0;
  if (command.options.size() < 2) {
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  // Room to the right is the nearest spacing; a step back shifts what follows.
  const double em = length_in_em(command.options[0], command.options[1], StyleAttribute(2).size);
  if (em > 0) {
    if (!AddSpaces(em, parent)) report_warning(command.name, "The Command was ignored");
    return true;
  }
  if (OldTarget()) {
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  kern = length_amount(command.options[0], command.options[1]);
  return true;
}

bool CMlLatex::ReadRaise(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                         int level) {
  if (command.options.size() < 2) {
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  // "\\raisebox{lift}[height][depth]{text}": the height and depth it gives its
  // box only change the room around it, which the editor sets itself.
  if (command.code == 41 && command.options.size() > 2) {
    report_warning("the height of " + command.name, "The Command was ignored");
  }
  auto read_content = [&](const CMlAttribute& as, CMlTemplate* into) {
    if (command.code != 41) return ReadElements(argument(command, 0), as, into, level, 0, 0);
    return ReadTextArgument(argument(command, 0), OwnStyle(as, k_text_style), as, into, level);
  };
  if (OldTarget()) {
    report_warning(command.name, "The Command was ignored");
    return read_content(attribute, parent);
  }
  CMlAttribute moved = attribute;
  const int32_t amount = length_amount(command.options[0], command.options[1]);
  // Inside another raise the shifts add up.
  moved.nudge_y = BoundedLength(static_cast<double>(attribute.nudge_y) + (command.code == 40 ? amount : -amount));
  // Letters and symbols are read with the shift, which each writes itself.
  // A template does not write a shift on every target: content that holds one
  // is read again, unshifted, into a box moved as a whole.
  auto* row = parent->AddChild(new CMlShiftedRow());
  row->SetAttribute(moved);
  const size_t reported = CMlWarning::GetInstance().GetEntries().size();
  if (!read_content(moved, row)) return false;
  bool holds_template = false;
  for (int i = 0; i < row->GetChildCount(); ++i) holds_template = holds_template || row->GetChild(i)->IsComposite();
  if (holds_template) {
    while (row->GetChildCount() > 0) delete row->RemoveLastChild();
    CMlWarning::GetInstance().KeepFirst(reported);
    return read_content(attribute, row);
  }
  if (parent->GetChild(parent->GetChildCount() - 1) != row) return true;
  std::vector<CMlBase*> children;
  while (row->GetChildCount() > 0) children.push_back(row->RemoveLastChild());
  delete parent->RemoveLastChild();
  for (auto child = children.rbegin(); child != children.rend(); ++child) parent->AddChild(*child);
  return true;
}

bool CMlLatex::ReadRule(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent) {
  const double points = StyleAttribute(2).size;
  auto em_of = [&](const std::string& text, double& em) {
    std::string number, unit;
    if (!GetLengthArgument(text, number, unit)) return false;
    em = length_in_em(number, unit, points);
    return true;
  };
  auto lost = [&](const char* what) { report_warning(what + command.name, "The Command was ignored"); };
  double width = 0, height = 0, lift = 0;
  if (!em_of(argument(command, 0), width) || !em_of(argument(command, 1), height) ||
      (!command.options.empty() && !em_of(command.options.front(), lift))) {
    // A length the reader cannot measure ("\\linewidth"): nothing of the rule is known.
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  if (height <= 0) {
    if (width > 0) AddSpaces(width, parent);
    return true;
  }
  // A thin rule is a line, drawn under the room of its width; the line of the
  // editor is not lifted.
  constexpr double k_thinnest_width = 0.1, k_thickest_line = 0.1;
  if (width >= k_thinnest_width && height <= k_thickest_line) {
    if (lift != 0) lost("the lift of ");
    auto* line = parent->AddChild(new CMlUnderOver(45, 23));
    line->SetAttribute(attribute);
    AddSpaces(width, line->GetBox());
    return true;
  }
  // Any other is a box as wide as the rule, filled with the colour of the
  // text (a strut: empty and of no width), of the size level whose least
  // height above the baseline comes nearest the rule's. A filled box is drawn
  // at its lift; a strut keeps only the room above the baseline.
  const bool strut = width <= 0;
  const double top = strut ? height + lift : height;
  if (strut && lift < 0) lost("the depth of ");
  double level_height = 0;
  const int32_t level = nearest_level(GetPreference()->GetSizes(), top, level_height);
  // Within a tenth of the rule's height the box holds it.
  constexpr double k_held_share = 0.1;
  if (level == -1 || top <= 0) {
    if (!strut) AddSpaces(width, parent);
    lost(strut ? "the height of " : "the filled box of ");
    return true;
  }
  if (std::abs(level_height - top) > k_held_share * top) lost("the height of ");
  CMlAttribute shifted = attribute;
  if (!strut && lift != 0) {
    if (OldTarget()) {
      lost("the lift of ");
    } else {
      // A nudge is counted in 1/32 pt.
      shifted.nudge_y = BoundedLength(static_cast<double>(shifted.nudge_y) - lift * points * 32);
    }
  }
  const int32_t fill = strut ? 0
                             : attribute.color_index > 1 ? attribute.color_index
                                                          : GetPreference()->FindOrAddFillColor(attribute.color, Platform());
  auto* box = parent->AddChild(new CMlRuleBox(level, fill));
  box->SetAttribute(shifted);
  if (!strut) AddSpaces(width, box);
  return true;
}

CMlFence* CMlLatex::CreateFence(const std::string& left, const std::string& right, const CMlAttribute& attribute,
                                CMlTemplate* parent, bool& made) {
  made = true;
  bool has_left = left != ".";
  bool has_right = right != ".";
  int32_t left_code = has_left ? GetFenceCode(left) : -1;
  int32_t right_code = has_right ? GetFenceCode(right) : -1;
  if ((!has_left && !has_right) || (has_left && left_code == -1) || (has_right && right_code == -1)) {
    made = false;
    return nullptr;
  }
  int32_t kind = has_left && has_right ? 0 : has_left ? 1 : 2;
  auto* fence = parent->AddChild(new CMlFence(kind, left_code, right_code));
  fence->SetAttribute(attribute);
  fence->SetAlignmentMode(k_tex_fence_mode);
  return fence;
}

bool CMlLatex::ReadFence(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                         int level) {
  if (command.options.size() < 2) {
    report_warning(command.name, "The Command was ignored");
    return true;
  }
  bool made = false;
  const std::string& left = command.options[0];
  const std::string& right = command.options[1];
  CMlFence* fence = CreateFence(left, right, attribute, parent, made);
  if (!made) {
    // No fence to build (both sides ".", or a delimiter without a code): the
    // content stays, between the delimiters written as ordinary characters.
    if (left != "." || right != ".") report_warning(command.name, "The Command was ignored");
    if (left != "." && !ReadElements(left, attribute, parent, level, 1, 0)) return false;
    if (!ReadElements(argument(command, 0), attribute, parent, level, 1, 0)) return false;
    return right == "." || ReadElements(right, attribute, parent, level, 1, 0);
  }
  if (fence == nullptr) return false;
  // "\\bigl" ... "\\Biggl" are delimiters of a fixed size, whatever they enclose.
  if (int32_t steps = fixed_size_steps(command.name); steps > 0) fence->SetFixedHeight(steps);
  return ReadFenceContent(argument(command, 0), attribute, fence->GetContent(), level) && SetGroupsApart(parent);
}

bool CMlLatex::SetGroupsApart(CMlTemplate* row) {
  const int count = row->GetChildCount();
  if (count < 2 || script_depth_ > 0 || script_style_of_) return true;
  const CMlBase* before = row->GetChild(count - 2);
  const CMlBase* group = row->GetChild(count - 1);
  if (!is_delimited_group(before) || !is_delimited_group(group)) return true;
  // The spaces are made after the group, which the row owns while a space
  // past the read's budget may throw, then the group moves after them.
  if (!AddSpaces(delimited_group_room(*static_cast<const CMlFence*>(before), *static_cast<const CMlFence*>(group)),
                 row)) {
    return true;
  }
  std::vector<CMlBase*> spaces;
  spaces.reserve(static_cast<size_t>(row->GetChildCount() - count));
  while (row->GetChildCount() > count) spaces.push_back(row->RemoveLastChild());
  CMlBase* moved = row->RemoveLastChild();
  for (auto it = spaces.rbegin(); it != spaces.rend(); ++it) row->AddChild(*it);
  row->AddChild(moved);
  return true;
}

bool CMlLatex::ReadFenceContent(const std::string& content, const CMlAttribute& attribute, CMlTemplate* box,
                                int level) {
  std::vector<std::string> parts, bars;
  split_at_middle(content, parts, bars);
  for (size_t k = 0; k < bars.size(); ++k) {
    const int32_t bar = GetFenceCode(bars[k]);
    if (bar != 22 && bar != 24) {
      // No bar glyph of that delimiter: it stands between the parts as it is.
      if (!ReadElements(parts[k], attribute, box, level, 1, 0)) return false;
      if (bars[k] != "." && !ReadElements(bars[k], attribute, box, level, 1, 0)) return false;
      continue;
    }
    // A bar that grows with the fence, between what stands before it and after it.
    auto* mid = box->AddChild(new CMlMid(bar));
    mid->SetAttribute(attribute);
    if (!ReadElements(parts[k], attribute, mid->GetFirst(), level, 1, 0)) return false;
    box = mid->GetSecond();
  }
  return ReadElements(parts.back(), attribute, box, level, 1, 0);
}

bool CMlLatex::ReadFixedDelimiter(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                                  int level) {
  const std::string delimiter = command.options.empty() ? std::string(".") : command.options.front();
  if (delimiter == ".") return true;
  const int32_t code = GetFenceCode(delimiter);
  // A delimiter without a fence glyph is drawn as it stands, at the size of the text.
  if (code == -1) return ReadElements(delimiter, attribute, parent, level, 0, 0);
  // Alone, the delimiter is a fence of one side with nothing inside, which
  // keeps its size: the right side for a closing one and for a bar (the bar
  // of "f(x)\\Big|_{x=0}" closes what stands before it).
  static constexpr int32_t k_closing_codes[] = {4, 6, 8, 10, 12, 14, 22, 24, 64, 66};
  const bool closing = command.name.back() == 'r' || (command.name.back() != 'l' &&
                       std::find(std::begin(k_closing_codes), std::end(k_closing_codes), code) != std::end(k_closing_codes));
  auto* fence = parent->AddChild(new CMlFence(closing ? 2 : 1, closing ? -1 : code, closing ? code : -1));
  fence->SetAttribute(attribute);
  if (int32_t steps = fixed_size_steps(command.name); steps > 0) fence->SetFixedHeight(steps);
  if (closing) CloseOverOperand(*fence);
  return true;
}

void CMlLatex::CloseOverOperand(CMlFence& fence) {
  // The fence stands last in its row, or in the empty base of a script node
  // that stands last in its row ("\\Big|_{x=0}").
  CMlTemplate* holder = fence.GetParent();
  CMlBase* last = &fence;
  if (holder != nullptr && holder->GetChildCount() == 1) {
    CMlTemplate* script = holder->GetParent();
    const auto* one = dynamic_cast<const CMlMultiScript*>(script);
    const auto* two = dynamic_cast<const CMlScript*>(script);
    if ((one != nullptr && one->GetBase() == holder) || (two != nullptr && two->GetBase() == holder)) {
      last = script;
      holder = script->GetParent();
    }
  }
  if (holder == nullptr || holder->GetChildCount() == 0 || holder->GetChild(holder->GetChildCount() - 1) != last) {
    return;
  }
  holder->RemoveLastChild();
  std::vector<CMlBase*> operand;
  for (int start = evaluated_operand_start(*holder); holder->GetChildCount() > start;) {
    operand.push_back(holder->RemoveLastChild());
  }
  holder->AddChild(last);
  for (auto it = operand.rbegin(); it != operand.rend(); ++it) fence.GetContent()->AddChild(*it);
}
