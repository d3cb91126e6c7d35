#pragma once
// Values a conversion's readers set and its writers read: the current
// settings record, the creator version's highest symbol number and the colour
// of unsupported symbols. One set per thread (a conversion runs on one
// thread); one accessor and a reset.
#include <cstdint>

class CMlPreference;

struct conversion_state {
  CMlPreference* current_preference = nullptr;
  int32_t current_max_symbol_number = 715;
  uint32_t unknown_symbol_color = 0xFF0000;
};

conversion_state& get_conversion_state();
void reset_conversion_state();

// The current settings record, or a built-in record (default sizes, LaTeX
// document size 11) when no reader has set one.
const CMlPreference& current_preference_or_default();

// Makes a record the current one for its lifetime and restores the previous
// one afterwards, so no pointer outlives the record it names.
class current_preference_scope {
 public:
  explicit current_preference_scope(CMlPreference* preference);
  ~current_preference_scope();
  current_preference_scope(const current_preference_scope&) = delete;
  current_preference_scope& operator=(const current_preference_scope&) = delete;

 private:
  CMlPreference* previous_;
};
