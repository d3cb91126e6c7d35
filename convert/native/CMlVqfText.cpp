// The LaTeX, AsciiMath, query and speech readers and their outputs.
#include "convert/native/CMlVqf.h"
#include "convert/tree/nodes/CMlBox.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/settings/CMlLineString.h"
#include "convert/tree/settings/CMlPreference.h"

// Output side of four text formats: each reader hands its policy to the base vqf_reader, keeps its
// settings and passes them to the tree's Generate call, then wraps or returns the text. The tree
// must have been read first: without a root an Output method returns false and leaves the caller's
// string as it was. LaTeX needs the most preparation, since its constructor settles the package
// mask that OutputLatex and GenerateLatex both receive.
CMlVqfLtx::CMlVqfLtx(const LatexExportSettings& settings, std::string translator, std::string native_data,
                     std::string tex)
    : vqf_reader(k_vqf_ltx_policy),
      settings_(settings),
      translator_(std::move(translator)),
      native_data_(std::move(native_data)),
      tex_(std::move(tex)) {
  SetCompactFormat(settings_.CompactFormat != 0);
  if (settings_.LatexKind == 1) settings_.LaTeXExpPackages |= 0x1;
  if (settings_.LatexKind == 2) {
    settings_.LaTeXExpWarningComment = 0;
    // Kind 2 replaces the caller's whole mask. OutputLatex writes no preamble for this kind, so
    // the mask reaches the result only through GenerateLatex.
    settings_.LaTeXExpPackages = 0x3;
  }
  // Has to follow the kind adjustments, because kind 1 can create the conflict itself: a caller's
  // 0x100 becomes 0x101, which matches 0x81, and is cut back to 0x1 with a warning.
  if ((settings_.LaTeXExpPackages & 0x100) && (settings_.LaTeXExpPackages & 0x81)) {
    settings_.LaTeXExpPackages &= ~0x100u;
    report_warning("package mathdesign is invalidated. Can not use it with AMS or MnSymbol.", "");
  }
}

bool CMlVqfLtx::OutputLatex(std::string& out, int16_t mode) {
  if (GetRoot() == nullptr) return false;
  static const struct {
    uint32_t bit;
    const char* lines[2];
  } k_packages[] = {{0x1, {"\\usepackage{amsmath}", "\\usepackage{amssymb}"}},
                    {0x2, {"\\usepackage{color}", nullptr}},
                    {0x4, {"\\usepackage{latexsym}", nullptr}},
                    {0x8, {"\\usepackage{mathabx}", nullptr}},
                    {0x10, {"\\usepackage{txfonts}", nullptr}},
                    {0x20, {"\\usepackage{pxfonts}", nullptr}},
                    {0x40, {"\\usepackage{wasysym}", nullptr}},
                    {0x80, {"\\usepackage{MnSymbol}", nullptr}},
                    {0x100, {"\\usepackage[utopia]{mathdesign}", nullptr}},
                    {0x200, {"\\usepackage{eurosym}", nullptr}},
                    {0x400, {"\\usepackage{textcomp}", nullptr}},
                    {0x800, {"\\usepackage{fontenc}", nullptr}}};
  CMlLineString lines(settings_.LineEnd);
  std::string latex = GetRoot()->GenerateLatex(settings_);
  // Mode is separate from settings_.LatexKind: convert_vqf_to_latex passes 4 here while the
  // settings hold 0, which gives the bare expression without delimiters, comments or preamble.
  if (mode == 4) {
    lines.AddLine(latex);
  } else if (settings_.LatexKind == 2) {
    lines.AddLine("<math>");
    lines.AddLine(latex);
    lines.AddLine("</math>");
  } else {
    bool document = settings_.LaTeXExpDocumentClass == 1;
    if (document) {
      lines.AddLine("\\documentclass[" + std::to_string(GetPreference()->GetLatexDocumentSize()) + "pt]{article}");
      for (const auto& p : k_packages) {
        if ((settings_.LaTeXExpPackages & p.bit) == 0) continue;
        for (const char* line : p.lines) {
          if (line != nullptr) lines.AddLine(line);
        }
      }
      lines.AddLine("\\begin{document}");
    }
    bool inline_math = settings_.LaTeXExpMathStyle == 0;
    lines.AddLine(inline_math ? "$" : "\\[");
    // The percent sign makes LaTeX skip the rest of the line, so these texts travel with the
    // formula without being typeset; each needs a line of its own.
    if (!translator_.empty()) lines.AddLine("%Translator " + translator_);
    lines.AddLine(latex);
    if (!native_data_.empty()) lines.AddLine("%Velmorant " + native_data_);
    if (!tex_.empty()) lines.AddLine("%TeX " + tex_);
    lines.AddLine(inline_math ? "$" : "\\]");
    if (document) lines.AddLine("\\end{document}");
  }
  out = lines.GetText();
  return true;
}

CMlVqfAsciiMath::CMlVqfAsciiMath(const AsciiMathExportSettings& settings)
    : vqf_reader(k_vqf_asciimath_policy), settings_(settings) {
  SetCompactFormat(settings_.CompactFormat != 0);
}

bool CMlVqfAsciiMath::OutputAsciiMath(std::string& out) {
  if (GetRoot() == nullptr) return false;
  std::string text = GetRoot()->GenerateAsciiMath(settings_);
  // For the text x^2, 1 gives `x^2`, 2 gives amath x^2 endamath, and 3 leaves out the closing
  // word; any other value adds nothing.
  switch (settings_.AsciiMathDelimiter) {
    case 1: out = "`" + text + "`"; break;
    case 2: out = "amath " + text + " endamath"; break;
    case 3: out = "amath " + text; break;
    default: out = text; break;
  }
  return true;
}

// Shares the AsciiMath reader and settings, but the delimiter switch above is not applied to query
// text.
bool CMlVqfAsciiMath::OutputQuery(std::string& out) {
  if (GetRoot() == nullptr) return false;
  out = GetRoot()->GenerateQuery(settings_);
  return true;
}

CMlVqfMathSpeech::CMlVqfMathSpeech(const SpeechExportSettings& settings)
    : vqf_reader(k_vqf_speech_policy), settings_(settings) {
  SetCompactFormat(settings_.CompactFormat != 0);
}

bool CMlVqfMathSpeech::OutputMathSpeech(std::string& out) {
  if (GetRoot() == nullptr) return false;
  out = GetRoot()->GenerateMathSpeech(settings_);
  return true;
}
