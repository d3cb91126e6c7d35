#pragma once
// How batch conversion, the Word importer and the export commands read a
// conversion's records: the warnings as log lines or a message and whether
// any says that the equation lost or replaced a character or construct, and
// the reason of a failure.
#include <string>
#include <vector>

struct conversion_warnings {
  std::vector<std::string> lines;    // "item : message", one per item in the order first reported; an item
                                     // reported with several messages names a few ("item : 1, 2, 3, 4 and 9 more")
  bool replaced_characters = false;  // a warning other than advice
};

// The warnings recorded since the entry point last cleared them.
conversion_warnings read_conversion_warnings();
// The same lines as one text for a message box, each ended by a line feed;
// empty when there is none.
std::string conversion_warning_text();
// The recorded error's text (never the converter's place of it), for an
// empty equation with what the reader left out; empty when none was recorded.
std::string conversion_failure_text();
// The same, ending with one full stop, as a log line or a message box says it.
std::string conversion_failure_sentence();
// A reader's refusal as File Open tells it: "Error while Importing MathML!!\n"
// and the reason, ending with one full stop ("Parse error.").
std::string import_failure_sentence(const std::string& source);
