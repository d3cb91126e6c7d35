#pragma once
// The settings records that callers fill from the stored import/export options
// ("ImpExpOptions") and hand to the conversion entry points. The readers keep a
// copy and give it to every node writer. Field names are the option names.
#include <cstdint>
#include <string>

// MathML export.
struct MathMLExportSettings {
  int16_t CompactFormat = 0;
  int16_t MathMLExpFormat = 0;  // 0 no namespace, 1 "m:" prefix, 2 default namespace
  int16_t Reserved = 1;         // every caller sets 1; nothing reads it
  int16_t MathMLExpContentMarkup = 0;
  int16_t MathMLExpEntity = 1;  // 0 numeric, 1 named where the table allows, else always named
  int16_t MathExpWarningComment = 0;
  int16_t MathMLExpHTMLHeader = 0;
  int16_t MathMLImpIndentOutput = 0;
  int16_t MathMLImpMinimizeAttr = 0;
};

// LaTeX package bits of LatexExportSettings::LaTeXExpPackages.
enum latex_package : uint32_t {
  latex_ams = 0x1,
  latex_color = 0x2,
  latex_latexsym = 0x4,
  latex_mathabx = 0x8,
  latex_txfonts = 0x10,
  latex_pxfonts = 0x20,
  latex_wasysym = 0x40,
  latex_mnsymbol = 0x80,
  latex_mathdesign = 0x100,
  latex_eurosym = 0x200,
  latex_textcomp = 0x400,
  latex_fontenc = 0x800,
};

// LaTeX export.
struct LatexExportSettings {
  int16_t CompactFormat = 0;
  int16_t LatexKind = 0;  // 0 LaTeX, 1 AMS LaTeX, 2 MediaWiki, 4 bare text (entry point only)
  uint32_t LaTeXExpPackages = 0;
  int16_t LaTeXExpMathStyle = 0;  // 0 inline "$", otherwise display
  int16_t LaTeXExpWarningComment = 0;
  int16_t LaTeXExpDocumentClass = 0;
  std::string LineEnd = "\n";  // CR, CR LF or LF ("LaTeXExpNewLine" 1, 2, other)
};

// AsciiMath and query text.
struct AsciiMathExportSettings {
  int16_t CompactFormat = 0;
  int16_t AsciiMathDelimiter = 0;  // 0 none, 1 backquotes, 2 "amath ... endamath", 3 "amath ..."
};

// Speech text.
struct SpeechExportSettings {
  int16_t CompactFormat = 0;
  int16_t MathSpeechReadByWord = 0;
  int16_t MathSpeechReadByWholeNumber = 0;
  int16_t MathSpeechAllEndClause = 0;
  int16_t MathSpeechEndClause = 0;
  int16_t MathSpeechDashBetween = 0;
};

// Import settings: what foreign-format readers produce, and the context every
// native-text writer reads (platform and creator version).
struct ImportSettings {
  int16_t First = 1;
  int16_t Platform = 0;          // 0 Windows, 1 Mac
  int16_t CreatorVersion = 842;  // three digits
  int16_t IgnoreDTDPath = 0;
  std::string DTDPath;
  int16_t MathIndex = 1;
  int16_t AsciiMathOmitAsterisk = 0;
  int16_t UncheckedText = 0;
};

// The line-end text of the "LaTeXExpNewLine" option: 1 CR, 2 CR LF, other LF.
inline std::string latex_line_end_for(int option) {
  return option == 1 ? "\r" : option == 2 ? "\r\n" : "\n";
}
