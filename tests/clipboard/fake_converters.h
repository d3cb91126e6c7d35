#pragma once
// Converters for the paste tests: each entry point answers from a table
// (input text -> native text) and every call is logged as "<entry>:<input>".
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "editor/conversion_hooks.h"

class fake_converters : public conversion_hooks {
 public:
  bool mathml_to_vqf(std::string_view utf8, std::string& out, const conversion_import_settings& s) override;
  bool latex_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s, bool& wrapped,
                    std::string& wrapped_text) override;
  bool asciimath_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s) override;
  bool speech_to_vqf(std::string_view text, std::string& out, const conversion_import_settings& s) override;
  bool mtef_to_vqf(std::string_view data, std::string& out, const conversion_import_settings& s) override;
  bool is_latex_text(std::string_view text) override;
  void last_error(std::string& message, std::string& location) override;
  bool mathml_dtd_path(std::string& out) override;

  // Answers by entry ("mathml", "latex", "asciimath", "speech", "mtef") and input.
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> answers;
  // LaTeX inputs the reader "wraps in $$" itself: input -> the wrapped text.
  std::map<std::string, std::string, std::less<>> wraps;
  bool latex_guess = false;
  std::vector<std::string> calls;
  conversion_import_settings last_settings;

 private:
  bool answer(const char* entry, std::string_view text, std::string& out, const conversion_import_settings& s);
};

class fake_tex_importer : public tex_import_hook {
 public:
  bool parse_tex(std::string_view text, std::string& content) override;
  std::map<std::string, std::string, std::less<>> answers;
  std::vector<std::string> calls;
};
