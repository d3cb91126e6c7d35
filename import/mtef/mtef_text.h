#pragma once
// MathType's text form of MTEF data, as EPS files carry it in "%" comment
// lines: finding it and decoding it into bytes.
#include <cstdint>
#include <string>
#include <vector>

class mybufferinputstream;

// Decodes `length` characters of the text form into `out`: 1, or -1 for a
// length of 0 or less. Decoding stops translating at the first character
// outside its alphabet; three bytes per four characters, then zero bytes.
int32_t decode_mtef_text(const char* text, int64_t length, std::vector<uint8_t>& out);
// The next line of the stream without its CR or LF; a byte of 128 or more
// ends the line (kept). At the end of the stream the line stays as it was.
void read_text_line(mybufferinputstream& stream, std::string& line);
// Appends the text form found in the "%" comment lines after the line that
// holds "MTEF!" to `out`; false when no such line is found.
bool find_mtef_text(mybufferinputstream& stream, std::string& out);
