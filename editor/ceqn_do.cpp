/*
 * Filters a palette index before run_item sees it, and supplies refusals that return false for
 * callers to pass on.
 */
#include "editor/ceqn_do.h"

#include "platform/notifier.h"

bool ceqn_do::do_item(ceqn_do_result& result, int32_t item) {
  // Negative indices count as large ones.
  const auto u = static_cast<uint32_t>(item);
  // Index -1 becomes 4294967295 and fails this test like any too large index.
  if (u < static_cast<uint32_t>(item_count())) return run_item(result, item);
  for (int32_t s : silent_items()) {
    if (u == static_cast<uint32_t>(s)) return false;
  }
  return not_supported();
}

bool ceqn_do::not_supported() {
  vq::platform::get_notifier().show_ok("This feature is not supported yet.", vq::platform::message_style::warning);
  return false;
}

bool ceqn_do::refuse_with_beep() {
  vq::platform::get_notifier().beep();
  return false;
}
