#pragma once
// File names proposed by Save As from a pattern of macros: "{DOCNAME}", the date and
// time macros ("{Y}", "{Y2}", "{M}", "{M2}", ... "{S2}") and the counter macros "{#}"
// and "{#n}" (the next value with at least n digits).
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// The document name the Save dialog starts from: the file name cut before its last dot.
std::string document_name_of(std::string_view file_name);

// The pattern (its first 1023 characters) expanded: "{DOCNAME}" (at most 255
// characters of the name, not expanded again), then the date and time macros of `now`,
// then the counter macros from the left; the first "{#" not followed by one character
// and "}" ends the expansion there.
std::string expand_file_name_pattern(std::string_view pattern, std::string_view document_name,
                                     std::int32_t next_value, const std::tm& now);

// "{#}", or a first "{#" followed by one character and "}".
bool has_counter_macro(std::string_view pattern);

// The choices of the Save dialog's naming panel.
struct file_naming_choice {
  bool default_format = true;  // "Default format"; else "User defined format"
  std::string pattern;
  std::int32_t next_value = 1;
};

// The name the Save dialog proposes: the document name, or the user's pattern
// expanded.
std::string proposed_file_name(const file_naming_choice& choice, std::string_view document_name, const std::tm& now);

// Whether the file name chosen is `proposal`, as typed or with an extension added.
bool is_proposed_file_name(std::string_view chosen, std::string_view proposal);

// The next value to store after OK: one more when the user's pattern counts and the
// file took the name the counter went into (`name_used`), and 1 once it passes 29999.
std::int32_t next_counter_value(bool user_format, std::string_view pattern, std::int32_t next_value,
                                bool name_used = true);
