#pragma once
// Modifier keys as the toolkit sees them now.
#include "platform/key_state.h"

namespace vq::platform {

class wx_key_state : public key_state {
 public:
  bool is_down(modifier_key key) const override;
};

}  // namespace vq::platform
