// convert --mathml|--latex|--asciimath|--query|--speech FILE.vqf
// Writes that format of the file's equation to standard output, as the
// editor's export does: the file is read into an equation and written as
// native text, which the converter turns into the format. A file the editor
// refuses, or a conversion that fails, gives a message and exit status 1.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"

namespace {

int usage() {
  std::cerr << "usage: convert --mathml|--latex|--asciimath|--query|--speech FILE.vqf\n";
  return 2;
}

bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  std::string format = argv[1];
  std::string path = argv[2];
  std::string text;
  if (!read_file(path, text)) {
    std::cerr << "convert: cannot read " << path << "\n";
    return 1;
  }
  ceqn doc;
  if (!read_native_document(doc, text)) {
    std::cerr << "convert: " << path << " is not a valid equation file\n";
    return 1;
  }
  std::string native = write_native_document(doc);
  std::string out;
  bool ok = false;
  if (format == "--mathml") {
    MathMLExportSettings s;
    ok = convert_vqf_to_mathml(native, out, s, "", "", "");
  } else if (format == "--latex") {
    LatexExportSettings s;
    s.LatexKind = 1;
    s.LaTeXExpPackages = 0x1;
    ok = convert_vqf_to_latex(native, out, s, "", "", "");
  } else if (format == "--asciimath") {
    ok = convert_vqf_to_asciimath(native, out, AsciiMathExportSettings{});
  } else if (format == "--query") {
    ok = convert_vqf_to_query_text(native, out, AsciiMathExportSettings{});
  } else if (format == "--speech") {
    SpeechExportSettings s;
    s.MathSpeechAllEndClause = 1;
    ok = convert_vqf_to_speech(native, out, s);
  } else {
    return usage();
  }
  if (!ok) {
    std::cerr << "convert: " << CMlError::GetInstance().GetMessageText() << " ("
              << CMlError::GetInstance().GetLocation() << ")\n";
    return 1;
  }
  std::cout << out;
  if (!out.empty() && out.back() != '\n') std::cout << "\n";
  std::string warnings = CMlWarning::GetInstance().GetWarningText();
  if (!warnings.empty()) std::cerr << warnings;
  return 0;
}
