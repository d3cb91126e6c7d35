#pragma once
// Small decorations around one box: a strike-through (kind 56), a phantom, a
// full or symbol slot (58, 59), a frame (57) and the box of a rule.
#include "convert/tree/nodes/CMlBox.h"

class CMlThrough : public CMlTemplate {
 public:
  // A glyph of -1 is taken from the strike kind (GlyphForKind).
  CMlThrough(int32_t glyph, int32_t strike_kind);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  static int32_t GlyphForKind(int32_t strike_kind);
  CMlBox* GetBox() const { return box_; }
  int32_t GetGlyph() const { return glyph_; }
  int32_t GetStrikeKind() const { return strike_kind_; }

 private:
  // The warning message of the strike; Warn records it and returns "".
  std::string Message() const;
  std::string Warn() const;

  int32_t strike_kind_;
  int32_t glyph_;
  CMlBox* box_;
};

class CMlPhantom : public CMlTemplate {
 public:
  CMlPhantom() = default;

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings&) override { return {}; }
  // Everything inside a phantom takes the colour, whatever the apply flag.
  void PropagateColor(uint32_t color, int32_t color_index, uint8_t apply) override;
};

class CMlSlot : public CMlTemplate {
 public:
  explicit CMlSlot(int32_t kind);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;

  CMlBox* GetBox() const { return box_; }
  int32_t GetSlotKind() const { return kind_; }

 private:
  int32_t kind_;
  CMlBox* box_;
};

class CMlTempBox : public CMlTemplate {
 public:
  explicit CMlTempBox(int32_t frame_style);

  bool GenerateMathML(markup_document& doc, markup_element& parent, uint8_t content, uint8_t row,
                      const MathMLExportSettings& options) override;
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  std::string GenerateLatex(const LatexExportSettings& settings) override;
  std::string GenerateAsciiMath(const AsciiMathExportSettings& settings) override;
  std::string GenerateQuery(const AsciiMathExportSettings& settings) override;
  std::string GenerateMathSpeech(const SpeechExportSettings& settings) override;

  CMlBox* GetBox() const { return box_; }
  int32_t GetFrameStyle() const { return frame_style_; }

 private:
  int32_t frame_style_;
  CMlBox* box_;
};

// A row moved by the nudge of its attribute: raised or lowered content that
// holds templates, whose own nudge not every target writes.
class CMlShiftedRow : public CMlTemplate {
 public:
  void WriteVqf(const ImportSettings& settings, std::string& out) override;
};

// A box of a size level of its own, its background filled with a colour or
// not: as wide as the spaces it holds and as tall as the least height of its
// level above the baseline, it stands for a rule (filled) or, holding no
// space, a strut (the editor's strut of that height, of no width).
class CMlRuleBox : public CMlTemplate {
 public:
  // `fill_color` 0: not filled; else a colour index of 2 or more.
  CMlRuleBox(int32_t level, int32_t fill_color) : level_(level), fill_color_(fill_color) {}

  void WriteVqf(const ImportSettings& settings, std::string& out) override;
  // A colour that applies (a phantom's) fills a filled box too.
  void PropagateColor(uint32_t color, int32_t color_index, uint8_t apply) override;

 private:
  int32_t level_;
  int32_t fill_color_;
};
