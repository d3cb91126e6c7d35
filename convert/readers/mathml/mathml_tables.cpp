// Tables: a lone one-column table becomes a stack of lines, every other table
// a matrix with per-cell alignment and rules, labels in a matrix of their own.
#include <algorithm>
#include <optional>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/readers/mathml/mathml_document.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/report/conversion_report.h"
#include "core/base/input_refusal.h"
#include "platform/number_format.h"

namespace {

// Whether an element of that name lies anywhere below the node.
bool holds_element(const CMlXMLNode& node, const char* name) {
  struct finder : markup_visitor {
    const char* wanted;
    bool found = false;
    explicit finder(const char* n) : wanted(n) {}
    bool element(const std::string& element_name) override {
      if (element_name == wanted) found = true;
      return !found;
    }
    bool character(uint16_t, const std::string&) override { return true; }
  } search(name);
  visit_below(node, search);
  return search.found;
}

std::vector<std::string> split_blank_separated(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= text.size()) {
    size_t blank = text.find(' ', start);
    if (blank == std::string::npos) blank = text.size();
    if (blank > start) words.push_back(text.substr(start, blank - start));
    start = blank + 1;
  }
  return words;
}

// Word k of a list, or its last word when the list is shorter; empty for an empty list.
std::string entry(const std::vector<std::string>& list, size_t k) {
  if (list.empty()) return {};
  return k < list.size() ? list[k] : list.back();
}

// The rows' alignment: 0 on the baseline (also for "center" and "axis", which
// it comes nearest to), 1 at the top, 2 at the bottom.
int32_t row_alignment(const std::string& word) { return word == "top" ? 1 : word == "bottom" ? 2 : 0; }

// The room between two tables side by side, in em: a cell's side each.
constexpr double k_room_between_tables = 0.8;
int32_t column_alignment(const std::string& word) { return word == "left" ? 0 : word == "right" ? 2 : 1; }
uint8_t rule_flag(const std::vector<std::string>& list, size_t k) {
  return !list.empty() && entry(list, k) != "none" ? 1 : 0;
}

// A cell's own alignment: its "columnalign", or the class Temml gives it
// ("tml-left", "tml-right"); -1 when it names none.
int32_t own_column_alignment(const CMlXMLNode& cell) {
  const std::string own = cell.GetAttribute("columnalign");
  if (!own.empty()) return column_alignment(own);
  for (const std::string& word : split_blank_separated(cell.GetAttribute("class"))) {
    if (word == "tml-left") return 0;
    if (word == "tml-center") return 1;
    if (word == "tml-right") return 2;
  }
  return -1;
}

// A length of zero ("0", "0em", "0pt"); false for an empty text.
bool is_zero_length(const std::string& word) {
  double value = 1;
  return vq::platform::parse_double_prefix(word, value) > 0 && value == 0;
}

// The rules a producer draws with CSS borders on the cells (Temml does).
struct cell_borders {
  bool left = false, right = false, top = false, bottom = false;
};

// The value of a property in a cell's style ("border-left: 1px solid;" gives
// "1px solid"); nothing when the property is absent or has no value after it.
std::optional<std::string> css_value(const std::string& style, const std::string& property) {
  const std::string key = property + ":";
  const size_t at = style.find(key);
  if (at == std::string::npos) return std::nullopt;
  const size_t start = style.find_first_not_of(' ', at + key.size());
  if (start == std::string::npos) return std::nullopt;
  return style.substr(start, style.find(';', start) - start);
}

bool has_border(const std::string& style, const char* side) {
  const std::optional<std::string> found = css_value(style, std::string("border-") + side);
  if (!found) return false;
  const std::string& value = *found;
  // A width of zero draws nothing ("0", "0px"); "0.06em" does.
  double width = 1;
  if (vq::platform::parse_double_prefix(value, width) == 0) width = 1;
  return value.find("none") == std::string::npos && value.find("hidden") == std::string::npos && width > 0;
}

// A cell style whose padding on the side is zero ("padding-left:0em").
bool zero_padding(const std::string& style, const char* side) {
  const std::optional<std::string> value = css_value(style, std::string("padding-") + side);
  return value && is_zero_length(*value);
}

cell_borders borders_of(const CMlXMLNode& cell) {
  const std::string style = cell.GetAttribute("style");
  cell_borders b;
  if (style.empty()) return b;
  b.left = has_border(style, "left");
  b.right = has_border(style, "right");
  b.top = has_border(style, "top");
  b.bottom = has_border(style, "bottom");
  return b;
}

std::vector<CMlXMLNode> element_children(const CMlXMLNode& node) {
  std::vector<CMlXMLNode> elements;
  for (const CMlXMLNode& child : child_nodes_of(node)) {
    if (child.GetNodeType() == 1) elements.push_back(child);
  }
  return elements;
}

}  // namespace

bool CMlMathML::IsLoneTable(const CMlXMLNode& table) const {
  if (math_element_.IsNull()) return false;
  // The table is all the equation holds: alone in every row around it (a
  // pile of lines beside other content is no equation the editor keeps).
  // (Along the sibling links, and no further than a second piece of content:
  // every table of a long row asks this of the row.)
  auto holds_only_one = [](const CMlXMLNode& node) {
    int content = 0;
    for (CMlXMLNode child = node.GetFirstChild(); !child.IsNull() && content <= 1; child = child.GetNextSibling()) {
      if (child.GetNodeType() != 1) continue;
      const std::string name = child.GetNodeName();
      if (name == "annotation" || name == "annotation-xml") continue;
      // An empty row beside it (LibreOffice writes them) holds nothing.
      if (name == "mrow" && FirstElementChild(child).IsNull()) continue;
      ++content;
    }
    return content <= 1;
  };
  CMlXMLNode ancestor = table.GetParentNode();
  while (!ancestor.IsNull() && ancestor.GetDOMNode() != math_element_.GetDOMNode()) {
    std::string name = ancestor.GetNodeName();
    if (name != "mstyle" && name != "mrow" && name != "semantics") return false;
    if (!holds_only_one(ancestor)) return false;
    ancestor = ancestor.GetParentNode();
  }
  return !ancestor.IsNull() && holds_only_one(math_element_);
}

bool CMlMathML::ReadMTable(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  std::vector<std::string> table_rows = split_blank_separated(element.GetAttribute("rowalign"));
  std::vector<std::string> table_columns = split_blank_separated(element.GetAttribute("columnalign"));
  std::vector<std::string> row_lines = split_blank_separated(element.GetAttribute("rowlines"));
  std::vector<std::string> column_lines = split_blank_separated(element.GetAttribute("columnlines"));
  bool labels_left = element.GetAttribute("side") == "left";

  std::vector<CMlXMLNode> rows = element_children(element);
  if (rows.empty()) return true;
  const CMlXMLNode& first_row = rows.front();
  bool labelled = first_row.GetNodeName() == "mlabeledtr";
  std::vector<CMlXMLNode> first_cells = element_children(first_row);
  int32_t row_count = static_cast<int32_t>(rows.size());
  // As wide as its widest row: a short first row loses no cell of a later one.
  int32_t columns = 0;
  for (const CMlXMLNode& row : rows) {
    const std::string name = row.GetNodeName();
    if (name != "mtr" && name != "mlabeledtr") continue;
    const int32_t cells = static_cast<int32_t>(element_children(row).size()) - (labelled ? 1 : 0);
    columns = std::max(columns, cells);
  }
  if (columns <= 0) return true;

  auto first_list = [&](const char* name, const std::vector<std::string>& table_list) {
    std::string value = first_cells.empty() ? std::string() : first_cells.front().GetAttribute(name);
    if (value.empty()) value = first_row.GetAttribute(name);
    return value.empty() ? table_list : split_blank_separated(value);
  };
  // Cells are in text style unless the table says otherwise.
  display_scope cells_style(*this, element.GetAttribute("displaystyle") == "true" ? display_style::display
                                                                                  : TextStyleHere());
  int32_t default_row = row_alignment(entry(first_list("rowalign", table_rows), 0));
  int32_t default_column = column_alignment(entry(first_list("columnalign", table_columns), 0));
  if (!first_cells.empty() && own_column_alignment(first_cells.front()) >= 0) {
    default_column = own_column_alignment(first_cells.front());
  }

  if (columns == 1 && row_count >= 2 && !labelled && IsLoneTable(element)) {
    // Lines that carry alignment marks (Word's "&" of an equation array) align
    // at them: the pile of lines aligned left, whose marks then line up.
    const bool marked = holds_element(element, "malignmark");
    auto* lines = parent->AddChild(new CMlMultiLine(marked ? 0 : default_column, default_row, row_count));
    if (marked) lines->SetAlignmentFlag(1);
    int32_t line = 0;
    for (const CMlXMLNode& row : rows) {
      if (row.GetNodeName() != "mtr") continue;
      auto* box = static_cast<CMlTemplate*>(lines->GetLine(line++));
      std::vector<CMlXMLNode> cells = element_children(row);
      if (box == nullptr || cells.empty()) continue;
      if (!ReadPresentation(cells.front(), attribute, box, nullptr, nullptr, false)) return false;
    }
    return true;
  }

  if (!labelled && IsAlignedTable(element, rows, columns)) return ReadAlignedTable(rows, attribute, parent);

  if (row_count > k_max_matrix_size || columns > k_max_matrix_size) {
    report_refusal(input_refusal::table_too_large, "CMlMathML::ReadMTable");
    return false;
  }
  // Two tables side by side stand apart by the room MathML gives the sides
  // of their cells, not touching.
  if (parent->GetChildCount() > 0 && dynamic_cast<const CMlMatrix*>(parent->GetChild(parent->GetChildCount() - 1))) {
    AddRoom(k_room_between_tables, parent);
  }
  CMlAttribute styled = attribute;
  ReadStyleAttributes(element, styled);
  if (element.GetAttribute("data-mjx-smallmatrix") == "true") ApplyScriptLevel("1", styled);
  // Rules drawn as cell borders count when the table names none of its own;
  // a frame is the table's attribute or the first cell's left and top border.
  const bool css_rules = !element.HasAttribute("rowlines") && !element.HasAttribute("columnlines");
  const std::string frame_value = element.GetAttribute("frame");
  cell_borders first_borders;
  if (css_rules && !first_cells.empty()) first_borders = borders_of(first_cells.front());
  const bool framed = frame_value == "solid" || frame_value == "dashed" || (first_borders.left && first_borders.top);
  if (framed) {
    auto* frame = parent->AddChild(new CMlTempBox(0));
    frame->SetAttribute(styled);
    parent = frame->GetBox();
  }
  CMlMatrix* label_matrix = nullptr;
  auto add_labels = [&] {
    label_matrix = parent->AddChild(new CMlMatrix(row_count, 1, 0, 0));
    label_matrix->SetAttribute(styled);
  };
  auto add_spaces = [&] {
    for (int i = 0; i < 5; ++i) parent->AddChild(new CMlSpace(4));
  };
  if (labelled && labels_left) {
    add_labels();
    add_spaces();
  }
  auto* matrix = parent->AddChild(new CMlMatrix(row_count, columns, default_row, default_column));
  matrix->SetAttribute(styled);
  matrix->SetEqualColumns(element.GetAttribute("equalcolumns") == "true");
  // The matrix aligns all its rows one way: a row or cell asking for another is named.
  bool other_alignment_named = false;
  auto name_other_alignment = [&](const CMlXMLNode& node, const std::vector<std::string>& list, size_t k) {
    if (other_alignment_named || list.empty() || row_alignment(entry(list, k)) == default_row) return;
    other_alignment_named = true;
    report_warning("rowalign=\"" + entry(list, k) + "\" of <" + node.GetNodeName() + ">", k_attribute_ignored);
  };
  if (labelled && !labels_left) {
    add_spaces();
    add_labels();
  }

  int32_t r = 0;
  for (const CMlXMLNode& row : rows) {
    std::string name = row.GetNodeName();
    if (name != "mtr" && name != "mlabeledtr") continue;
    std::string own_rows = row.GetAttribute("rowalign");
    std::string own_columns = row.GetAttribute("columnalign");
    std::vector<std::string> row_list = own_rows.empty() ? table_rows : split_blank_separated(own_rows);
    std::vector<std::string> column_list = own_columns.empty() ? table_columns : split_blank_separated(own_columns);
    const scoped_value<bool> background = NoteBackground(row);
    name_other_alignment(own_rows.empty() ? element : row, row_list, static_cast<size_t>(r));
    int32_t alignment = row_alignment(entry(row_list, static_cast<size_t>(r)));
    const uint8_t row_rule = rule_flag(row_lines, static_cast<size_t>(r));
    int32_t c = 0;
    bool label_pending = labelled;
    for (const CMlXMLNode& cell : element_children(row)) {
      if (label_pending) {
        label_pending = false;
        if (!ReadPresentation(cell, styled, label_matrix->GetCell(r, 0), nullptr, nullptr, false)) return false;
        label_matrix->SetCellFormat(r, 0, 0, 0, 0, 0);
        continue;
      }
      if (c >= columns) break;
      const std::string cell_rows = cell.GetAttribute("rowalign");
      if (!cell_rows.empty()) name_other_alignment(cell, split_blank_separated(cell_rows), 0);
      if (!ReadPresentation(cell, styled, matrix->GetCell(r, c), nullptr, nullptr, false)) return false;
      uint8_t below = row_rule;
      uint8_t after = rule_flag(column_lines, static_cast<size_t>(c));
      if (css_rules) {
        // The outer borders are the frame's.
        const cell_borders b = borders_of(cell);
        below = b.bottom && r + 1 < row_count ? 1 : below;
        after = b.right && c + 1 < columns ? 1 : after;
      }
      const int32_t own = own_column_alignment(cell);
      const int32_t horizontal = own >= 0 ? own : column_alignment(entry(column_list, static_cast<size_t>(c)));
      matrix->SetCellFormat(r, c, horizontal, alignment, below, after);
      ++c;
    }
    ++r;
  }
  return true;
}

// The table of an "aligned" environment as KaTeX, Temml and MathJax write it:
// columns set right, left, right, ... with no space between them, and no rules.
bool CMlMathML::IsAlignedTable(const CMlXMLNode& table, const std::vector<CMlXMLNode>& rows, int32_t columns) const {
  if (columns < 2 || table.HasAttribute("rowlines") || table.HasAttribute("columnlines") || table.HasAttribute("frame")) {
    return false;
  }
  const std::vector<std::string> spacing = split_blank_separated(table.GetAttribute("columnspacing"));
  for (const std::string& word : spacing) {
    if (!is_zero_length(word)) return false;
  }
  const std::vector<std::string> table_columns = split_blank_separated(table.GetAttribute("columnalign"));
  for (const CMlXMLNode& row : rows) {
    if (row.GetNodeName() != "mtr") return false;
    const std::string own_columns = row.GetAttribute("columnalign");
    const std::vector<std::string> column_list = own_columns.empty() ? table_columns : split_blank_separated(own_columns);
    size_t c = 0;
    for (const CMlXMLNode& cell : element_children(row)) {
      const cell_borders b = borders_of(cell);
      if (b.left || b.right || b.top || b.bottom) return false;
      // Without a table spacing, the cells' own padding must be zero (Temml).
      const std::string style = cell.GetAttribute("style");
      if (spacing.empty() && !(zero_padding(style, "left") && zero_padding(style, "right"))) return false;
      const int32_t own = own_column_alignment(cell);
      const int32_t horizontal = own >= 0 ? own : column_alignment(entry(column_list, c));
      if (horizontal != (c % 2 == 0 ? 2 : 0)) return false;
      ++c;
    }
  }
  return true;
}

// An aligned table as lines lined up at their first relation, then at the
// marks between their cells, as the LaTeX reader reads the environment.
bool CMlMathML::ReadAlignedTable(const std::vector<CMlXMLNode>& rows, const CMlAttribute& attribute,
                                 CMlTemplate* parent) {
  auto* lines = parent->AddChild(new CMlMultiLine(k_align_at_relations, 0, static_cast<int32_t>(rows.size())));
  lines->SetAlignmentFlag(1);
  int32_t r = 0;
  for (const CMlXMLNode& row : rows) {
    auto* line = static_cast<CMlTemplate*>(lines->GetLine(r++));
    if (line == nullptr) continue;
    bool first = true;
    for (const CMlXMLNode& cell : element_children(row)) {
      if (!first) line->AddChild(new CMlAlign());
      first = false;
      if (!ReadPresentation(cell, attribute, line, nullptr, nullptr, false)) return false;
    }
  }
  return true;
}
