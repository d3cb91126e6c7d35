/*
 * Holds one conversion_state per thread and lends its settings pointer out through scopes that
 * nest, each putting back the pointer it found.
 */
#include "convert/tree/settings/conversion_state.h"

#include "convert/tree/settings/CMlPreference.h"

conversion_state& get_conversion_state() {
  thread_local conversion_state state;
  return state;
}

void reset_conversion_state() { get_conversion_state() = conversion_state(); }

const CMlPreference& current_preference_or_default() {
  if (const CMlPreference* current = get_conversion_state().current_preference) return *current;
  // Built once, on first use, and shared by all threads as const; 0 and 842 match the defaults of
  // ImportSettings.
  static const CMlPreference fallback = [] {
    CMlPreference p;
    p.LoadDefaults(0, 842);
    p.SetLatexDocumentSize();
    return p;
  }();
  return fallback;
}

current_preference_scope::current_preference_scope(CMlPreference* preference)
    : previous_(get_conversion_state().current_preference) {
  get_conversion_state().current_preference = preference;
}

// Scopes must end in reverse order of creation, or an outer record's pointer is restored wrongly.
current_preference_scope::~current_preference_scope() { get_conversion_state().current_preference = previous_; }
