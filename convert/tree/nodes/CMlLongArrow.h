/*
 * Declares two template nodes that pair a glyph number with two child boxes. The constructor fixes
 * the numbers and creates the boxes; the content is then filled in through the box getters, and
 * the export methods read it back. The numbers have no setters, so a different arrow or bar needs
 * a new node.
 */
#pragma once
// An extensible arrow with text under it, over it or both (kinds 40-42), and
// two boxes split by a stretchy vertical bar (kind 5).
#include "convert/tree/nodes/CMlBox.h"

// The kind says which boxes count and the glyph says which arrow is drawn. The two are
// independent, and a writer may support one combination but not another.
class CMlLongArrow : public CMlTemplate {
 public:
  CMlLongArrow(int32_t arrow_kind, int32_t arrow_glyph);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  CMlBox* GetUnder() const { return under_; }
  // Never null, even for kind 41, whose writers leave this box out. Text put there would be lost
  // without a message, so check GetArrowKind() first.
  CMlBox* GetOver() const { return over_; }
  int32_t GetArrowKind() const { return arrow_kind_; }
  int32_t GetArrowGlyph() const { return arrow_glyph_; }

 private:
  int32_t arrow_kind_;
  int32_t arrow_glyph_;
  // Plain pointers to children registered through AddChild; this class has no destructor that
  // deletes them.
  CMlBox* under_;
  CMlBox* over_;
};

class CMlMid : public CMlTemplate {
 public:
  // Any glyph number is accepted. The writers decide what to do with a bar they do not know, and
  // the LaTeX and AsciiMath ones still keep the boxes.
  explicit CMlMid(int32_t bar_glyph);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  CMlBox* GetFirst() const { return first_; }
  CMlBox* GetSecond() const { return second_; }
  int32_t GetBarGlyph() const { return bar_glyph_; }

 private:
  int32_t bar_glyph_;
  // The box before the bar; second_ follows it. The writers rely on this order.
  CMlBox* first_;
  CMlBox* second_;
};
