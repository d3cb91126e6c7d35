/*
 * Keeps one refusal reason for each thread and turns a reason into the sentence shown to the user.
 * A reader notes a reason, and the code that reports the failure later takes it on the same
 * thread. A newer note replaces an older one, so just the latest reason survives.
 */
#include "core/base/input_refusal.h"

#include "core/base/equation_limits.h"

namespace {

input_refusal& last_refusal() {
  // One per thread, as the conversion reports that name the same refusal.
  thread_local input_refusal why = input_refusal::none;
  return why;
}

}  // namespace

void note_input_refusal(input_refusal why) { last_refusal() = why; }

input_refusal take_input_refusal() {
  // The reason is copied before the reset, so a second take with no note between them gives none.
  const input_refusal why = last_refusal();
  last_refusal() = input_refusal::none;
  return why;
}

input_refusal peek_input_refusal() { return last_refusal(); }

std::string input_refusal_message(input_refusal why) {
  switch (why) {
    case input_refusal::too_large:
      return "The equation is too large: Velmorant opens equations of at most " + std::to_string(k_node_budget) +
             " parts.";
    case input_refusal::too_deep:
      return "The equation is nested too deeply: Velmorant keeps at most " + std::to_string(k_max_nesting) +
             " levels of nesting.";
    case input_refusal::table_too_large:
      return "The table is too large: Velmorant keeps at most " + std::to_string(k_max_table_size) + " rows and " +
             std::to_string(k_max_table_size) + " columns.";
    // The start-tag limit is held in bytes: 256 * 1024 divided by 1024 prints as 256 KB.
    case input_refusal::too_many_attributes:
      return "An element of the equation has too many attributes: Velmorant reads at most " +
             std::to_string(k_max_markup_attributes) + " attributes on one element, in at most " +
             std::to_string(k_max_markup_start_tag / 1024) + " KB.";
    case input_refusal::declaration_budget:
      return "The document type declaration of the file asks for more than Velmorant reads: at most " +
             std::to_string(k_max_declarations) + " declarations, " + std::to_string(k_max_entity_references) +
             " entity references, " + std::to_string(k_max_entity_nesting) + " entities one within another and " +
             std::to_string(k_max_declared_text / (1024 * 1024)) + " MB of text put in place.";
    // There is no default label; a number outside the enumerators matches no case and also ends in
    // the empty string.
    case input_refusal::none:
      break;
  }
  return {};
}
