// The matrix template reader and its line records.
#include "convert/native/vqf_reader.h"
#include "convert/tree/nodes/CMlMatrix.h"
#include "convert/tree/report/conversion_report.h"

bool vqf_reader::SetMatrixLine(int line_kind, std::string_view arguments) {
  const leading_arguments<4> items(arguments);
  // Item 0 must be present but is not kept; the record is built from items 1 to 3.
  if (items.size() < 4) return report_error(3, "SetMatrixLine"), false;
  MatrixLine line{ReadInt(items[1]), ReadInt(items[2]), ReadInt(items[3])};
  (line_kind == 23 ? horizontal_lines_ : vertical_lines_).push_back(line);
  return true;
}

bool vqf_reader::ReadMatrix(std::string_view attributes, std::string_view body, CMlTemplate* parent,
                            int32_t rows, int32_t columns, int32_t vertical, int32_t horizontal) {
  // The editor makes at most 32 rows and columns; larger or negative counts
  // are refused before anything is allocated from them.
  if (rows < 0 || rows > k_max_matrix_size || columns < 0 || columns > k_max_matrix_size) {
    return Fail(3, "ReadMatrix");
  }
  // This matrix's lines; an enclosing matrix's are kept aside and put back.
  std::list<MatrixLine> outer_horizontal, outer_vertical;
  // Swapping with fresh lists also empties the members, so the records read below belong to this
  // matrix alone.
  outer_horizontal.swap(horizontal_lines_);
  outer_vertical.swap(vertical_lines_);
  // Puts the outer lines back on each way out, early failures included. It must be declared after
  // the two lists: locals are destroyed in reverse order, and its destructor still uses them.
  struct restore_lines {
    vqf_reader& reader;
    std::list<MatrixLine>& h;
    std::list<MatrixLine>& v;
    ~restore_lines() { reader.RestoreMatrixLines(h, v); }
  } restore{*this, outer_horizontal, outer_vertical};

  vqf_reader::text_views c = SplitCommands(body);
  if (c.size() < static_cast<size_t>(columns)) return Fail(3, "ReadMatrix");
  size_t lines = 0;
  // Line records stand before the columns, and the first other command ends them. With 3 records
  // and 2 columns, the columns are c[3] and c[4], and at least 5 commands are needed.
  for (; lines < c.size(); ++lines) {
    CommandInfo info;
    if (!GetCommandInfo(c[lines], info)) return false;
    if (info.name == "\\HL") {
      if (!SetMatrixLine(23, info.arguments)) return false;
    } else if (info.name == "\\VL") {
      if (!SetMatrixLine(22, info.arguments)) return false;
    } else {
      break;
    }
  }
  if (c.size() < lines + static_cast<size_t>(columns)) return Fail(3, "ReadMatrix");
  CMlMatrix* matrix = new CMlMatrix(rows, columns, vertical, horizontal);
  StyleAndAppend(matrix, parent, attributes, c);
  // On this platform and from this version on, a column's two alignment items come in the opposite
  // order, vertical before horizontal.
  bool vertical_first = platform_ == 1 && version_ >= 510;
  for (int32_t i = 0; i < columns; ++i) {
    CommandInfo info;
    if (!GetCommandInfo(c[lines + static_cast<size_t>(i)], info)) return false;
    if (info.name != "\\R") return Fail(3, "ReadMatrix");
    // The text is stored by column: each "\R" body holds one cell per row, whereas GetCell and
    // SetCellFormat take the row first.
    vqf_reader::text_views cells = SplitCommands(info.body);
    const leading_arguments<2> items(info.arguments);
    if (items.size() < 2) return Fail(3, "ReadMatrix");
    int32_t h = ReadInt(items[vertical_first ? 1 : 0]);
    int32_t v = ReadInt(items[vertical_first ? 0 : 1]);
    if (cells.size() < static_cast<size_t>(rows)) return Fail(3, "ReadMatrix");
    for (int32_t j = 0; j < rows; ++j) {
      // A matrix nested in this cell swaps the line lists out and restores them before returning,
      // so the line lookups below see this matrix's records again.
      if (!ReadContent(cells[static_cast<size_t>(j)], matrix->GetCell(j, i))) return false;
      matrix->SetCellFormat(j, i, h, v, HasHorizontalLine(j, i) ? 1 : 0, HasVerticalLine(j, i) ? 1 : 0);
    }
  }
  return true;
}
