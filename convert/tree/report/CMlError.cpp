#include "convert/tree/report/CMlError.h"

#include <array>

#include "core/base/input_refusal.h"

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

void CMlError::Set(int32_t code, const std::string& location) {
  code_ = code;
  location_ = location;
}

void CMlError::Clear() {
  code_ = 0;
  location_.clear();
}

std::string CMlError::GetMessageText() const { return MessageTextOf(code_); }

const char* CMlError::MessageTextOf(int32_t code) {
  static const std::array<std::string, 3> k_limits = {input_refusal_message(input_refusal::too_large),
                                                      input_refusal_message(input_refusal::too_deep),
                                                      input_refusal_message(input_refusal::table_too_large)};
  if (code == k_error_too_large) return k_limits[0].c_str();
  if (code == k_error_too_deep) return k_limits[1].c_str();
  if (code == k_error_table_too_large) return k_limits[2].c_str();
  if (code == k_error_empty_equation) return "The equation is empty: there is nothing in it to show";
  if (code < 0 || code >= static_cast<int32_t>(k_messages.size())) return "Unknown error";
  return k_messages[static_cast<size_t>(code)];
}
