#pragma once
// File helpers shared by the Word readers. Folder paths end with "/".
#include <string>
#include <vector>

class word_import_log;

// True when the folder path exists afterwards (created as needed).
bool make_directory_path(const std::string& path);

// True when nothing is in the way of writing `path`. An existing file is moved
// aside to STEM_Old.EXT (then STEM_Old1.EXT, ...) when `rename` is true, with
// the move logged; with `rename` false an existing file gives false.
bool move_aside_existing(const std::string& path, bool rename, word_import_log* log);

// `folder` with a "/" at its end.
std::string with_trailing_slash(std::string folder);

// Writes `bytes` to `path`: 0 on success, 3 when the file cannot be created,
// 5 when fewer bytes were written.
int write_whole_file(const std::string& path, const std::string& bytes);
// As write_whole_file, but a file that already has the name is left alone and
// gives 3: the equation files are deleted once converted, so one must never be
// a file of the user's.
int write_new_file(const std::string& path, const std::string& bytes);
// Keeps an equation's text: in `texts` when given, else in a new file at
// `path` (as write_new_file). 0 on success, else write_new_file's code.
int store_equation_text(const std::string& path, std::string text, std::vector<std::string>* texts);
