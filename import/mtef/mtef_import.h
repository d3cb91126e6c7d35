#pragma once
// The MTEF reader's entry: MathType equation data (MTEF versions 1 to 5 and
// 101, raw or in MathType's text form) becomes native equation text.
#include <cstdint>
#include <string>

// Appends the native text to `out`. True: `out` holds the text (nothing
// is appended for an unrecognised version byte); false: the data could not
// be read, and `out` is cleared. `length` counts bytes, or characters of
// the text form when `text_form` is non-zero.
bool import_mtef(const uint8_t* data, int64_t length, int32_t text_form, std::string& out);

// Why the last import_mtef refused its data, as a message for the user.
std::string mtef_refusal_text();
