#include "convert/tree/report/warning_reading.h"

#include <unordered_map>
#include <unordered_set>

#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/CMlWarning.h"
#include "convert/tree/report/conversion_losses.h"
#include "core/services/text_helpers.h"

namespace {

// The most messages of one item a line names: past them it names one fewer
// and counts the rest.
constexpr std::size_t k_warning_messages_named = 5;

// Warnings that advise and take nothing away from the equation.
bool is_advice(const CMlWarning::Entry& e) {
  return e.item == "For better output" || e.item.find("is invalidated") != std::string::npos;
}

}  // namespace

conversion_warnings read_conversion_warnings() {
  conversion_warnings out;
  // One line for each item, in the order first reported, with its messages
  // named once each: a reader that warned for each of 24,000 characters
  // gives one line that names a few and counts the rest.
  struct item_lines {
    const std::string* item;
    std::vector<std::string> messages;
    std::unordered_set<std::string> seen;
  };
  std::vector<item_lines> items;
  std::unordered_map<std::string, std::size_t> index;
  for (const CMlWarning::Entry& e : CMlWarning::GetInstance().GetEntries()) {
    if (!is_advice(e)) out.replaced_characters = true;
    const auto [at, added] = index.emplace(e.item, items.size());
    if (added) items.push_back({&e.item, {}, {}});
    item_lines& lines = items[at->second];
    if (lines.seen.insert(e.message).second) lines.messages.push_back(e.message);
  }
  for (const item_lines& lines : items)
    out.lines.push_back(*lines.item + " : " + names_and_count(lines.messages, k_warning_messages_named));
  return out;
}

std::string conversion_warning_text() {
  std::string text;
  for (const std::string& line : read_conversion_warnings().lines) {
    text += line;
    text += '\n';
  }
  return text;
}

std::string conversion_failure_text() {
  const CMlError& error = CMlError::GetInstance();
  if (error.GetCode() == 0) return {};
  std::string text = error.GetMessageText();
  // An equation left empty by what its reader left out says what that was.
  if (error.GetCode() == k_error_empty_equation) {
    const std::string left_out = joined_losses(conversion_losses(), conversion_loss::kind::ignored);
    if (!left_out.empty()) text += ". Left out: " + left_out;
  }
  return text;
}

std::string conversion_failure_sentence() {
  std::string text = conversion_failure_text();
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

std::string import_failure_sentence(const std::string& source) {
  std::string reason = conversion_failure_text();
  if (reason.empty()) reason = CMlError::GetInstance().GetMessageText();
  if (!reason.empty() && reason.back() != '.') reason += '.';
  return "Error while Importing " + source + "!!\n" + reason;
}
