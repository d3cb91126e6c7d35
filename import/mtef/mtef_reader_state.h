#pragma once
// The state the two MTEF readers share within one import: the bytes and the
// read cursor, the nesting counters, the format state that size and font
// records set, the model's default style, size and spacing tables, and the
// fonts the data defines. One process-wide instance, reset by each import
// (imports run one at a time).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/equation_limits.h"
#include "core/model/ceqn_style.h"
#include "core/model/cunit.h"

// A font the data defines: its encoding-definition index and face name.
struct font_def_t {
  int32_t enc_def_index = 0;
  std::string name;
};

inline constexpr int32_t mtef_style_count = 33;
inline constexpr int32_t mtef_size_count = 11;
inline constexpr int32_t mtef_spacing_count = 145;
// Deepest nesting of records the readers follow; deeper data is refused.
inline constexpr int32_t mtef_max_nesting = k_max_nesting;
// Accents one character keeps; the records of more are read and passed over
// (each nests the character once more, and the editor reads nesting only so deep).
inline constexpr size_t mtef_max_accents = 16;
inline constexpr size_t mtef_name_capacity = 2048;

struct mtef_reader_state {
  // ---- Bytes and cursor. Reads past the end give 0 and mark the data as
  // overrun; the readers fail the import when they see the mark.
  std::vector<uint8_t> data;
  size_t position = 0;
  bool overrun = false;

  uint8_t mtef_read_byte();
  int8_t read_signed() { return static_cast<int8_t>(mtef_read_byte()); }
  // Little-endian 16-bit value.
  uint16_t read_u16();
  uint8_t mtef_peek(size_t offset = 0) const;
  void mtef_skip(size_t count);
  size_t mtef_length() const { return data.size(); }
  size_t mtef_position() const { return position; }
  bool at_end() const { return position >= data.size(); }
  // Bytes up to a NUL (taken) into `out`, at most `capacity` - 1 kept.
  void read_name(std::string& out, size_t capacity = mtef_name_capacity);

  // ---- Nesting.
  int32_t depth = 0;    // object lists open
  int32_t nesting = 0;  // records being read inside one another (the recursion)
  // The next record read is an item of a character's embellishment list: only
  // there does an embellishment record count, and it leaves its text in
  // `embellishment` (never in the output). The record readers clear the flag.
  bool embellishment_item = false;
  std::string embellishment;

  // Why the import was refused ("" while it goes on), for the caller's message.
  std::string error;
  // The first half of a surrogate pair, waiting for its second (0 none).
  uint16_t pending_surrogate = 0;

  // ---- Format state.
  int32_t level = 0;       // 0 full, 1 sub, 2 sub-sub, 3 symbol, 4 sub-symbol
  bool size_set = false;   // an explicit size is in force
  int16_t size_form = 0;   // 101 point size, 100 index with a 16-bit delta, 0 index with a byte delta
  int16_t lsize = 0;
  int16_t dsize = 0;
  int16_t font_index = 0;  // font definition index - 1
  int16_t face_bits = 0;
  bool font_style_set = false;
  std::string name_buffer;
  bool nibble_pending = false;
  uint8_t nibble_byte = 0;

  // ---- The model's defaults and the data's fonts.
  std::array<ceqn_style, mtef_style_count> styles;
  std::array<cunit, mtef_size_count> sizes;
  std::array<cunit, mtef_spacing_count> spacings;
  std::vector<std::unique_ptr<font_def_t>> mtef_font_list;

  // Points of size entry `index` (the full size the base of a percentage);
  // -1 for an index outside the table.
  float size_points(int32_t index) const;
};

mtef_reader_state& get_mtef_reader();
// Why the last import was refused; empty after an import that succeeded.
const std::string& mtef_import_error();
// Notes the first reason of a refusal, with the byte where it was met.
void mtef_refuse(mtef_reader_state& s, const std::string& what);
// Tests: a fresh state.
void reset_mtef_reader();

// Refuses the data for nesting past mtef_max_nesting: the reason is the nesting
// limit in the words every reader uses, and the refusal is noted for the command.
void mtef_refuse_nesting(mtef_reader_state& s);

// Counts one record level in and out; refuses (false) past mtef_max_nesting.
class mtef_nesting {
 public:
  explicit mtef_nesting(mtef_reader_state& s) : s_(s), ok_(++s_.nesting <= mtef_max_nesting) {
    if (!ok_) mtef_refuse_nesting(s_);
  }
  ~mtef_nesting() { --s_.nesting; }
  mtef_nesting(const mtef_nesting&) = delete;
  mtef_nesting& operator=(const mtef_nesting&) = delete;
  bool ok() const { return ok_; }

 private:
  mtef_reader_state& s_;
  bool ok_;
};
