#pragma once
// The narrow way in which a new document reads "DefaultSetting7.5.vqd": the
// native reader's settings-only entry (`read_native_settings`) unless a test
// installs another reader. With no reader (null), documents take the
// built-in defaults.

#include <string_view>

struct ceqn_document_settings;

inline constexpr const char* k_settings_file_name = "DefaultSetting7.5.vqd";

// Reads the information and setting blocks of `content` into `out`, which
// arrives filled with the built-in defaults. Keeps what it read before an
// error. Returns false when something was refused.
using ceqn_settings_reader = bool (*)(std::string_view content, ceqn_document_settings& out);

ceqn_settings_reader get_ceqn_settings_reader();
void set_ceqn_settings_reader(ceqn_settings_reader reader);  // null: never read the file
void reset_ceqn_settings_reader();  // back to the native reader
