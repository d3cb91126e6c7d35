// libFuzzer target: the converter's native-text readers on arbitrary bytes.
// Every reader either refuses the text with an error or reads it, and what it
// reads must write out in its format.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/native/CMlVqf.h"
#include "convert/tree/report/conversion_report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // The last byte's low bit chooses the compact settings keywords.
  int16_t compact = size > 0 ? static_cast<int16_t>(data[size - 1] & 1) : 0;
  std::string out;

  clear_conversion_reports();
  MathMLExportSettings mathml;
  mathml.CompactFormat = compact;
  CMlVqf mathml_reader(mathml, "", "", "");
  if (mathml_reader.ReadVqf(text)) mathml_reader.OutputMathML(out);
  else if (CMlError::GetInstance().GetCode() == 0) __builtin_trap();  // a refusal always says why

  LatexExportSettings latex;
  latex.CompactFormat = compact;
  latex.LaTeXExpPackages = 0xFFF;
  CMlVqfLtx latex_reader(latex, "", "", "");
  if (latex_reader.ReadVqf(text)) latex_reader.OutputLatex(out, 0);

  AsciiMathExportSettings ascii;
  ascii.CompactFormat = compact;
  CMlVqfAsciiMath ascii_reader(ascii);
  if (ascii_reader.ReadVqf(text)) {
    ascii_reader.OutputAsciiMath(out);
    ascii_reader.OutputQuery(out);
  }

  SpeechExportSettings speech;
  speech.CompactFormat = compact;
  CMlVqfMathSpeech speech_reader(speech);
  if (speech_reader.ReadVqf(text)) speech_reader.OutputMathSpeech(out);
  return 0;
}
