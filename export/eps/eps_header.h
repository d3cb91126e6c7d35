#pragma once
// The EPS header: comments from "%!PS-Adobe-3.0 EPSF-3.0" to "%%EndComments"
// (bounding box, baseline, fonts, colours, the EPS and MathML data blocks)
// and the page set-up. Written after the body, whose fonts it lists.
#include <cstdint>
#include <string>
#include <string_view>

class eps_context;

void write_eps_header(eps_context& run, std::string& out);

// A data block of bytes as six-bit digits between a begin and an end marker
// line, 100 digits a line, each line starting "%% ". Each line's 75 bytes are
// packed straight into the text.
void write_eps_packed_block(std::string& out, std::string_view begin, const uint8_t* bytes, int32_t count,
                            std::string_view end);
