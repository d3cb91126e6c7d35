/*
 * Collects what one import did: text lines, kept only while recording is on, and facts about the
 * equations, kept either way. The lines pass through one gate, while the unread count, the shared
 * limit and the paths of equations with replaced characters are updated outside it. The reasons
 * and warnings come from the converter's own state, so an equation has to be reported before the
 * next one is converted.
 */
#include "import/word/word_import_log.h"

#include <algorithm>
#include <array>

#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/warning_reading.h"
#include "core/services/text_helpers.h"

namespace {

// The texts are shown to users and written to logs as they are.
constexpr std::array<const char*, 18> k_error_texts = {
    "",
    "Memory allocate error",
    "Not compaound binary file",
    "failed to create file",
    "failed to open file",
    "File write error",
    "File read error",
    "Failed to create directory",
    "Can not unzip",
    "importing MathType equation failed",
    "XML Parser error",
    "This is not a word file",
    "Invalid output file name format",
    "Can not read this file format",
    "Complex file is not supported yet",
    "Can not find the native data",
    "No equation data in the file",
    "The file already exists",
};

}  // namespace

const char* mathtype_failure_message() {
  // Data not recognised as MTEF (13) or of another version (16) is of a
  // version the reader does not know; any other fault is in the equation.
  const int32_t code = CMlError::GetInstance().GetCode();
  return code == 13 || code == 16 ? "This MathType version is not supported" : "This MathType equation could not be read";
}

const char* word_import_error_text(int32_t code) {
  // The range check covers negative codes too; the table ends at 17, so 18 gives "".
  if (code < 0 || code >= static_cast<int32_t>(k_error_texts.size())) return "";
  return k_error_texts[static_cast<size_t>(code)];
}

void word_import_log::add(std::string line) {
  if (enabled_ != 1) return;
  lines_.push_back(std::move(line));
}

// The leading newline sets a blank line before each file's entry.
void word_import_log::begin_file(const std::string& path) { add(std::string("\n") + " Convert" + ": " + on_one_line(path)); }

void word_import_log::output_line(const std::string& path) { add(std::string("      To") + ": " + on_one_line(path)); }

void word_import_log::rename_lines(const std::string& old_path, const std::string& new_path) {
  // Saves building the two lines when add would drop them anyway.
  if (enabled_ != 1) return;
  add(std::string("  Rename") + ": " + on_one_line(old_path));
  // The new name is shown without its folder, as the file stays in the one named on the line
  // above.
  const size_t slash = new_path.find_last_of('/');
  add(std::string("      To") + ": " + on_one_line(slash == std::string::npos ? new_path : new_path.substr(slash + 1)));
}

void word_import_log::message(const std::string& text) { add("      " + text); }

namespace {

std::string equation_label(int32_t number) { return "Equation " + std::to_string(number); }

}  // namespace

void word_import_log::equation_converted(int32_t number, const std::string& path) {
  const conversion_warnings warnings = read_conversion_warnings();
  for (const std::string& line : warnings.lines) message(equation_label(number) + ": Warning: " + on_one_line(line));
  // Remembered even with recording off, since replaced_characters answers from this list and not
  // from the lines.
  if (warnings.replaced_characters) replaced_.push_back(path);
}

void word_import_log::equation_not_read(int32_t number, const std::string& text) {
  const std::string reason = conversion_failure_text();
  const std::string limit = CMlError::GetInstance().IsLimit() ? reason : std::string();
  // Must run before the count goes up, as zero marks the first failure, which sets the limit. A
  // later failure with the same limit keeps it; a different one, or none, empties it, and it then
  // stays empty: limits A, A, B, A give A, A, "", "".
  shared_limit_ = unreadable_ == 0 || shared_limit_ == limit ? limit : std::string();
  ++unreadable_;
  message(equation_label(number) + ": " + (reason.empty() ? text : text + ": " + reason));
}

void word_import_log::equation_empty(int32_t number) {
  message(equation_label(number) + ": " + CMlError::MessageTextOf(k_error_empty_equation));
}

bool word_import_log::replaced_characters(const std::string& path) const {
  return std::find(replaced_.begin(), replaced_.end(), path) != replaced_.end();
}

std::string word_import_log::text() const {
  std::string out;
  for (const std::string& line : lines_) out += line + "\n";
  return out;
}

std::string word_import_log::take_new_text() {
  std::string out;
  // Moves a cursor on and removes nothing, so text() still returns the whole log afterwards.
  for (; lines_taken_ < lines_.size(); ++lines_taken_) out += lines_[lines_taken_] + "\n";
  return out;
}
