/*
 * Keeps a grid of boxes with a format for each cell and writes it as a table in each export
 * format. Boxes and formats lie in parallel arrays, column first and then row, while the methods
 * take row first. Rules are stored per cell, as a line below or to the right, and each format
 * condenses them in its own way: MathML to whole rows and columns, the native text to one span,
 * LaTeX to what the first row and first column say. The writers test for an empty matrix before
 * they touch cell (0, 0).
 */
#include "convert/tree/nodes/CMlMatrix.h"

#include <algorithm>

#include "convert/tree/nodes/CMlMultiLine.h"
#include "convert/tree/xml/markup_document.h"
#include "platform/number_format.h"

using vq::platform::format_int;

// Negative counts become 0. The boxes are made down each column in turn, so the child order for 2
// rows and 2 columns is (0,0), (1,0), (0,1), (1,1).
CMlMatrix::CMlMatrix(int32_t rows, int32_t columns, int32_t vertical_alignment, int32_t horizontal_alignment)
    : rows_(rows < 0 ? 0 : rows),
      columns_(columns < 0 ? 0 : columns),
      vertical_(vertical_alignment),
      horizontal_(horizontal_alignment) {
  // Each cell starts with the alignment of the whole matrix and no lines. The format holds
  // horizontal before vertical, the reverse of the constructor's arguments.
  CellFormat initial{horizontal_alignment, vertical_alignment, 0, 0};
  for (int32_t c = 0; c < columns_; ++c) {
    cells_.emplace_back();
    formats_.emplace_back(static_cast<size_t>(rows_), initial);
    for (int32_t r = 0; r < rows_; ++r) cells_.back().push_back(AddChild(new CMlBox()));
  }
}

CMlMatrix::~CMlMatrix() {
  // Clears only the arrays of pointers. The boxes were handed to AddChild and are not deleted
  // here.
  cells_.clear();
  formats_.clear();
}

CMlBox* CMlMatrix::GetCell(int32_t row, int32_t column) const {
  // Out of range gives null rather than an error. The writers below use the result unchecked
  // because their loops stay within rows_ and columns_.
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return nullptr;
  return cells_[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

const CMlMatrix::CellFormat* CMlMatrix::GetCellFormat(int32_t row, int32_t column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return nullptr;
  // Points into the array itself, so a later SetCellFormat on the same cell shows through this
  // pointer.
  return &formats_[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

void CMlMatrix::SetCellFormat(int32_t row, int32_t column, int32_t horizontal, int32_t vertical, uint8_t line_below,
                              uint8_t line_right) {
  // A cell outside the grid is ignored without a message. For a valid cell all four values are
  // replaced, so pass the old ones again to keep them.
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
  formats_[static_cast<size_t>(column)][static_cast<size_t>(row)] = {horizontal, vertical, line_below, line_right};
}

bool CMlMatrix::RowHasLine(int32_t row) const {
  for (int32_t c = 0; c < columns_; ++c) {
    // One cell with a line is enough to mark the whole row. The row must lie in the grid, since
    // the format pointer is not checked.
    if (GetCellFormat(row, c)->line_below == 1) return true;
  }
  return false;
}

bool CMlMatrix::ColumnHasLine(int32_t column) const {
  for (int32_t r = 0; r < rows_; ++r) {
    if (GetCellFormat(r, column)->line_right == 1) return true;
  }
  return false;
}

bool CMlMatrix::GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t,
                               const MathMLExportSettings& options) {
  if (Empty()) return true;
  markup_element target = OpenContentWrapper(parent, content, doc);
  std::string row_lines, column_lines;
  // Lines lie between rows, so 3 rows give two values, for rows 0 and 1. The lower bound of 0
  // keeps one value for a single row, so the attribute is never empty. Columns work the same way.
  for (int32_t r = 0; r <= std::max(0, rows_ - 2); ++r) {
    if (!row_lines.empty()) row_lines += ' ';
    row_lines += RowHasLine(r) ? "solid" : "none";
  }
  for (int32_t c = 0; c <= std::max(0, columns_ - 2); ++c) {
    if (!column_lines.empty()) column_lines += ' ';
    column_lines += ColumnHasLine(c) ? "solid" : "none";
  }
  markup_element table = doc.CreateElement("mtable");
  target.AppendChild(table);
  table.SetAttribute("rowlines", row_lines);
  table.SetAttribute("columnlines", column_lines);
  for (int32_t r = 0; r < rows_; ++r) {
    markup_element tr = doc.CreateElement("mtr");
    table.AppendChild(tr);
    for (int32_t c = 0; c < columns_; ++c) {
      markup_element td = doc.CreateElement("mtd");
      tr.AppendChild(td);
      const CellFormat& f = *GetCellFormat(r, c);
      // Only alignments that differ from the MathML defaults, centred columns and baseline rows,
      // are written; other values add no attribute.
      if (f.horizontal == 0) td.SetAttribute("columnalign", "left");
      if (f.horizontal == 2) td.SetAttribute("columnalign", "right");
      if (f.vertical == 1) td.SetAttribute("rowalign", "top");
      if (f.vertical == 2) td.SetAttribute("rowalign", "bottom");
      // A failure stops at once, with the table and the cells written so far already attached to
      // the parent.
      if (!WriteBox(GetCell(r, c), doc, td, options)) return false;
    }
  }
  return true;
}

void CMlMatrix::WriteVqf(const ImportSettings& settings, std::string& text) {
  if (Empty()) return;
  // The matrix-wide alignment goes in the header, vertical before horizontal; the alignments of
  // the columns follow in their own groups.
  text += "\\T" + GenerateVqfTemplateAttribute(settings) + "(47," + format_int(rows_) + "," + format_int(columns_) +
          "," + format_int(vertical_) + "," + format_int(horizontal_) + (equal_columns_ ? ",2" : "") + "){";
  // The native text holds one rule span per row and per column: the first run
  // of cells that carry the line, whichever cells those are.
  auto first_run = [](int32_t count, auto has_line, int32_t& first, int32_t& last) {
    first = 0;
    while (first < count && !has_line(first)) ++first;
    if (first == count) return false;
    // With lines on cells 1, 2 and 4 the result is first = 1 and last = 2; cell 4 is not part of
    // the span.
    last = first;
    while (last + 1 < count && has_line(last + 1)) ++last;
    return true;
  };
  int32_t first = 0, last = 0;
  // The last row is left out, since a line below it would be the outer edge and not a rule between
  // rows. Indexes count from 0: a line below row 0 under columns 1 and 2 gives \HL(23,0,1,2).
  for (int32_t r = 0; r + 1 < rows_; ++r) {
    if (first_run(columns_, [&](int32_t c) { return GetCellFormat(r, c)->line_below == 1; }, first, last)) {
      text += "\\HL(23," + format_int(r) + "," + format_int(first) + "," + format_int(last) + ")";
    }
  }
  for (int32_t c = 0; c + 1 < columns_; ++c) {
    if (first_run(rows_, [&](int32_t r) { return GetCellFormat(r, c)->line_right == 1; }, first, last)) {
      text += "\\VL(22," + format_int(c) + "," + format_int(first) + "," + format_int(last) + ")";
    }
  }
  // A column group holds the cell alignment first and the row alignment
  // second, as the native readers take it (the other way round from Mac 5.10).
  bool vertical_first = settings.Platform == 1 && settings.CreatorVersion >= 510;
  for (int32_t c = 0; c < columns_; ++c) {
    // The format has room for one alignment per column, so the top cell speaks for those below it.
    const CellFormat& top = *GetCellFormat(0, c);
    int32_t a = vertical_first ? top.vertical : top.horizontal;
    int32_t b = vertical_first ? top.horizontal : top.vertical;
    text += "\\R(" + format_int(a) + "," + format_int(b) + "){";
    // Cells are written down the column, inside their group. Writing them row by row would put
    // them in the wrong places.
    for (int32_t r = 0; r < rows_; ++r) GetCell(r, c)->WriteVqf(settings, text);
    text += "}";
  }
  text += "}";
}

bool CMlMatrix::AlignsPairs() const {
  if (Empty()) return false;
  for (int32_t c = 0; c < columns_; ++c) {
    const int32_t alignment = GetCellFormat(0, c)->horizontal;
    // One column with another alignment is enough to send the matrix to the ordinary array. Only
    // the top row is looked at.
    if (alignment != k_align_at_relations && alignment != 4) return false;
  }
  return true;
}

std::string CMlMatrix::GeneratePairsLatex(const LatexExportSettings& settings) {
  const std::string& le = settings.LineEnd;
  std::string body;
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) {
      // Each matrix column takes two LaTeX columns. A first cell x without a mark, followed by a
      // cell split into a and b, gives "x &  & a & b"; the extra separator keeps the second pair
      // in place. The last cell needs none, as LaTeX lets a row end early.
      if (c > 0) body += " & ";
      // A cell without its mark still fills both columns of its pair.
      if (append_aligned_latex(GetCell(r, c)->GenerateLatex(settings), body) < 2 && c + 1 < columns_) body += " & ";
    }
    if (r + 1 < rows_) body += "\\\\" + le;
  }
  // aligned sets its columns right and left in turn by itself, whereas array needs them spelled
  // out: 2 matrix columns give "rlrl".
  if (settings.LatexKind == 1) return "\\begin{aligned}" + le + body + le + "\\end{aligned}";
  std::string spec;
  for (int32_t c = 0; c < columns_; ++c) spec += "rl";
  return ApplyLatexStyle("\\begin{array}{" + spec + "}" + le + body + le + "\\end{array}", settings);
}

std::string CMlMatrix::GenerateLatex(const LatexExportSettings& settings) {
  if (Empty()) return {};
  if (AlignsPairs()) return GeneratePairsLatex(settings);
  // The first cell decides where the whole array sits on the line, because LaTeX takes one
  // position per array.
  const CellFormat& first = *GetCellFormat(0, 0);
  std::string text = "\\begin{array}";
  if (first.vertical == 1) text += "[t]";
  if (first.vertical == 2) text += "[b]";
  text += "{";
  for (int32_t c = 0; c < columns_; ++c) {
    const CellFormat& top = *GetCellFormat(0, c);
    // The column letters hold for all rows, so they come from the top row. Left and right columns
    // with a line between them give {l|r}; a line to the right of the last column is left out.
    text += top.horizontal == 0 ? "l" : top.horizontal == 2 ? "r" : "c";
    if (top.line_right == 1 && c + 1 < columns_) text += "|";
  }
  text += "}";
  for (int32_t r = 0; r < rows_; ++r) {
    for (int32_t c = 0; c < columns_; ++c) {
      if (c > 0) text += "&";
      text += WrapArgument(GetCell(r, c)->GenerateLatex(settings), 1);
    }
    if (r + 1 < rows_) {
      text += "\\\\";
      // \hline runs across the full width, and the first cell of the row decides whether it is
      // drawn.
      if (GetCellFormat(r, 0)->line_below == 1) text += "\\hline";
    }
  }
  return ApplyLatexStyle(text + "\\end{array}", settings);
}

// Shared by the AsciiMath and query writers, which differ in the method called on each cell and in
// the row brackets. The call goes through a pointer to a virtual method, so the box's own override
// still runs.
std::string CMlMatrix::JoinRows(std::string (CMlBase::*writer)(const AsciiMathExportSettings&),
                                const AsciiMathExportSettings& settings, const char* open, const char* close) {
  std::string text;
  for (int32_t r = 0; r < rows_; ++r) {
    if (r > 0) text += ",";
    text += open;
    for (int32_t c = 0; c < columns_; ++c) {
      if (c > 0) text += ",";
      text += (GetCell(r, c)->*writer)(settings);
    }
    text += close;
  }
  return text;
}

std::string CMlMatrix::GenerateAsciiMath(const AsciiMathExportSettings& settings) {
  if (Empty()) return {};
  // The {: and :} pair are AsciiMath's invisible brackets; 2 rows of 2 cells give {:(a,b),(c,d):}.
  return "{:" + JoinRows(&CMlBase::GenerateAsciiMath, settings, "(", ")") + ":}";
}

std::string CMlMatrix::GenerateQuery(const AsciiMathExportSettings& settings) {
  if (Empty()) return {};
  // Rows become nested braces, as in {{a,b},{c,d}}.
  return "{" + JoinRows(&CMlBase::GenerateQuery, settings, "{", "}") + "}";
}

std::string CMlMatrix::GenerateMathSpeech(const SpeechExportSettings& settings) {
  if (Empty()) return {};
  using vq::platform::format_printf;
  // Rows and columns are spoken from 1, though the indexes start at 0. A matrix of 2 by 2 begins
  // "table 2 by 2 row 1 column 1", followed by its first cell.
  std::string text = format_printf("%s %d %s %d", "table", rows_, "by", columns_);
  for (int32_t r = 0; r < rows_; ++r) {
    text += format_printf(" %s %d", "row", r + 1);
    for (int32_t c = 0; c < columns_; ++c) {
      text += format_printf(" %s %d ", "column", c + 1);
      text += GetCell(r, c)->GenerateMathSpeech(settings);
    }
  }
  // The spoken end clause is optional; without it a comma marks where the table stops.
  return text + (settings.MathSpeechAllEndClause == 1 ? SpaceSpeechWord("end table", settings, 1) : ",");
}
