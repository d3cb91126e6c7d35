#pragma once
// Modifier keys as the toolkit sees them now.
#include "platform/key_state.h"

namespace vq::platform {

class wx_key_state : public key_state {
 public:
  bool is_down(modifier_key key) const override;
  // The toolkit cannot ask for the Apps key: the view tells it when the key goes down and up.
  static void set_apps_down(bool down);

  // While a key message is handled, the modifiers are those held when the key
  // was pressed (as the message carries them), not those held now.
  class message_scope {
   public:
    message_scope(bool shift, bool control, bool alt);
    ~message_scope();
    message_scope(const message_scope&) = delete;
    message_scope& operator=(const message_scope&) = delete;
  };
};

}  // namespace vq::platform
