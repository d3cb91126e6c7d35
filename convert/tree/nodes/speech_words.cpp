// The function and character speech words shared by the speech writer and reader.
#include <span>
#include <string>

#include "convert/tree/nodes/CMlCharacter.h"

namespace {

// Read in both directions: the writer goes from key to speech, the reader from speech back to key.
struct speech_word {
  const char* key;
  const char* speech;
};

// clang-format off
constexpr speech_word k_function_words[] = {
    {"sin", "sine"}, {"cos", "cosine"}, {"tan", "tangent"}, {"sinh", "hyperbolic sine"},
    {"cosh", "hyperbolic cosine"}, {"tanh", "hyperbolic tangent"}, {"cot", "cotangent"},
    {"coth", "hyperbolic cotangent"}, {"csc", "cosecant"}, {"csch", "hyperbolic cosecant"},
    {"sec", "secant"}, {"sech", "hyperbolic secant"}, {"exp", "exponential"}, {"grad", "gradient"},
    {"det", "determinant"}, {"lim", "limit"}, {"ln", "natural logarithm"}, {"log", "logarithm"},
    {"max", "maximum"}, {"min", "minimum"},
};
constexpr speech_word k_char_words[] = {
    {"!", "exclamation mark"}, {"\"", "quotation mark"}, {"#", "number sign"}, {"$", "dollar sign"},
    {"%", "percent sign"}, {"&", "ampersand"}, {"'", "apostrophe"}, {"(", "left parenthesis"},
    {")", "right parenthesis"}, {"*", "asterisk"}, {",", "comma"}, {".", "period"}, {"/", "solidus"},
    {"\\", "backslash"}, {":", "colon"}, {";", "semicolon"}, {"?", "question mark"}, {"{", "left brace"},
    {"|", "vertical line"}, {"}", "right brace"}, {"[", "left bracket"}, {"]", "right bracket"},
    {"~", "tilde"}, {"@", "at"}, {"^", "circumflex accent"}, {"_", "low line"}, {"<", "less than"},
    {">", "greater than"}, {"-", "negative"},
};
// clang-format on

std::string speech_of(std::span<const speech_word> table, const std::string& key) {
  // The whole key must match, case included: "sin" gives "sine", while "Sin" gives "".
  for (const auto& row : table) {
    if (key == row.key) return row.speech;
  }
  return {};
}

// Finds the phrase that starts exactly at the position and returns its key. The position moves
// only on a match; otherwise the result is "" and the caller can try the other table from the same
// place.
std::string match_at(std::span<const speech_word> table, const std::string& text, size_t& position) {
  for (const auto& row : table) {
    std::string speech = row.speech;
    // The bounds test must come first, because compare throws when the position is beyond the end.
    // A position equal to the size is valid and simply matches nothing.
    if (position > text.size() || text.compare(position, speech.size(), speech) != 0) continue;
    size_t end = position + speech.size();
    // A phrase counts only when a space or the end of the text follows. In "limits" the phrase
    // "limit" ends at 5, where an s stands, so it is rejected. A new phrase that begins with an
    // existing one and a space would have to stand before it in the table.
    if (end < text.size() && text[end] != ' ') continue;
    // Stops on the space, not after it: "sine x" from 0 returns "sin" and leaves the position at
    // 4.
    position = end;
    return row.key;
  }
  return {};
}

}  // namespace

std::string get_function_speech(const std::string& text) { return speech_of(k_function_words, text); }
std::string get_char_speech(const std::string& text) { return speech_of(k_char_words, text); }

std::string match_function_speech_at(const std::string& text, size_t& position) {
  return match_at(k_function_words, text, position);
}

std::string match_char_speech_at(const std::string& text, size_t& position) {
  return match_at(k_char_words, text, position);
}
