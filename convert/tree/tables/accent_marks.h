#pragma once
// Accents that a writer sets as the lone character of an over- or under-script
// (LibreOffice puts \hat x into a .doc equation as x with a circumflex for its
// upper limit): the mark each character stands for, shared by both MTEF readers.
#include <cstdint>

enum class accent_mark_kind : uint8_t { none, accent, arrow, line };

struct accent_mark {
  accent_mark_kind kind = accent_mark_kind::none;
  // accent: the accent type of an upper accent; arrow: the arrow kind; line: the glyph.
  int32_t value = -1;
};

// The mark `code` makes in the slot over (or, `under`, below) its base, of one
// item or of several (`wide_base`: a line or arrow that stretches where there is
// one); kind none for any other character.
accent_mark accent_mark_of(int32_t code, bool under, bool wide_base = false);

// The code of the one character a version-3 slot holds (a LINE of one plain
// CHAR, size records around them allowed), or -1. `peek(i)` is the byte i
// places from the slot's start, 0 past the data's end.
template <class Peek>
int32_t mtef3_lone_character(Peek peek) {
  int32_t i = 0;
  auto skip_sizes = [&] {
    while (peek(i) >= 10 && peek(i) <= 14) ++i;  // FULL to SUBSYM: a tag alone
  };
  skip_sizes();
  if (peek(i++) != 0x01) return -1;  // a LINE without nudge or ruler
  skip_sizes();
  const uint8_t tag = peek(i);
  if ((tag & 0x0F) != 0x02 || (tag >> 4) > 1) return -1;  // a CHAR, automatic at most
  const int32_t code = peek(i + 2) | peek(i + 3) << 8;
  i += 4;
  skip_sizes();
  return peek(i) == 0x00 ? code : -1;
}
