#pragma once
// The MTEF reader for version 5: the header, the definition records, then
// one object list, every record turned into native text as it is read.
#include <cstdint>
#include <string>

struct mtef_reader_state;

// The whole import of the data in `s`: appends the framed native text to
// `out`, or nothing and false.
bool read_mtef5(mtef_reader_state& s, std::string& out);
// The attribute records in front of one object, then the object: 1 an
// object, 0 an END record, -1 a failure.
int32_t read_mtef5_object(mtef_reader_state& s, std::string& out);
// After the tag: the template record; -1 for an unknown selector or objects
// that cannot be read.
int32_t read_mtef5_template(mtef_reader_state& s, std::string& out);
// After the tag: a character with its embellishments (-1 when they fail).
int32_t read_mtef5_char(mtef_reader_state& s, std::string& out);
// After the tag: an embellishment's accent or arrow template text.
int32_t read_mtef5_embell(mtef_reader_state& s, std::string& out);
