#pragma once
// A run of ordinary characters in one style: letters, digits, operators typed
// as characters, whole words such as function names.
#include "convert/tree/nodes/CMlBase.h"

class CMlCharacter : public CMlBase {
 public:
  // word flag 1: written natively as one word ("\W"); token spacing 4, 5 or 6
  // asks for extra space around the MathML token.
  CMlCharacter(std::string text, uint8_t word_flag, int32_t token_spacing);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  // The run's speech; `last_kind` tells a row how to join it: 2 all letters,
  // 1 all digits and points, 0 otherwise.
  virtual std::string GenerateCharacterSpeech(const SpeechExportSettings& settings, int& last_kind);

  const std::string& GetText() const { return text_; }
  uint8_t GetWordFlag() const { return word_flag_; }
  // A function name written as its LaTeX command ("\\sin"): a run of no face
  // of its own, or one of the function style in the plain face.
  bool WritesFunctionCommand() const;
  int32_t GetTokenSpacing() const { return token_spacing_; }

 private:
  bool IsSpecialAlphabet() const;
  // An operator name the native text gives a class of its own: an "mo".
  bool IsOperatorText() const;
  std::string SpecialAlphabetSpeech(const SpeechExportSettings& settings) const;

  std::string text_;
  uint8_t word_flag_;
  int32_t token_spacing_;
};

// The MathML token a character or symbol goes into: an "mpadded" for token
// spacing 4, 5 or 6 (the wrapper applies, the content flag then does not),
// else the parent. `content` is cleared when the mpadded took the token.
markup_element open_token_spacing(markup_element& parent, int32_t spacing, uint8_t& content, markup_document& doc);

// Speech word tables shared with the speech reader.
std::string get_function_speech(const std::string& text);
std::string get_char_speech(const std::string& text);
// The key of the first row whose speech text stands at `position` followed by
// a blank or the end; the position moves past it. Empty when none.
std::string match_function_speech_at(const std::string& text, size_t& position);
std::string match_char_speech_at(const std::string& text, size_t& position);
inline std::string find_speech_function_name(const std::string& text, size_t& position) {
  return match_function_speech_at(text, position);
}
inline std::string find_speech_punctuation(const std::string& text, size_t& position) {
  return match_char_speech_at(text, position);
}
