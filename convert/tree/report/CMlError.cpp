/*
 * Keeps one error, a code with its location, and turns codes into texts. A refused input is first
 * mapped to a code by CodeOf. The texts come from three sources, asked in this order: the refusal
 * messages, the loaded text for an empty equation, and the array above indexed by code.
 */
#include "convert/tree/report/CMlError.h"

#include <array>
#include <iterator>

#include "core/base/input_refusal.h"
#include "core/services/message_texts.h"

namespace {

// clang-format off
constexpr std::array<const char*, 19> k_messages = {
    "Empty file or No error",                  // 0
    "memory allocation error",                 // 1
    "Parse error",                             // 2
    "Illegal Vqf format",                      // 3
    "export parameter is not correct",         // 4
    "Illegal MathML format",                   // 5
    "import parameter is not correct",         // 6
    "The vqf version is not supported",        // 7
    "Illegal Latex format",                    // 8
    "Math data is not found",                  // 9
    "Vqf data is not found",                   // 10
    "Illigal Parameter",                       // 11
    "Logic error",                             // 12
    "Illegal MathType data",                   // 13
    "Can not extract MTEF",                    // 14
    "Illegal MTEF format",                     // 15
    "This MathType Version is not supported",  // 16
    "Not an ascii math data",                  // 17
    "Not a math speech data",                  // 18
};
// clang-format on

}  // namespace

// Replaces any earlier error and accepts any code; an unknown one shows only later, as "Unknown
// error".
void CMlError::Set(int32_t code, const std::string& location) {
  code_ = code;
  location_ = location;
}

void CMlError::Clear() {
  code_ = 0;
  location_.clear();
}

std::string CMlError::GetMessageText() const { return MessageTextOf(code_); }

int32_t CMlError::CodeOf(input_refusal why) {
  for (const auto& [refusal, code] : k_limit_codes) {
    if (refusal == why) return code;
  }
  // A refusal without an entry gives 0, the same value that Clear sets.
  return 0;
}

const char* CMlError::MessageTextOf(int32_t code) {
  // Built once, on the first call, and kept for the whole run, so the returned pointers stay
  // valid. Text i belongs to entry i of k_limit_codes, which the loop below relies on.
  static const std::array<std::string, std::size(k_limit_codes)> k_limits = [] {
    std::array<std::string, std::size(k_limit_codes)> texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = input_refusal_message(k_limit_codes[i].first);
    return texts;
  }();
  for (size_t i = 0; i < k_limits.size(); ++i) {
    if (k_limit_codes[i].second == code) return k_limits[i].c_str();
  }
  if (code == k_error_empty_equation) {
    static const std::string k_empty = load_message_text(msg_empty_equation);
    return k_empty.c_str();
  }
  // Comes after the two special cases, because a code outside 0 to 18 ends here. Code 8 gives
  // "Illegal Latex format". Negative codes are refused before the cast, which would turn them into
  // huge indexes.
  if (code < 0 || code >= static_cast<int32_t>(k_messages.size())) return "Unknown error";
  return k_messages[static_cast<size_t>(code)];
}
