/*
 * Reads the nested lists of an equation and writes them as native text, leaving each single object
 * to the reader function the caller passes in. The readers share the depth count in the reader
 * state: a pile or matrix raises it on entry and puts it back only on success, so a failure has to
 * end the whole import. A pile writes its lines as they arrive, while a matrix holds its cells
 * until the grid is read, because they come by rows and go out by columns.
 */
#include "import/mtef/mtef_containers.h"

#include <array>
#include <utility>
#include <vector>

#include "import/mtef/mtef_output.h"
#include "import/mtef/mtef_reader_state.h"
#include "import/mtef/mtef_records.h"

namespace {

constexpr uint8_t k_option_nudge = 0x08;
constexpr uint8_t k_option_ruler = 0x02;
constexpr int32_t k_max_cells = 32;
constexpr int32_t k_horizontal_line = 23;
constexpr int32_t k_vertical_line = 22;

// Partition types, four 2-bit entries a byte, lowest bits first.
std::vector<uint8_t> read_partitions(mtef_reader_state& s, int32_t count) {
  // There is one entry more than rows or columns, as both outer edges have one, rounded up to
  // whole bytes: 3 rows give 4 entries in 1 byte, 4 rows give 5 entries in 2.
  std::vector<uint8_t> bytes(static_cast<size_t>((count + 4) / 4));
  for (uint8_t& b : bytes) b = s.mtef_read_byte();
  return bytes;
}

// Entry 5 sits in bits 2 and 3 of byte 1. Any nonzero type counts as a line, and k must not exceed
// the count given to read_partitions.
bool has_line(const std::vector<uint8_t>& bytes, int32_t k) {
  return (bytes[static_cast<size_t>(k / 4)] >> (2 * (k % 4)) & 3) != 0;
}

std::string level_block(const mtef_reader_state& s) {
  std::string block;
  mtef_attributes a;
  a.level = s.level;
  write_mtef_attributes(block, a);
  return block;
}

}  // namespace

std::string mtef_line_box(const std::string& text) {
  // A pile can pass for one box as well, so the prefix test is what gets it wrapped.
  if (text.starts_with("\\B") && mtef_is_one_box(text)) return text;
  return "\\B{" + text + "}";
}

int32_t mtef_read_list(mtef_reader_state& s, std::string& out, int32_t depth, mtef_object_reader read) {
  for (;;) {
    const int32_t r = read(s, out);
    if (r == 1) continue;
    // An END is accepted only at the depth where the list was opened and with no overrun.
    return r == 0 && s.depth == depth && !s.overrun ? 1 : -1;
  }
}

int32_t mtef_read_embellishment_item(mtef_reader_state& s, mtef_object_reader read, std::string& embellishment) {
  std::string scratch;
  s.embellishment_item = true;
  s.embellishment.clear();
  const int32_t r = read(s, scratch);
  embellishment = std::exchange(s.embellishment, {});
  return r;
}

std::string mtef_with_accents(const std::vector<std::string>& accents, std::string_view text) {
  std::string wrapped;
  // Opened from last to first, so accents a, b around x give b{a{x}}.
  for (auto a = accents.rbegin(); a != accents.rend(); ++a) wrapped += *a + "{";
  wrapped += text;
  wrapped.append(accents.size(), '}');
  return wrapped;
}

int32_t mtef_read_root(mtef_reader_state& s, std::string& out, mtef_object_reader read) {
  std::string content;
  if (mtef_read_list(s, content, 0, read) < 0) return -1;
  // Empty content writes nothing and still succeeds.
  if (mtef_is_one_box(content))
    out += content;
  else if (!content.empty())
    out += "\\B{" + content + "}";
  return 1;
}

int32_t mtef_read_pile(mtef_reader_state& s, std::string& out, uint8_t options, mtef_object_reader read) {
  const int32_t depth = ++s.depth;
  if (options & k_option_nudge) mtef_skip_nudge(s);
  const int32_t h = s.read_signed();
  const int32_t v = s.read_signed();
  if (options & k_option_ruler) mtef_skip_ruler(s);
  out += "\\M" + level_block(s) + "(" + std::to_string(mtef_pile_halign(h)) + "," + std::to_string(mtef_valign(v)) +
         "){";
  // Each object of the list is a line of the pile.
  for (;;) {
    std::string line;
    const int32_t r = read(s, line);
    if (r == 1) {
      out += mtef_line_box(line);
      continue;
    }
    if (r != 0 || s.depth != depth || s.overrun) return -1;
    break;
  }
  out += '}';
  --s.depth;
  return 1;
}

int32_t mtef_read_matrix(mtef_reader_state& s, std::string& out, uint8_t options, mtef_object_reader read) {
  const int32_t outer = s.depth++;
  if (options & k_option_nudge) mtef_skip_nudge(s);
  s.read_signed();  // the matrix's own vertical alignment: not used
  const int32_t h_just = s.read_signed();
  const int32_t v_just = s.read_signed();
  const int32_t rows = s.read_signed();
  const int32_t cols = s.read_signed();
  // The grid holds 1 to 32 rows and columns; anything else is refused.
  if (rows < 1 || cols < 1 || rows > k_max_cells || cols > k_max_cells || s.overrun) return -1;
  const std::vector<uint8_t> row_lines = read_partitions(s, rows);
  const std::vector<uint8_t> col_lines = read_partitions(s, cols);
  std::vector<std::string> cells(static_cast<size_t>(rows * cols));
  for (std::string& cell : cells) {
    // Only 1 is accepted, so an END before the last cell fails the matrix.
    if (read(s, cell) != 1) return -1;
  }
  std::string closing;
  read(s, closing);  // the END of the matrix's list, whatever it is
  if (s.overrun) return -1;

  const int32_t h = mtef_matrix_halign(h_just);
  const int32_t v = mtef_valign(v_just);
  out += "\\T(47," + std::to_string(rows) + "," + std::to_string(cols) + "," + std::to_string(v) + "," +
         std::to_string(h) + "){";
  // The entries for the outer edges are skipped. Entry j is the line between zero-based rows j - 1
  // and j, and it is written with the index of the row above it.
  for (int32_t j = 1; j < rows; ++j) {
    if (has_line(row_lines, j))
      out += "\\HL(" + std::to_string(k_horizontal_line) + "," + std::to_string(j - 1) + ",0," +
             std::to_string(cols - 1) + ")";
  }
  for (int32_t j = 1; j < cols; ++j) {
    if (has_line(col_lines, j))
      out += "\\VL(" + std::to_string(k_vertical_line) + "," + std::to_string(j - 1) + ",0," +
             std::to_string(rows - 1) + ")";
  }
  for (int32_t c = 0; c < cols; ++c) {
    out += "\\R(" + std::to_string(h) + "," + std::to_string(v) + "){";
    // Cells are stored row by row: with 2 rows and 3 columns, the first column takes cells 0 and
    // 3.
    for (int32_t r = 0; r < rows; ++r) out += mtef_slot_box(cells[static_cast<size_t>(r * cols + c)]);
    out += '}';
  }
  out += '}';
  s.depth = outer;
  return 1;
}
