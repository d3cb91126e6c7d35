// Horizontal room the markup asks for around its content: mpadded's width and
// lspace, an operator's own lspace and rspace, as the run of spaces that
// comes nearest to it; what no space can give (a narrower box, a negative
// space, a width of the content's own size) is named as left out.
#include <algorithm>
#include <string>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/mathml_document.h"
#include "convert/readers/mathml/mathml_spaces.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/nodes/CMlTemplate.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlPreference.h"
#include "convert/tree/tables/symbol_lookup.h"
#include "core/model/ceqn_element.h"
#include "core/tables/symbol_rows.h"
#include "platform/number_format.h"

namespace {

// Less than this (in em) is no room worth a space.
constexpr double k_least_room = 0.5 / 18;

// The room TeX's spacing gives an operator of a class on its left and right,
// which the editor gives it by itself: the markup's own room beyond it is
// what a space must add.
struct class_room {
  int32_t spacing_class;
  double left, right;  // em
};
constexpr class_room k_class_rooms[] = {
    {relation, 5.0 / 18, 5.0 / 18},
    {binary_operator, 4.0 / 18, 4.0 / 18},
    {punctuation, 0, 3.0 / 18},
};

// A line's own height and depth in em: a box within them stands out of no line.
constexpr double k_line_height = 1.0;
constexpr double k_line_depth = 0.5;

// Content no taller than a line of text: tokens, spaces, scripts and rows of
// them, or nothing at all.
bool within_a_line(const CMlXMLNode& element) {
  struct line : markup_visitor {
    bool element(const std::string& name) override {
      static const char* const k_flat[] = {"mi",     "mn",       "mo",      "mtext", "ms",   "mspace", "mglyph",
                                           "mrow",   "mstyle",   "mpadded", "mphantom", "msub", "msup", "none"};
      for (const char* flat : k_flat) {
        if (name == flat) return true;
      }
      return false;
    }
    bool character(uint16_t, const std::string&) override { return true; }
  } flat;
  return visit_below(element, flat);
}

// Nothing but empty groups below (MathJax's strut: an empty row in an mpadded).
bool holds_nothing(const CMlXMLNode& element) {
  struct empty : markup_visitor {
    bool element(const std::string& name) override {
      return name == "mpadded" || name == "mrow" || name == "mstyle";
    }
    bool character(uint16_t, const std::string&) override { return false; }
  } nothing;
  return visit_below(element, nothing);
}

// Whether a height (or depth) setting of a box one line high changes nothing
// one sees: it smashes the box ("0", "-2pt", "50%"), adds no more than half an
// em of room ("+5px"), or makes it no taller (deeper) than a line ("8.6pt").
bool unseen_extent(const std::string& value, bool height, double em_points) {
  if (value.back() == '%') {
    double percent = 0;
    return vq::platform::parse_double_prefix(value, percent) == value.size() - 1 && percent <= 100;
  }
  double em = 0;
  if (!mathml_length_in_em(value, em_points, em)) return false;
  if (value[0] == '-') return true;
  if (value[0] == '+') return em <= k_line_depth;
  return em <= (height ? k_line_height : k_line_depth);
}

int32_t spacing_class_of(int32_t code_point) {
  if (code_point == '=' || code_point == '<' || code_point == '>' || code_point == ':') return relation;
  if (code_point == ',' || code_point == ';') return punctuation;
  int32_t symbol = -1;
  if (code_point > 0 && code_point <= 0x7E) {
    symbol = find_operator_symbol_by_char(std::string(1, static_cast<char>(code_point)));
  } else {
    symbol = find_symbol_by_unicode(code_point);
  }
  for (const symbol_row& row : k_symbol_rows) {
    if (row.id == symbol) return row.spacing_class;
  }
  return ordinary;
}

}  // namespace

double CMlMathML::EmPoints() const {
  double size = 0;
  std::string unit;
  GetPreference()->GetFontSize(0, size, unit);
  return unit == "pt" && size > 0 ? size : 12.0;
}

void CMlMathML::AddRoom(double em, CMlTemplate* parent) {
  if (em < k_least_room) return;
  for (int32_t kind : space_kinds_for_em(em, Platform(), Version())) parent->AddChild(new CMlSpace(kind));
}

double CMlMathML::OperatorRoom(const CMlXMLNode& element, const char* side) {
  if (!element.HasAttribute(side)) return 0;
  const std::string value = element.GetAttribute(side);
  double em = 0;
  if (!mathml_length_in_em(value, EmPoints(), em)) return 0;
  std::string text;
  uint16_t unit = 0;
  int pieces = 0;
  GetFirstCharacter(element, text, unit, pieces);
  const int32_t spacing = pieces == 1 ? spacing_class_of(unit) : ordinary;
  double own = 0;
  for (const class_room& row : k_class_rooms) {
    if (row.spacing_class == spacing) own = side[0] == 'l' ? row.left : row.right;
  }
  return em - own;
}

bool CMlMathML::ReadMPadded(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  auto left_out = [](const char* name, const std::string& value) {
    report_warning(std::string(name) + "=\"" + value + "\" of <mpadded>", k_attribute_ignored);
  };
  // lspace: room before the content.
  double before = 0;
  const std::string lspace = TrimBlanks(element.GetAttribute("lspace"));
  if (!lspace.empty()) {
    double em = 0;
    if (!mathml_length_in_em(lspace, EmPoints(), em) || em < -k_least_room) left_out("lspace", lspace);
    else before = std::max(em, 0.0);
  }
  // width: "+len" makes the box len wider, an empty box is as wide as the
  // width; any other width follows the content's own size, which no space can.
  double added = before;
  const std::string width = TrimBlanks(element.GetAttribute("width"));
  if (!width.empty() && width != "100%") {
    double em = 0;
    const bool relative = width[0] == '+' || width[0] == '-';
    const bool empty = holds_nothing(element);
    if (mathml_length_in_em(width, EmPoints(), em) && (relative || empty) && em >= before - k_least_room) {
      added = std::max(em, before);
    } else {
      left_out("width", width);
    }
  }
  // A raised, taller or deeper box only moves or smashes its content: the
  // equation has no box to hold it. Only what shows is named: a height or
  // depth within a line's own, around content no taller than a line (a strut,
  // a smashed letter, a background's padding), changes nothing one sees.
  const bool one_line = within_a_line(element);
  for (const char* name : {"voffset", "height", "depth"}) {
    const std::string value = TrimBlanks(element.GetAttribute(name));
    double em = 0;
    const bool unchanged = value.empty() || value == "100%" ||
                           ((value[0] == '+' || value[0] == '-' || name[0] == 'v') &&
                            mathml_length_in_em(value, EmPoints(), em) && em == 0);
    if (unchanged || (name[0] != 'v' && one_line && unseen_extent(value, name[0] == 'h', EmPoints()))) continue;
    left_out(name, value);
  }
  AddRoom(before, parent);
  if (!ReadChildren(element, attribute, parent)) return false;
  AddRoom(added - before, parent);
  return true;
}

namespace {

bool is_line_break(const CMlXMLNode& node) {
  if (node.GetNodeType() != 1) return false;
  const std::string name = node.GetNodeName();
  if (name != "mspace" && name != "mo") return false;
  const std::string value = node.GetAttribute("linebreak");
  return value == "newline" || value == "indentingnewline";
}

}  // namespace

void CMlMathML::NoteLineBreak(const CMlXMLNode& element) {
  // Only a break of the equation's own row starts a line; one inside a
  // fraction, a script or a table cell has no line to start.
  if (!is_line_break(element) || line_breaks_.count(element.GetDOMNode()) != 0) return;
  report_warning("linebreak=\"" + element.GetAttribute("linebreak") + "\" of <" + element.GetNodeName() + ">",
                 k_attribute_ignored);
}

bool CMlMathML::ReadEquationLines(const xml_node_list& list, const CMlAttribute& attribute, CMlTemplate* parent) {
  // The row of the equation: the math element's children, or those of the
  // one row it holds.
  xml_node_list row = list;
  CMlXMLNode only;
  while (CountElementNodes(row, 0) == 1 && GetElementNode(row, 1, 0, only) && only.GetNodeName() == "mrow" &&
         only.GetAttribute("dir") != "rtl") {
    row = child_nodes_of(only);
  }
  std::vector<xml_node_list> lines(1);
  for (const CMlXMLNode& node : row) {
    if (is_line_break(node)) {
      line_breaks_.insert(node.GetDOMNode());
      lines.emplace_back();
      // An operator that breaks the line begins the next one.
      if (node.GetNodeName() == "mo") lines.back().push_back(node);
      continue;
    }
    lines.back().push_back(node);
  }
  if (lines.size() == 1) return ReadRow(list, attribute, parent, false);
  auto* pile = parent->AddChild(new CMlMultiLine(1, 0, static_cast<int32_t>(lines.size())));
  for (size_t i = 0; i < lines.size(); ++i) {
    auto* line = static_cast<CMlTemplate*>(pile->GetLine(static_cast<int32_t>(i)));
    if (line == nullptr) continue;
    if (!ReadRow(lines[i], attribute, line, false)) return false;
  }
  return true;
}
