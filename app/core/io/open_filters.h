#pragma once
// The Open dialog's list of file types, entries 1..14 (the MathML entry lists HTML or
// XML first as the import/export options say; 14 is all files), and what the File
// Open command says of a file that none of the chosen type's readers took.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

inline constexpr std::int32_t k_open_all_files_filter = 14;

// (description, patterns) of entries 1..14; patterns as "*.vqf;*.vqc", all files "*".
std::vector<std::pair<std::string, std::string>> open_filter_rows();

// The refusal of a file chosen under filter 1..14 that nothing read: a damaged or
// empty native file says so; otherwise "Does not Support this file format!", followed,
// when the name shows another kind than the chosen entry's, by the entry that opens
// it, and for a Word document by the command that reads its equations.
std::string open_refusal_text(const std::string& path, std::int32_t filter_index);
