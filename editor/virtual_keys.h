#pragma once
// Virtual key codes of the keys the shortcut handlers know. The view maps its
// toolkit's key events to these codes (letters and digits are their capital
// ASCII codes).
#include <cstdint>

namespace vk {

constexpr int32_t control = 17;
constexpr int32_t alt = 18;
constexpr int32_t apps = 93;             // the context menu key
constexpr int32_t semicolon = 0xBA;      // ;
constexpr int32_t equals = 0xBB;         // =
constexpr int32_t comma = 0xBC;          // ,
constexpr int32_t minus = 0xBD;          // -
constexpr int32_t period = 0xBE;         // .
constexpr int32_t slash = 0xBF;          // /
constexpr int32_t grave = 0xC0;          // `
constexpr int32_t open_bracket = 0xDB;   // [
constexpr int32_t backslash = 0xDC;      // backslash
constexpr int32_t close_bracket = 0xDD;  // ]
constexpr int32_t apostrophe = 0xDE;     // '
constexpr int32_t extra_backslash = 0xE2;  // the extra key next to the left Shift

constexpr int32_t letter(char c) { return c; }  // 'A'..'Z'
constexpr int32_t digit(int32_t d) { return '0' + d; }

}  // namespace vk
