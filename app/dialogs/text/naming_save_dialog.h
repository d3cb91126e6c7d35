#pragma once
// The Save As file dialog with the "File name format" panel: the proposed name is the
// document's name ("Default format") or the user's pattern of macros with a running
// counter ("User defined format"); OK stores the choice in the import and export
// options.
#include <cstdint>
#include <optional>
#include <string>

class wxWindow;

struct naming_save_result {
  std::string path;
  std::int32_t filter_index = 0;  // 1-based
};

// The proposed file name for a document title under the current options.
std::string proposed_save_name(const std::string& document_title);

std::optional<naming_save_result> prompt_save_with_naming(wxWindow* parent, const std::string& caption,
                                                          const std::string& document_title,
                                                          const std::string& filters, std::int32_t initial_type);
