#pragma once
// The native-text readers, one per output direction: MathML (CMlVqf), LaTeX
// (CMlVqfLtx), AsciiMath and query text (CMlVqfAsciiMath), speech text
// (CMlVqfMathSpeech). Construct, ReadVqf once, one output operation, destroy.
#include <string>

#include "convert/native/vqf_reader.h"
#include "convert/tree/settings/conversion_settings.h"

class CMlVqf : public vqf_reader {
 public:
  CMlVqf(const MathMLExportSettings& settings, std::string translator, std::string native_data, std::string tex);

  // The MathML document: a math element holding semantics, the presentation
  // markup and the annotations, optionally in an XHTML page.
  bool OutputMathML(std::string& out);

 private:
  MathMLExportSettings settings_;
  std::string translator_;
  std::string native_data_;
  std::string tex_;
};

class CMlVqfLtx : public vqf_reader {
 public:
  CMlVqfLtx(const LatexExportSettings& settings, std::string translator, std::string native_data, std::string tex);

  // mode 4: the bare LaTeX text; otherwise the form the settings' kind selects.
  bool OutputLatex(std::string& out, int16_t mode);
  const LatexExportSettings& Settings() const { return settings_; }

 private:
  LatexExportSettings settings_;
  std::string translator_;
  std::string native_data_;
  std::string tex_;
};

class CMlVqfAsciiMath : public vqf_reader {
 public:
  explicit CMlVqfAsciiMath(const AsciiMathExportSettings& settings);

  bool OutputAsciiMath(std::string& out);
  bool OutputQuery(std::string& out);

 private:
  AsciiMathExportSettings settings_;
};

class CMlVqfMathSpeech : public vqf_reader {
 public:
  explicit CMlVqfMathSpeech(const SpeechExportSettings& settings);

  bool OutputMathSpeech(std::string& out);

 private:
  SpeechExportSettings settings_;
};
