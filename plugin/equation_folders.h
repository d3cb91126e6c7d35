#pragma once
// Where a document's equation files live, and writing them.
#include <string>
#include <string_view>

class IDataBase;

inline constexpr const char* k_temp_equations_folder = "EQ-temp.eqdb";

bool front_document_is_saved();
bool front_document_file(std::string& out);
// The equation folder of a document (per the preferences): beside its file with
// ".eqdb" in place of ".indd", the fixed folder, or the temporary folder for a
// document without a file. With `create` the folder is made when missing.
bool get_document_equations_folder(IDataBase* doc, std::string& out, bool create);
bool get_equations_folder(std::string& out, bool create);
// "EQ-temp.eqdb" in the plug-in's data folder, made when missing.
bool get_temp_equations_folder(std::string& out);
// Writes the text up to its first zero byte; false when the file cannot be written.
bool write_text_file(const std::string& file, std::string_view text);
// Writes all the bytes; false when the file cannot be written.
bool write_file_bytes(const std::string& file, std::string_view bytes);
std::string join_path(const std::string& folder, const std::string& name);
