#include "platform/wx/wx_key_state.h"

#include <wx/utils.h>

namespace vq::platform {

bool wx_key_state::is_down(modifier_key key) const {
  switch (key) {
    case modifier_key::shift: return wxGetKeyState(WXK_SHIFT);
    case modifier_key::control: return wxGetKeyState(WXK_CONTROL);
    case modifier_key::alt: return wxGetKeyState(WXK_ALT);
  }
  return false;
}

}  // namespace vq::platform
