#pragma once
// Whether a modifier key is held down now. The GUI installs its own key state; until
// then the process key state is a scripted_key_state with every key released.
#include <memory>

namespace vq::platform {

// caps_lock answers whether the Caps Lock toggle is on; apps whether the
// application (context menu) key is held.
enum class modifier_key { shift, control, alt, caps_lock, apps };

class key_state {
 public:
  virtual ~key_state() = default;
  virtual bool is_down(modifier_key key) const = 0;
};

const key_state& get_key_state();
key_state& set_key_state(std::unique_ptr<key_state> state);
void reset_key_state();

}  // namespace vq::platform
