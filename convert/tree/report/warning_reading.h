#pragma once
// How batch conversion and the Word importer read a conversion's records: the
// warnings as log lines and whether any says that the equation lost or
// replaced a character or construct, and the reason of a failure.
#include <string>
#include <vector>

struct conversion_warnings {
  std::vector<std::string> lines;    // "item : message", in the order reported
  bool replaced_characters = false;  // a warning other than advice
};

// The warnings recorded since the entry point last cleared them.
conversion_warnings read_conversion_warnings();
// The recorded error's text (never the converter's place of it), for an
// empty equation with what the reader left out; empty when none was recorded.
std::string conversion_failure_text();
// The same, ending with one full stop, as a log line or a message box says it.
std::string conversion_failure_sentence();
// A reader's refusal as File Open tells it: "Error while Importing MathML!!\n"
// and the reason, ending with one full stop ("Parse error.").
std::string import_failure_sentence(const std::string& source);
