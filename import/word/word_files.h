#pragma once
// File helpers shared by the Word readers. Folder paths end with "/".
#include <cstdint>
#include <string>
#include <vector>

class word_import_log;
struct word_import_request;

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
// Writes a picture taken out of a document to `path`, named in the log: its
// folder is made with it (a document without pictures leaves no folder), an
// existing file is moved aside as move_aside_existing does. False with the
// log's code set (7 no folder, 17 in the way, write_whole_file's otherwise).
bool write_picture_file(const std::string& path, const std::string& bytes, bool rename, word_import_log& log);
// As write_whole_file, but a file that already has the name is left alone and
// gives 3: the equation files are deleted once converted, so one must never be
// a file of the user's.
int write_new_file(const std::string& path, const std::string& bytes);
// Keeps equation `number` of a request: its path, output folder + name + "_" +
// number + ".tmp", goes to the request's list; its text to the request's sink
// when it has one, else into a new file of that path (as write_new_file). With
// `converted` (the text is the converter's, whose warnings the log takes), the
// log says the equation was converted. False, with the log's
// code set to write_new_file's, when the file cannot be written.
bool keep_equation(const word_import_request& req, int32_t number, std::string text, bool converted);
