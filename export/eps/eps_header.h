#pragma once
// The EPS header: comments from "%!PS-Adobe-3.0 EPSF-3.0" to "%%EndComments"
// (bounding box, baseline, fonts, colours, the EPS and MathML data blocks)
// and the page set-up. Written after the body, whose fonts it lists.
#include <string>

class eps_context;

void write_eps_header(eps_context& run, std::string& out);

// A data block of six-bit digits between a begin and an end marker line,
// 100 digits a line, each line starting "%% ".
void write_eps_digit_block(std::string& out, const char* begin, const std::string& digits, const char* end);
