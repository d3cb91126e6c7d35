/*
 * Appends warnings as item and message pairs and joins them into one text, storing numbers as
 * their decimal text so that both kinds read alike.
 */
#include "convert/tree/report/CMlWarning.h"

#include "platform/number_format.h"

void CMlWarning::Add(const std::string& item, const std::string& message) {
  entries_.push_back({item, message});
}

void CMlWarning::AddNumber(const std::string& item, int32_t number) {
  entries_.push_back({item, vq::platform::format_int(number)});
}

std::string CMlWarning::GetWarningText() const {
  std::string text;
  for (const Entry& e : entries_) {
    text += e.item;
    text += " : ";
    text += e.message;
    text += '\n';
  }
  return text;
}
