/*
 * Declares three composite nodes that implement the same set of format writers, each for its own
 * numbers and boxes. The numbers are given at construction and have no setters, and every writer
 * chooses its output from them. The boxes are created empty by the constructors and are filled
 * through the getters. They belong to the child list of CMlTemplate, so the pointers kept here are
 * second references and must not be deleted.
 */
#pragma once
// A stretchy glyph over or under one box: arrows, braces, brackets, bars,
// tilde and hat (kinds 43-46); a labelled horizontal brace (kinds 3, 4); a
// wide hat or triangle (kind 53).
#include "convert/tree/nodes/CMlBox.h"

// Accepts any pair of numbers; whether a format can express the pair is decided in each writer,
// not at construction.
class CMlUnderOver : public CMlTemplate {
 public:
  CMlUnderOver(int32_t kind, int32_t glyph);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  CMlBox* GetBox() const { return box_; }
  int32_t GetUnderOverKind() const { return kind_; }
  int32_t GetGlyph() const { return glyph_; }

 private:
  // Decides the side: 43 and 45 under, 44 and 46 over.
  int32_t kind_;
  int32_t glyph_;
  // Child 0 of the base class, set once and used without a null test. Taking it out with
  // RemoveLastChild or ClearChildren leaves this pointer as it was, so it must not be deleted
  // while the node is still used.
  CMlBox* box_;
};

// Its output nests: the glyph is set on the main box, and the label on both together.
class CMlUpperLowerHorizontal : public CMlTemplate {
 public:
  CMlUpperLowerHorizontal(int32_t kind, int32_t glyph);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  CMlBox* GetMain() const { return main_; }
  CMlBox* GetLabel() const { return label_; }
  int32_t GetHorizontalKind() const { return kind_; }
  int32_t GetGlyph() const { return glyph_; }

 private:
  // Names the pair for a warning; it does not report it.
  std::string Message() const;

  // 3 puts glyph and label over the main box; the MathML writer treats any other value as under.
  int32_t kind_;
  int32_t glyph_;
  CMlBox* main_;
  CMlBox* label_;
};

class CMlWide : public CMlTemplate {
 public:
  explicit CMlWide(int32_t symbol);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  CMlBox* GetBox() const { return box_; }
  int32_t GetSymbol() const { return symbol_; }

 private:
  std::string Warn() const;

  // A number for the symbol tables, not a stretchy glyph number as in the other two classes.
  int32_t symbol_;
  CMlBox* box_;
};

// The warning message for a glyph these writers do not know.
std::string under_over_fallback_message(int32_t glyph);
