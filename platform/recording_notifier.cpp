/*
 * Appends an entry for each notifier call, in call order, and takes the answers to questions from
 * a queue. Entries and answers are independent: clearing the entries leaves unused answers and the
 * default in place.
 */
#include "platform/recording_notifier.h"

#include <algorithm>

namespace vq::platform {

void recording_notifier::show_ok(std::string_view text, message_style style) {
  entries_.push_back({kind::ok, std::string(text), style, {}});
}

void recording_notifier::show_ok_titled(std::string_view text, std::string_view caption, message_style style) {
  entries_.push_back({kind::ok, std::string(text), style, std::string(caption)});
}

bool recording_notifier::ask_yes_no(std::string_view text, message_style style) {
  entries_.push_back({kind::yes_no, std::string(text), style, {}});
  // The question is already recorded here, so it counts whether the script or the default answers
  // it.
  if (script_.empty()) return default_answer_;
  const bool answer = script_.front();
  script_.pop_front();
  return answer;
}

void recording_notifier::beep() { entries_.push_back({kind::beep, std::string(), message_style::information, {}}); }

void recording_notifier::script_answers(std::initializer_list<bool> answers) {
  // Adds behind answers not yet used, which are still given first.
  script_.insert(script_.end(), answers.begin(), answers.end());
}

std::size_t recording_notifier::count(kind what) const {
  return std::size_t(std::count_if(entries_.begin(), entries_.end(),
                                   [what](const entry& e) { return e.what == what; }));
}

}  // namespace vq::platform
