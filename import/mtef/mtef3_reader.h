#pragma once
// The MTEF reader for versions 1, 2, 3, 4 and 101: a recursive-descent reader
// over the record stream that writes native text as it goes.
#include <cstdint>
#include <string>

struct mtef_reader_state;

// The whole import of the data in `s` (version byte first): appends the
// framed native text to `out`, or nothing and false.
bool read_mtef3(mtef_reader_state& s, std::string& out);
// One record after its attribute records: 1 read, 0 an END, -1 a failure.
int32_t read_mtef3_record(mtef_reader_state& s, std::string& out);
// A template record's slots and native text (after selector, variation and
// option): 1, or -1 when a slot cannot be read. The template's list stays
// open: records the form does not take, and its END, are the caller's.
int32_t read_mtef3_template_body(mtef_reader_state& s, std::string& out, int32_t selector, int32_t variation,
                                 int32_t option);
// The native text of a character (empty when it has none); false when the
// character cannot be read (an expanding character without a glyph). Codes
// are 16 bits: Unicode, but for the Symbol font's positions of the Greek and
// symbol faces below 0x80; the first half of a surrogate pair waits in the
// state for the second.
bool mtef3_char_text(mtef_reader_state& s, int32_t typeface, uint16_t code, bool automatic, std::string& out);
