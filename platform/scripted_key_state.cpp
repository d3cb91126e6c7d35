/*
 * Indexes five flags by the key's enumerator value, which must stay within 0 to 4.
 */
#include "platform/scripted_key_state.h"

namespace vq::platform {

bool scripted_key_state::is_down(modifier_key key) const { return down_[int(key)]; }

void scripted_key_state::set_down(modifier_key key, bool down) { down_[int(key)] = down; }

}  // namespace vq::platform
