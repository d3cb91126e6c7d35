#pragma once
// Test notifier: records every message and beep, answers Yes/No questions from a script.
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/notifier.h"

namespace vq::platform {

class recording_notifier : public notifier {
 public:
  enum class kind { ok, yes_no, beep };
  struct entry {
    kind what;
    std::string text;  // empty for a beep
    message_style style;
    std::string caption = {};  // empty: the application's name
  };

  void show_ok(std::string_view text, message_style style) override;
  void show_ok_titled(std::string_view text, std::string_view caption, message_style style) override;
  // Answers with the next scripted answer, or the default answer when the script is spent.
  bool ask_yes_no(std::string_view text, message_style style) override;
  void beep() override;

  void script_answers(std::initializer_list<bool> answers);
  void set_default_answer(bool yes) { default_answer_ = yes; }

  const std::vector<entry>& entries() const { return entries_; }
  std::size_t count(kind what) const;
  void clear() { entries_.clear(); }

 private:
  std::vector<entry> entries_;
  std::deque<bool> script_;
  bool default_answer_ = true;
};

}  // namespace vq::platform
