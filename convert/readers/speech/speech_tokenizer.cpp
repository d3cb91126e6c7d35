// The token reader of spoken mathematics: modifiers, phrase keywords, symbol
// names, operators, spoken punctuation and function names, and single
// characters with the style words before them.
#include <algorithm>
#include <cstring>
#include <span>

#include "convert/readers/common/text_scanning.h"
#include "convert/readers/speech/CMlMathSpeech.h"
#include "convert/readers/speech/speech_phrase_tables.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/tables/conversion_tables.h"
#include "convert/tree/tables/symbol_lookup.h"

namespace {

using namespace speech_tables;

// A phrase ends at the end of the text or at a blank.
bool ends_word(const std::string& text, size_t end) { return end >= text.size() || text[end] == ' '; }

bool begins_word(const std::string& text, size_t position, const char* word) {
  return starts_at(text, position, word) && ends_word(text, position + std::strlen(word));
}

// The longest spoken symbol name or "symbol of" glyph name: no look-up needs
// more of the text than this.
size_t symbol_name_window() {
  static const size_t window = [] {
    size_t longest = 0;
    for (const auto& row : conversion_symbol_table()) {
      longest = std::max({longest, std::strlen(row.speech), std::strlen(row.glyph)});
    }
    return longest + std::strlen("symbol of ");
  }();
  return window;
}

// Spoken symbol names that are phrases: the phrase wins.
bool is_operator_word(const std::string& name) {
  for (const named_value& row : speech_operator_table) {
    if (name == row.name) return row.value != speech_space && row.value != speech_slash;
  }
  return false;
}

// A phrase that is exactly the spoken name of a symbol.
bool is_symbol_name(const char* phrase) {
  std::string matched;
  return find_symbol_by_speech_prefix(phrase, matched) >= 0 && matched == phrase;
}

bool read_modifier(const std::string& text, size_t& position, SpeechToken& token) {
  for (const named_value& row : speech_modifier_table) {
    if (!starts_at(text, position, row.name)) continue;
    // "squared plus" may name a symbol; where the table has no such name,
    // "x squared plus 1" is the square it says.
    if (row.value == 0 && std::any_of(std::begin(speech_squared_exceptions), std::end(speech_squared_exceptions),
                                      [&](const char* name) {
                                        return starts_at(text, position, name) && is_symbol_name(name);
                                      })) {
      continue;
    }
    token.kind = speech_modifier;
    token.value = row.value;
    position += std::strlen(row.name);
    return true;
  }
  return false;
}

template <size_t N>
bool read_phrase(const named_value (&rows)[N], const std::string& text, size_t& position, SpeechToken& token) {
  for (const named_value& row : rows) {
    if (!begins_word(text, position, row.name)) continue;
    token.kind = row.value;
    position += std::strlen(row.name);
    return true;
  }
  return false;
}

bool read_symbol(const std::string& text, size_t& position, SpeechToken& token) {
  std::string matched;
  int32_t number = find_symbol_by_speech_prefix(text.substr(position, symbol_name_window()), matched);
  if (number < 0 || is_operator_word(matched)) return false;
  size_t end = position + matched.size();
  if (!ends_word(text, end) && text[end] != ',') return false;
  // A longer spoken function name wins ("natural logarithm" over "natural").
  size_t function_end = position;
  if (!find_speech_function_name(text, function_end).empty() && function_end > end) return false;
  token.kind = speech_symbol;
  token.symbol = number;
  position = end;
  return true;
}

bool read_spoken_character(const std::string& text, size_t& position, SpeechToken& token) {
  std::string found = find_speech_punctuation(text, position);
  if (found.empty()) found = find_speech_function_name(text, position);
  if (found.empty()) return false;
  token.kind = speech_character;
  token.text = found;
  return true;
}

bool read_character(const std::string& text, size_t& position, SpeechToken& token) {
  CMlAttribute styled = token.attribute;
  const bool has_style = CMlMathSpeech::GetStyleWords(text, position, styled);
  skip_blanks(text, position);
  bool capital = false;
  if (starts_at(text, position, "capital")) {
    capital = true;
    position += 7;
    skip_blanks(text, position);
  }
  if (position >= text.size()) return false;
  const char c = text[position];
  if (c < 33 || c > 126) {
    ++position;
    return false;
  }
  token.kind = speech_character;
  token.text = std::string(1, capital && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  if (has_style) token.attribute = styled;
  ++position;
  return true;
}

// Whether no phrase, spoken name or style word begins with a digit: a digit
// is then the character it is, read without a look at any of them (a number
// of a megabyte is read a digit at a time). The words of punctuation and of
// functions are English words.
bool digits_begin_no_word() {
  static const bool none = [] {
    auto begins_with_digit = [](const char* word) { return word != nullptr && is_ascii_digit(word[0]); };
    for (const auto& row : conversion_symbol_table()) {
      if (begins_with_digit(row.speech)) return false;
    }
    for (const std::span<const named_value> rows : {std::span<const named_value>(speech_modifier_table),
                             std::span<const named_value>(speech_keyword_table),
                             std::span<const named_value>(speech_operator_table),
                             std::span<const named_value>(k_style_words)}) {
      for (const named_value& row : rows) {
        if (begins_with_digit(row.name)) return false;
      }
    }
    return true;
  }();
  return none;
}

}  // namespace

bool CMlMathSpeech::GetNextToken(const std::string& text, size_t& position, SpeechToken& token) {
  skip_blanks(text, position);
  if (position >= text.size()) return false;
  if (is_ascii_digit(text[position]) && digits_begin_no_word()) return read_character(text, position, token);
  return read_modifier(text, position, token) || read_phrase(speech_keyword_table, text, position, token) ||
         read_symbol(text, position, token) || read_phrase(speech_operator_table, text, position, token) ||
         read_spoken_character(text, position, token) || read_character(text, position, token);
}

bool CMlMathSpeech::GetStyleWords(const std::string& text, size_t& position, CMlAttribute& attribute) {
  skip_blanks(text, position);
  for (const named_value& row : k_style_words) {
    if (!starts_at(text, position, row.name)) continue;
    if (row.value == 35) {
      attribute.variant = 35;
    } else {
      attribute.style = row.value;
    }
    attribute.mode = 1;
    position += std::strlen(row.name);
    return true;
  }
  return false;
}

std::string CMlMathSpeech::TrimBlanks(const std::string& text) {
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}
