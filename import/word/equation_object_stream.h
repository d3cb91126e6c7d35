#pragma once
// The stream of an embedded equation object, as both Word importers find it: a
// 28-byte object header, then MTEF ("Equation Native" of MathType and the older
// Equation Editor) or our own native text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "import/word/compound_file.h"
#include "import/word/word_import_request.h"

class word_import_log;

inline constexpr size_t k_equation_object_header = 28;

// Native text from the MTEF after the header, read with the settings of a Word
// import. False when there is nothing to write: the log then says that
// equation `number` could not be read or was empty.
bool native_text_from_mtef_stream(const compound_file::stream_view& stream, const word_import_request& req,
                                  word_import_log& log, int32_t number, std::string& text);

// Our own native text, which the stream holds as it is after the header.
std::string native_text_from_own_stream(const compound_file::stream_view& stream);
