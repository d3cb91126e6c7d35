#pragma once
// Whole-document entry points over the native reader and writer.
#include <cstdint>
#include <string>
#include <string_view>

class ceqn;
struct ceqn_document_settings;

// Reads a whole text into the document: its settings, colours and tree
// replace the document's. On any error the document is left unchanged and
// false is returned.
bool read_native_document(ceqn& doc, std::string_view text, int32_t level = 0);
// The document as native text.
std::string write_native_document(ceqn& doc);
// Settings-only read for new documents (install with set_ceqn_settings_reader).
bool read_native_settings(std::string_view text, ceqn_document_settings& out);
