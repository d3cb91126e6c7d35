/*
 * Decodes record pieces into the shared reader state and maps alignment codes to native numbers.
 * The skips move the cursor, which must stand at the piece's first byte. A typesize clears the
 * explicit size that a size record set, while a size record leaves the level alone.
 */
#include "import/mtef/mtef_records.h"

#include "import/mtef/mtef_reader_state.h"

void mtef_skip_nudge(mtef_reader_state& s) {
  const uint8_t b0 = s.mtef_read_byte();
  const uint8_t b1 = s.mtef_read_byte();
  if (b0 == 0x80 && b1 == 0x80) {
    s.mtef_skip(4);
  } else if (b0 == 0x80) {
    if (s.mtef_read_byte() == 0x80) s.mtef_skip(1);
  } else if (b1 == 0x80) {
    s.mtef_skip(1);
  }
}

void mtef_skip_ruler(mtef_reader_state& s) {
  const int32_t stops = s.read_signed();
  // A negative count must not reach the cast, where it would become a huge skip.
  if (stops > 0) s.mtef_skip(static_cast<size_t>(stops) * 3);
}

void mtef_read_size(mtef_reader_state& s) {
  const int8_t b0 = s.read_signed();
  if (b0 == 101) {
    s.size_form = 101;
    // The value is in 32nds of a point, so 384 gives 12.
    s.lsize = static_cast<int16_t>(s.read_u16() / 32);
    s.dsize = 0;
  } else if (b0 == 100) {
    s.size_form = 100;
    s.lsize = s.read_signed();
    s.dsize = static_cast<int16_t>(s.read_u16() / 32);
  } else {
    s.size_form = 0;
    s.lsize = b0;
    s.dsize = static_cast<int16_t>(s.read_signed() / 32);
    if (b0 == 5 || b0 == 6) {
      // Sizes 5 and 6 stand for their point sizes at once.
      s.size_form = 101;
      // The fraction is cut off: 9.6 points are kept as 9.
      s.lsize = static_cast<int16_t>(s.size_points(b0));
    }
  }
  s.size_set = true;
}

void mtef_set_typesize(mtef_reader_state& s, int32_t level) {
  s.level = level;
  s.size_set = false;
  s.lsize = 0;
  s.dsize = 0;
}

int32_t mtef_pile_halign(int32_t h) {
  switch (h) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 5;
    default: return 0;
  }
}

int32_t mtef_valign(int32_t v) {
  switch (v) {
    case 0: return 1;
    case 2: return 2;
    default: return 0;
  }
}

int32_t mtef_matrix_halign(int32_t h) {
  return h >= 0 && h <= 3 ? h : h == 4 ? 5 : 0;
}
