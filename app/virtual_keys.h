#pragma once
// Key codes as the editing engine takes them (the classic virtual-key numbers):
// letters and digits are their upper-case ASCII codes.
#include <cstdint>

namespace vk {
inline constexpr std::int32_t back = 0x08, tab = 0x09, enter = 0x0D, shift = 0x10, control = 0x11,
                              alt = 0x12, escape = 0x1B, prior = 0x21, next = 0x22, end = 0x23, home = 0x24,
                              left = 0x25, up = 0x26, right = 0x27, down = 0x28, insert = 0x2D,
                              del = 0x2E, lwin = 0x5B, rwin = 0x5C, apps = 0x5D, oem_1 = 0xBA,
                              oem_plus = 0xBB, oem_comma = 0xBC, oem_minus = 0xBD, oem_period = 0xBE,
                              oem_2 = 0xBF, oem_3 = 0xC0, oem_4 = 0xDB, oem_5 = 0xDC, oem_6 = 0xDD,
                              oem_7 = 0xDE, oem_102 = 0xE2;
}  // namespace vk

// A key press as the view hands it on: the key and the modifiers held.
struct key_press {
  std::int32_t key = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool apps = false;  // the Apps (context menu) key is held
};

// The key code of a printable character on a US keyboard, shifted or not
// (':' and ';' both give oem_1, 'a' and 'A' give 'A'); 0 when none.
std::int32_t virtual_key_of_char(std::int32_t ch);
