// Content markup: vectors, matrices and the statistics operators.
#include <algorithm>

#include "convert/readers/mathml/CMlMathML.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/report/conversion_report.h"

// Builds a matrix of a single row or column inside parentheses and reads one child element into
// each cell.
bool CMlMathML::ReadVector(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  xml_node_list list = child_nodes_of(element);
  // Counts elements alone, as the loop below does, so that the matrix has one cell for each entry
  // read.
  int n = CountElementNodes(list, 0);
  // Checked before the fence and the matrix are created, so an oversized vector is refused without
  // allocating its cells. Exactly k_max_matrix_size entries are still accepted.
  if (n > k_max_matrix_size) return report_refusal(input_refusal::table_too_large, "CMlMathML::ReadVector"), false;
  CMlFence* fence = CreateFence("(", ")", 0, 0, attribute, parent);
  if (fence == nullptr) return false;
  bool stacked = element.GetAttribute("type") == "row";
  auto* matrix = fence->GetContent()->AddChild(new CMlMatrix(stacked ? n : 1, stacked ? 1 : n, 1, 0));
  matrix->SetAttribute(attribute);
  int32_t i = 0;
  for (const CMlXMLNode& entry : list) {
    if (entry.GetNodeType() != 1) continue;
    CMlTemplate* cell = stacked ? matrix->GetCell(i, 0) : matrix->GetCell(0, i);
    if (!ReadPresentation(entry, attribute, cell, nullptr, nullptr, false)) return false;
    // Advances for elements only; advancing on text nodes as well would run past the n cells.
    ++i;
  }
  return true;
}

// Works in two passes: the first collects the rows and finds the width, because the matrix needs
// its size when it is created, and the second reads the entries into cells. Any child element
// counts as a row, whatever its name.
bool CMlMathML::ReadMatrix(const CMlXMLNode& element, const CMlAttribute& attribute, CMlTemplate* parent) {
  std::vector<xml_node_list> rows;
  int columns = -1;
  for (const CMlXMLNode& row : child_nodes_of(element)) {
    if (row.GetNodeType() != 1) continue;
    rows.push_back(child_nodes_of(row));
    int count = CountElementNodes(rows.back(), 0);
    // The narrowest row sets the width, with -1 standing for no row yet: rows of 3 and 2 entries
    // give 2 columns.
    columns = columns == -1 ? count : std::min(columns, count);
  }
  int row_count = static_cast<int>(rows.size());
  // A single empty row is enough to bring the width to 0 and reject the whole matrix.
  if (row_count == 0 || columns <= 0) return report_error(5, "CMlMathML::ReadMatrix"), false;
  // Rows and columns are each held to the limit on their own, before any node is added.
  if (row_count > k_max_matrix_size || columns > k_max_matrix_size) {
    return report_refusal(input_refusal::table_too_large, "CMlMathML::ReadMatrix"), false;
  }
  CMlFence* fence = CreateFence("(", ")", 0, 0, attribute, parent);
  if (fence == nullptr) return false;
  auto* matrix = fence->GetContent()->AddChild(new CMlMatrix(row_count, columns, 0, 1));
  matrix->SetAttribute(attribute);
  for (int32_t r = 0; r < row_count; ++r) {
    // Counts the entries of this row and may pass the column count: with 2 columns, the third
    // entry has e = 2 and min(2, 1) puts it in column 1, behind the second.
    int32_t e = 0;
    for (const CMlXMLNode& entry : rows[static_cast<size_t>(r)]) {
      if (entry.GetNodeType() != 1) continue;
      // Entries beyond the narrowest row join the last column.
      CMlTemplate* cell = matrix->GetCell(r, std::min(e, columns - 1));
      if (!ReadPresentation(entry, attribute, cell, nullptr, nullptr, false)) return false;
      ++e;
    }
  }
  return true;
}

// Writes an optional head (a symbol or the operator's name), then the operands in a fence,
// separated by commas. mean and moment have no head and use a bracket pair of their own.
bool CMlMathML::ReadMean(const apply_call& call) {
  const std::string& name = call.name;
  if ((name == "sdev" || name == "variance") && !CreateSymbol(418, call.attribute, call.box)) return false;
  if ((name == "median" || name == "mode") && !CreateCharacter(name, call.attribute, call.box)) return false;
  CMlTemplate* target = call.box;
  // The head symbol is already in call.box, so the square applies to the fence alone, which goes
  // into the base of this script.
  if (name == "variance") {
    CMlMultiScript* square = CreatePostScript(17, call.attribute, call.box);
    if (!CreateCharacter("2", call.attribute, square->GetPostSuperscript(0))) return false;
    target = square->GetBase();
  }
  bool angles = name == "mean" || name == "moment";
  auto* fence = target->AddChild(new CMlFence(0, angles ? 9 : 3, angles ? 10 : 4));
  fence->SetAttribute(call.attribute);
  CMlTemplate* data = fence->GetContent();
  int first = 1;
  // Here the script is inside the fence, so the exponent belongs to the data and not to the
  // brackets. Position 1 is the exponent, position 2 is passed over, and the data starts at 3.
  if (name == "moment") {
    CMlMultiScript* power = CreatePostScript(17, call.attribute, data);
    if (!ReadChildNode(call.list, call.attribute, power->GetPostSuperscript(0), 1, call.start)) return false;
    data = power->GetBase();
    first = 3;
  }
  return ReadOperands(call, first, ",", data);
}
