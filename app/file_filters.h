#pragma once
// The type lists of the Open and Save As dialogs, as "description|patterns"
// pairs joined by "|" (the toolkit's wildcard form). The filter index the
// dialog reports is 0-based; the core's filter numbers are 1-based.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The Open list, entries 1..14 (the MathML entry lists HTML or XML first as the
// import/export options say; 14 is all files).
std::string open_filter_list();
// The Save As list, entries 1..16 (entry n is save type n).
std::string save_filter_list();

// The Convert list as (description, patterns) rows: all readable files, entries
// 1..10 of the Open list, TeX, AsciiMath, speech text, and last the Word entry.
std::vector<std::pair<std::string, std::string>> convert_filter_rows();
