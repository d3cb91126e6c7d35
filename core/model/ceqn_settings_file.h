#pragma once
// "DefaultSetting7.5.vqd" read once for every new document: looking the file
// up (and the user-data folders above it) for each document cost more than
// reading the document itself. A new document only checks that the file is
// still the one read (another editor may have saved new defaults); a change of
// reader or of the style-set folder options is noticed too. Whoever writes the
// file calls forget_settings_file(), so a write within the file system's
// time resolution is not missed.

struct ceqn_document_settings;

// What the installed reader made of the file, over the built-in defaults;
// null when no reader is installed or there is no file to read.
const ceqn_document_settings* settings_file_contents();
// The next document looks the file up again.
void forget_settings_file();
