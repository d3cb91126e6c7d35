/*
 * Tells whether a modifier key is down. While a message_scope lives, its shift, control and alt
 * replace the toolkit's live state; caps lock is still read live. These values are shared by all
 * wx_key_state objects.
 */
#include "platform/wx/wx_key_state.h"

#include <wx/utils.h>

namespace vq::platform {
namespace {

bool g_apps_down = false;
// The modifiers of the key message being handled, when one is.
struct message_modifiers {
  bool active = false, shift = false, control = false, alt = false;
} g_message;

}  // namespace

void wx_key_state::set_apps_down(bool down) { g_apps_down = down; }

wx_key_state::message_scope::message_scope(bool shift, bool control, bool alt) {
  g_message = {true, shift, control, alt};
}

// Goes back to the live state, not to an earlier scope's values, so scopes must not be nested.
wx_key_state::message_scope::~message_scope() { g_message = {}; }

bool wx_key_state::is_down(modifier_key key) const {
  switch (key) {
    case modifier_key::shift: return g_message.active ? g_message.shift : wxGetKeyState(WXK_SHIFT);
    case modifier_key::control: return g_message.active ? g_message.control : wxGetKeyState(WXK_CONTROL);
    case modifier_key::alt: return g_message.active ? g_message.alt : wxGetKeyState(WXK_ALT);
    case modifier_key::caps_lock: return wxGetKeyState(WXK_CAPITAL);
    case modifier_key::apps: return g_apps_down;
  }
  return false;
}

}  // namespace vq::platform
