/*
 * Turns an item index into a capital letter inserted in the group's style.
 */
#include "editor/cdo_letter_group.h"

#include "elements/celem_char.h"

namespace {

constexpr int32_t k_silent[] = {26, 27};

}  // namespace

std::span<const int32_t> cdo_letter_group::silent_items() const { return k_silent; }

bool cdo_letter_group::run_item(ceqn_do_result& result, int32_t item) {
  // Item 2 gives 'A' + 2, which is 'C'.
  return celem_char::insert_styled(*editor, result, 'A' + item, style_);
}
