#pragma once
// Lines and tokens of the EPS text as the replay reads them: lines end with a
// CR, tokens are cut at every single blank.
#include <cstddef>
#include <string>
#include <vector>

using pdf_tokens = std::vector<std::string>;

// The next line (up to a CR, which is skipped); false at the end. The last
// line without a CR takes the rest and leaves `pos` at npos.
bool pdf_read_line(const std::string& text, size_t& pos, std::string& line);
// Cut at every single blank: two blanks give an empty token, a trailing one
// nothing, an empty line one empty token.
pdf_tokens pdf_split_tokens(const std::string& line);
// A token's number (0 for a text that is none, and for infinities and NaN).
double pdf_number(const std::string& token);
