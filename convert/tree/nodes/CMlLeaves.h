/*
 * Declares tree nodes that hold no more than a few plain values and write themselves out in
 * several formats. Each format has its own virtual method, so code walking the tree calls it
 * without knowing which leaf it has met. A class that does not override a method falls back on
 * what CMlBase does for that format, as the strut and the comment do. The values come in through
 * the constructors, and these classes offer no setters for them.
 */
#pragma once
// Leaves besides the character run: a symbol of the system's symbol set, a
// character by code point, a space, a comment, and the alignment mark.
#include "convert/tree/nodes/CMlBase.h"

class CMlSymbol : public CMlBase {
 public:
  // Both numbers are passed in together and stay readable through the getters, so other code can
  // inspect the symbol without going through a writer.
  CMlSymbol(int32_t number, int32_t token_spacing);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  int32_t GetNumber() const { return number_; }
  int32_t GetTokenSpacing() const { return token_spacing_; }

 private:
  int32_t number_;
  int32_t token_spacing_;
};

class CMlUnicode : public CMlBase {
 public:
  CMlUnicode(int32_t code_point, int32_t token_spacing);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  int32_t GetCodePoint() const { return code_point_; }

 private:
  // Private helper that builds a string for this code point; the caller passes a writer as a C
  // string. It is not const, so it cannot be called on a const node.
  std::string ExtendedText(const char* writer);

  int32_t code_point_;
  // Unlike in CMlSymbol, no getter exposes this value; it can be used only inside the class.
  int32_t token_spacing_;
};

class CMlSpace : public CMlBase {
 public:
  explicit CMlSpace(int32_t space_kind);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  int32_t GetSpaceKind() const { return space_kind_; }

 private:
  int32_t space_kind_;
  // Not a constructor argument and without a getter: from outside, a space is known by its kind
  // number alone.
  std::string width_;
};

// The editor's math strut: no width, the full height of its row's font, as
// TeX's "\\mathstrut" and "\\strut" give a row the room of a parenthesis.
class CMlStrut : public CMlBase {
 public:
  // Only the native and the LaTeX writer are overridden; MathML, AsciiMath, query and speech
  // output of a strut come from the base class.
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
};

class CMlComment : public CMlBase {
 public:
  // Takes the string by value and moves it in, so the node owns its text and does not depend on
  // the caller's string staying alive.
  explicit CMlComment(std::string text) : text_(std::move(text)) {}

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;

  // Returns a reference into the node, so it must not be kept longer than the node itself.
  const std::string& GetText() const { return text_; }

 private:
  std::string text_;
};

class CMlAlign : public CMlBase {
 public:
  CMlAlign() = default;

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  // AsciiMath, query and speech get an empty string, so the mark adds nothing to the text around
  // it. The MathML, native and LaTeX writers have their own overrides.
  std::string GenerateAsciiMath(const AsciiMathExportSettings&) override { return {}; }
  std::string GenerateQuery(const AsciiMathExportSettings&) override { return {}; }
  std::string GenerateMathSpeech(const SpeechExportSettings&) override { return {}; }
};
