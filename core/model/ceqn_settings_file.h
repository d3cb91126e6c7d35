#pragma once
// "DefaultSetting7.5.vqd" read once for every new document: looking the file
// up (and the user-data folders above it) for each document cost more than
// reading the document itself. A new document checks that the file is still
// the one read (another editor may have saved new defaults), at most once a
// second; a change of reader or of the style-set folder options is noticed at
// once. Whoever writes the file in this program calls forget_settings_file(),
// so its own writes are taken by the next document.
#include <cstdint>

struct ceqn_document_settings;

// What the installed reader made of the file, over the built-in defaults;
// null when no reader is installed or there is no file to read.
const ceqn_document_settings* settings_file_contents();
// The next document looks the file up again.
void forget_settings_file();

// Milliseconds of a steady clock, which spaces the checks of the file; null
// (the default) is the process's steady clock. Tests move time on with their own.
using settings_file_clock = std::int64_t (*)();
void set_settings_file_clock(settings_file_clock clock);
