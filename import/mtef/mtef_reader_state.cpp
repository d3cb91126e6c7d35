/*
 * Reads the import's bytes through a shared cursor and keeps the first reason for a refusal.
 * Reading goes on past the end with zeros, so a reader has to look at `overrun` and not at the
 * values it got. A reset replaces the whole state, which ends references taken from
 * get_mtef_reader before it.
 */
#include "import/mtef/mtef_reader_state.h"

#include "core/base/input_refusal.h"

uint8_t mtef_reader_state::mtef_read_byte() {
  if (position >= data.size()) {
    overrun = true;
    ++position;
    return 0;
  }
  return data[position++];
}

uint16_t mtef_reader_state::read_u16() {
  // Two statements fix the order of the reads; bytes 0x34, 0x12 give 0x1234.
  const uint8_t lo = mtef_read_byte();
  const uint8_t hi = mtef_read_byte();
  return static_cast<uint16_t>(lo | hi << 8);
}

uint8_t mtef_reader_state::mtef_peek(size_t offset) const {
  const size_t at = position + offset;
  return at < data.size() ? data[at] : 0;
}

void mtef_reader_state::mtef_skip(size_t count) {
  position += count;
  if (position > data.size()) overrun = true;
}

void mtef_reader_state::read_name(std::string& out, size_t capacity) {
  out.clear();
  for (;;) {
    const uint8_t b = mtef_read_byte();
    if (b == 0 || overrun) break;
    // Bytes past the capacity are still read, so the cursor ends after the NUL.
    if (out.size() + 1 < capacity) out += static_cast<char>(b);
  }
}

float mtef_reader_state::size_points(int32_t index) const {
  if (index < 0 || index >= mtef_size_count) return -1.0f;
  // Entry 0 is converted first, to serve as the base for the others.
  const float full = sizes[0].convert(cunit::points, 0.0f);
  return sizes[index].convert(cunit::points, full);
}

namespace {
std::unique_ptr<mtef_reader_state>& instance() {
  static std::unique_ptr<mtef_reader_state> s = std::make_unique<mtef_reader_state>();
  return s;
}
}  // namespace

mtef_reader_state& get_mtef_reader() { return *instance(); }
void reset_mtef_reader() { instance() = std::make_unique<mtef_reader_state>(); }

const std::string& mtef_import_error() { return get_mtef_reader().error; }

void mtef_refuse(mtef_reader_state& s, const std::string& what) {
  if (s.error.empty()) s.error = "Unreadable MathType data: " + what + " at byte " + std::to_string(s.position);
}

void mtef_refuse_nesting(mtef_reader_state& s) {
  if (!s.error.empty()) return;  // the first reason stands
  s.error = input_refusal_message(input_refusal::too_deep);
  note_input_refusal(input_refusal::too_deep);
}
