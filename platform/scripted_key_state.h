#pragma once
// Key state set by hand: tests press and release keys; nothing is held at first.
#include "platform/key_state.h"

namespace vq::platform {

class scripted_key_state : public key_state {
 public:
  bool is_down(modifier_key key) const override;
  void set_down(modifier_key key, bool down);

 private:
  bool down_[5] = {false, false, false, false, false};  // indexed by modifier_key
};

}  // namespace vq::platform
