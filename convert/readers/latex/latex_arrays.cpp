// Tabular environments: array, gathered, aligned, align, cases, the matrix
// environments and "\cr" rows, into matrices, or into a stack of lines for a
// single column at the top of the equation.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "convert/readers/common/text_scanning.h"
#include "convert/readers/latex/CMlLatex.h"
#include "convert/readers/latex/latex_tables.h"
#include "convert/tree/nodes/CMlDecorations.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/report/conversion_report.h"
#include "core/base/input_refusal.h"

namespace {

const std::string& argument(const LatexCommand& command, size_t index) {
  static const std::string k_none;
  return index < command.arguments.size() ? command.arguments[index] : k_none;
}

// After a line break ("\\\\", "\\\\*", "\\newline"): the position past its
// star and its extra space ("[0.6em]"). The editor's lines keep their own
// spacing, so a space that is not zero is named as left out.
size_t past_line_break_options(const std::string& text, size_t position) {
  if (position < text.size() && text[position] == '*') ++position;
  size_t p = position;
  skip_blanks(text, p);
  if (p >= text.size() || text[p] != '[') return position;
  const size_t close = text.find(']', p);
  if (close == std::string::npos) return position;
  std::string length = trim_text(text.substr(p + 1, close - p - 1));
  size_t at = 0;
  std::string number, unit;
  if (!CMlLatex::GetSizeParameter(length, at, number, unit) || at != length.size()) return position;
  if (std::atof(number.c_str()) != 0) report_warning("\\\\[" + length + "]", "The Command was ignored");
  return close + 1;
}

// Pieces between separators ("\\\\" between rows, "&" between cells) that
// stand outside groups and nested environments; an escaped "\\&" or a
// "\\\\" inside braces separates nothing.
std::vector<std::string> split_outside_environments(const std::string& text, size_t start, bool rows) {
  std::vector<std::string> pieces;
  size_t piece = start;
  int depth = 0;
  for (size_t i = start; i < text.size();) {
    const char c = text[i];
    if (c == '{' || c == '}') {
      depth = c == '{' ? depth + 1 : std::max(0, depth - 1);
      ++i;
      continue;
    }
    if (c == '&' && !rows && depth == 0) {
      pieces.push_back(text.substr(piece, i - piece));
      piece = ++i;
      continue;
    }
    if (c != '\\') {
      ++i;
      continue;
    }
    // A command as a whole: its letters, or the one character after the backslash.
    size_t end = i + 1;
    while (end < text.size() && is_ascii_letter(text[end])) ++end;
    if (end == i + 1 && end < text.size()) ++end;
    const std::string word = text.substr(i, end - i);
    if (rows && depth == 0 && (word == "\\\\" || word == "\\newline")) {
      std::string part = text.substr(piece, i - piece);
      pieces.push_back(part.empty() ? " " : part);
      piece = i = past_line_break_options(text, end);
      continue;
    }
    if (word == "\\begin" && depth == 0 && end < text.size() && text[end] == '{') {
      // A nested environment keeps its own separators.
      const size_t close = text.find('}', end);
      if (close != std::string::npos) {
        const std::string name = text.substr(end + 1, close - end - 1);
        size_t after = close + 1;
        std::string inner;
        if (CMlLatex::GetInsideEnclose(text, "\\begin{" + name + "}", "\\end{" + name + "}", inner, after)) {
          i = after;
          continue;
        }
      }
    }
    i = end;
  }
  std::string last = text.substr(std::min(piece, text.size()));
  if (!rows) {
    pieces.push_back(last);
  } else if (!trim_text(last).empty()) {
    pieces.push_back(trim_text(last));
  }
  return pieces;
}

bool begins_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// A row trimmed, without its leading "\hline".
std::string row_without_rule(const std::string& row) {
  std::string trimmed = trim_text(row);
  return begins_with(trimmed, "\\hline") ? trim_text(trimmed.substr(6)) : trimmed;
}

int32_t cell_alignment(char letter) { return letter == 'l' ? 0 : letter == 'r' ? 2 : 1; }

// The column count of rows: the most cells of any row (a row with fewer
// leaves the rest of its cells empty; none is cut short).
template <class Clean>
int32_t column_count(const std::vector<std::string>& rows, Clean clean) {
  size_t columns = 1;
  for (const std::string& row : rows) columns = std::max(columns, CMlLatex::SplitCells(clean(row), 0).size());
  return static_cast<int32_t>(columns);
}

}  // namespace

std::vector<std::string> CMlLatex::SplitRows(const std::string& text, size_t start) {
  return split_outside_environments(text, start, true);
}

std::vector<std::string> CMlLatex::SplitCells(const std::string& text, size_t start) {
  return split_outside_environments(text, start, false);
}

bool CMlLatex::ReadRows(std::vector<std::string> rows, const std::string& spec, int32_t vertical,
                        int32_t horizontal, const CMlAttribute& attribute, CMlTemplate* parent, int level,
                        uint8_t top, bool cr_rows) {
  style_scope cells_style(*this, false);
  // An "\\hline" after the last row is the rule below the table, not a row.
  bool rule_at_bottom = false;
  if (rows.size() > 1 && trim_text(rows.back()) == "\\hline") {
    rows.pop_back();
    rule_at_bottom = true;
  }
  // Rules all around ("|c|c|" between an "\\hline" at the top and one at the
  // bottom) frame the matrix: its own rules are only those between cells.
  const std::string outline = trim_text(spec);
  if (rule_at_bottom && begins_with(trim_text(rows.front()), "\\hline") && outline.size() > 2 &&
      outline.front() == '|' && outline.back() == '|') {
    auto* frame = parent->AddChild(new CMlTempBox(0));
    frame->SetAttribute(attribute);
    parent = frame->GetBox();
  }
  bool ruled = false;
  for (const std::string& row : rows) ruled = ruled || begins_with(trim_text(row), "\\hline");
  int32_t columns = column_count(rows, row_without_rule);
  int32_t count = static_cast<int32_t>(rows.size());
  if (columns == 1 && count > 1 && !ruled && top == 1) {
    auto* lines = parent->AddChild(new CMlMultiLine(horizontal, vertical, count));
    for (int32_t i = 0; i < count; ++i) {
      auto* line = static_cast<CMlTemplate*>(lines->GetLine(i));
      if (!ReadElements(rows[static_cast<size_t>(i)], attribute, line, level, 1, 0)) return false;
    }
    return true;
  }
  if (count > k_max_matrix_size || columns > k_max_matrix_size) {
    report_refusal(input_refusal::table_too_large, "CMlLatex::ReadArray");
    return false;
  }
  // Column letters without the rules, and which of them have a rule after them.
  std::string letters;
  std::vector<uint8_t> rule_after;
  for (char c : spec) {
    if (c == '|') {
      if (!rule_after.empty()) rule_after.back() = 1;
      continue;
    }
    letters += c;
    rule_after.push_back(0);
  }
  auto* matrix = parent->AddChild(new CMlMatrix(count, columns, vertical, horizontal));
  matrix->SetAttribute(attribute);
  scoped_value<int> in_cells(cell_depth_, cell_depth_ + 1);
  for (int32_t h = 0; h < count; ++h) {
    bool rule_below = h + 1 < count && begins_with(trim_text(rows[static_cast<size_t>(h + 1)]), "\\hline");
    std::vector<std::string> cells = SplitCells(row_without_rule(rows[static_cast<size_t>(h)]), 0);
    for (int32_t i = 0; i < columns && i < static_cast<int32_t>(cells.size()); ++i) {
      if (!ReadElements(cells[static_cast<size_t>(i)], attribute, matrix->GetCell(h, i), level, 1, 0)) return false;
      size_t letter = static_cast<size_t>(i);
      int32_t alignment = cr_rows ? 1 : cell_alignment(letter < letters.size() ? letters[letter] : 'c');
      uint8_t right = !cr_rows && letter < rule_after.size() ? rule_after[letter] : 0;
      matrix->SetCellFormat(h, i, alignment, cr_rows ? 0 : vertical, rule_below ? 1 : 0, right);
    }
  }
  return true;
}

bool CMlLatex::ReadArray(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                         int level, uint8_t top) {
  std::string position = command.options.empty() ? std::string() : command.options.front();
  int32_t vertical = position == "t" ? 1 : position == "b" ? 2 : 0;
  std::vector<std::string> rows = SplitRows(argument(command, 1), 0);
  if (rows.empty()) {
    report_error(8, "CMlLatex::ReadArray");
    return false;
  }
  const std::string& spec = argument(command, 0);
  size_t first = spec.find_first_not_of('|');
  int32_t horizontal = first == std::string::npos ? 1 : cell_alignment(spec[first]);
  return ReadRows(rows, spec, vertical, horizontal, attribute, parent, level, top, false);
}

bool CMlLatex::ReadArrayCR(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                           int level, uint8_t top) {
  if (command.arguments.empty()) return true;
  const std::vector<std::string> rows(command.arguments.begin(), command.arguments.end());
  return ReadRows(rows, "", 0, 0, attribute, parent, level, top, true);
}

bool CMlLatex::ReadAligned(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                           int level, uint8_t top) {
  std::vector<std::string> rows = SplitRows(argument(command, 0), 0);
  if (rows.empty()) {
    report_error(8, "CMlLatex::ReadArray");
    return false;
  }
  // "aligned" shares its code with "gathered" but sets its columns right, left, ...
  const bool aligned =
      command.code == 49 || command.name == "\\begin{aligned}" || command.name == "\\begin{alignedat}";
  const bool gathered = command.code == 48 && !aligned;
  std::string first = trim_text(rows.front());
  int32_t alignment = 1;
  size_t first_cells_from = 0;
  if (gathered) {
    if (begins_with(first, "\\hfill")) {
      alignment = 2;
    } else if (first.size() >= 6 && first.compare(first.size() - 6, 6, "\\hfill") == 0) {
      alignment = 0;
    }
  } else if (begins_with(first, "&")) {
    alignment = 0;
    first_cells_from = 1;
  } else {
    alignment = 2;
  }
  auto clean = [&](const std::string& row) {
    std::string text = trim_text(row);
    if (command.code == 48 && begins_with(text, "\\hfill")) {
      text.erase(0, 6);
    } else if (command.code == 48 && text.ends_with("\\hfill")) {
      text.erase(text.size() - 6);
    } else if (!gathered && begins_with(text, "&")) {
      text.erase(0, 1);
    }
    return text;
  };
  int32_t columns = std::max(static_cast<int32_t>(SplitCells(first, first_cells_from).size()),
                             column_count(rows, clean));
  int32_t count = static_cast<int32_t>(rows.size());
  if (columns == 1 && count > 1 && top == 1) {
    auto* lines = parent->AddChild(new CMlMultiLine(alignment, 0, count));
    for (int32_t i = 0; i < count; ++i) {
      auto* line = static_cast<CMlTemplate*>(lines->GetLine(i));
      if (!ReadElements(clean(rows[static_cast<size_t>(i)]), attribute, line, level, 1, 0)) return false;
    }
    return true;
  }
  // "eqnarray" is one pair with the relation in a column of its own.
  if (columns > 2 && aligned && command.name != "\\begin{eqnarray}") {
    return ReadAlignedPairs(rows, columns, attribute, parent, level);
  }
  if (columns > 1 && aligned) {
    // Lines aligned at their "&": a pile whose lines carry alignment marks,
    // lined up at their first relation, so that what stands before the "&="
    // ends at the sign as TeX sets it.
    auto* lines = parent->AddChild(new CMlMultiLine(k_align_at_relations, 0, count));
    lines->SetAlignmentFlag(1);
    for (int32_t i = 0; i < count; ++i) {
      auto* line = static_cast<CMlTemplate*>(lines->GetLine(i));
      // A leading "&" stays: it is the mark that lines the row up.
      std::vector<std::string> cells = SplitCells(trim_text(rows[static_cast<size_t>(i)]), 0);
      for (size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) line->AddChild(new CMlAlign());
        if (!ReadElements(cells[c], attribute, line, level, 1, 0)) return false;
      }
    }
    return true;
  }
  if (count > k_max_matrix_size || columns > k_max_matrix_size) {
    report_refusal(input_refusal::table_too_large, "CMlLatex::ReadArray");
    return false;
  }
  auto* matrix = parent->AddChild(new CMlMatrix(count, columns, 0, alignment));
  matrix->SetAttribute(attribute);
  for (int32_t h = 0; h < count; ++h) {
    std::vector<std::string> cells = SplitCells(clean(rows[static_cast<size_t>(h)]), 0);
    for (int32_t i = 0; i < columns && i < static_cast<int32_t>(cells.size()); ++i) {
      if (!ReadElements(cells[static_cast<size_t>(i)], attribute, matrix->GetCell(h, i), level, 1, 0)) return false;
      // Gathered lines are centred; aligned columns go right, left, right ...
      // counted from before a leading "&".
      const bool right = (static_cast<size_t>(i) + first_cells_from) % 2 == 0;
      matrix->SetCellFormat(h, i, gathered ? 1 : right ? 2 : 0, 0, 0, 0);
    }
  }
  return true;
}

bool CMlLatex::ReadAlignedPairs(const std::vector<std::string>& rows, int32_t columns,
                                const CMlAttribute& attribute, CMlTemplate* parent, int level) {
  const int32_t count = static_cast<int32_t>(rows.size());
  const int32_t pairs = (columns + 1) / 2;
  if (count > k_max_matrix_size || pairs > k_max_matrix_size) {
    report_refusal(input_refusal::table_too_large, "CMlLatex::ReadArray");
    return false;
  }
  // Each cell holds its pair with the mark between them: the cells of a
  // column line up at their relation and mark, as the lines of one pair do,
  // and the matrix's column gap sets the pairs apart.
  auto* matrix = parent->AddChild(new CMlMatrix(count, pairs, 0, k_align_at_relations));
  matrix->SetAttribute(attribute);
  for (int32_t h = 0; h < count; ++h) {
    const std::vector<std::string> cells = SplitCells(trim_text(rows[static_cast<size_t>(h)]), 0);
    for (int32_t pair = 0; pair < pairs; ++pair) {
      CMlTemplate* cell = matrix->GetCell(h, pair);
      const size_t left = static_cast<size_t>(pair) * 2;
      for (size_t c = left; c < cells.size() && c < left + 2; ++c) {
        if (c > left) cell->AddChild(new CMlAlign());
        if (!ReadElements(cells[c], attribute, cell, level, 1, 0)) return false;
      }
      matrix->SetCellFormat(h, pair, k_align_at_relations, 0, 0, 0);
    }
  }
  return true;
}

bool CMlLatex::ReadMatrix(const LatexCommand& command, const CMlAttribute& attribute, CMlTemplate* parent,
                          int level) {
  struct fence_row {
    const char* name;
    int32_t kind, left, right;
  };
  static constexpr fence_row k_fences[] = {
      {"\\begin{cases}", 1, 7, -1},   {"\\begin{rcases}", 2, -1, 8},  {"\\begin{pmatrix}", 0, 3, 4},
      {"\\begin{bmatrix}", 0, 5, 6},  {"\\begin{Bmatrix}", 0, 7, 8},  {"\\begin{vmatrix}", 0, 22, 22},
      {"\\begin{Vmatrix}", 0, 24, 24},
  };
  CMlTemplate* target = parent;
  const fence_row* found = nullptr;
  if (command.name != "\\begin{matrix}" && command.name != "\\begin{smallmatrix}") {
    for (const fence_row& row : k_fences) {
      if (command.name == row.name) found = &row;
    }
    if (found == nullptr) {
      report_error(8, "CMlLatex::ReadMatrix");
      return false;
    }
    auto* fence = parent->AddChild(new CMlFence(found->kind, found->left, found->right));
    fence->SetAttribute(attribute);
    fence->SetAlignmentMode(k_tex_fence_mode);
    target = fence->GetContent();
  }
  std::vector<std::string> rows = SplitRows(argument(command, 0), 0);
  if (rows.empty()) {
    report_error(8, "CMlLatex::ReadArray");
    return false;
  }
  int32_t columns = column_count(rows, trim_text);
  int32_t count = static_cast<int32_t>(rows.size());
  if (count > k_max_matrix_size || columns > k_max_matrix_size) {
    report_refusal(input_refusal::table_too_large, "CMlLatex::ReadArray");
    return false;
  }
  // "smallmatrix" sets its cells at TeX's script size.
  CMlAttribute cells = attribute;
  const bool small = command.name == "\\begin{smallmatrix}" && cells.size > 0;
  if (small) {
    cells.size *= k_script_size;
    cells.mode = 1;
  }
  scoped_value<std::optional<scaled_parts>> scaled(
      script_style_of_, small ? std::optional<scaled_parts>(scaled_parts{attribute.size, false}) : script_style_of_);
  // The columns of "cases" and "rcases" (a brace on one side) are set flush
  // left; a matrix's are centred.
  const int32_t alignment = found != nullptr && found->kind != 0 ? 0 : 1;
  auto* matrix = target->AddChild(new CMlMatrix(count, columns, 0, alignment));
  matrix->SetAttribute(attribute);
  // The cells are in text style, but those of "dcases" in display style.
  const bool display = !command.options.empty() && command.options.front() == k_display_cells;
  style_scope cells_style(*this, display);
  scoped_value<int> in_cells(cell_depth_, display ? 0 : cell_depth_ + 1);
  for (int32_t h = 0; h < count; ++h) {
    std::vector<std::string> row_cells = SplitCells(trim_text(rows[static_cast<size_t>(h)]), 0);
    for (int32_t i = 0; i < columns && i < static_cast<int32_t>(row_cells.size()); ++i) {
      if (small) script_rows_.at_script_size.insert(matrix->GetCell(h, i));
      if (!ReadElements(row_cells[static_cast<size_t>(i)], cells, matrix->GetCell(h, i), level, 1, 0)) return false;
      matrix->SetCellFormat(h, i, alignment, 0, 0, 0);
    }
  }
  return target == parent || SetGroupsApart(parent);
}
