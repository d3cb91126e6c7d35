// convert --mathml|--latex|--asciimath|--query|--speech FILE.vqf
// Writes that format of the file's equation to standard output, as the
// editor's export does: the file is read into an equation and written as
// native text, which the converter turns into the format. A file the editor
// refuses, or a conversion that fails, gives a message and exit status 1.
//
// convert --from-latex|--from-mathml|--from-office-math FILE
// Writes the native text of the equation a LaTeX or MathML file holds, as a
// paste or an open of the file makes it ("$$" pairs read as display math), or
// of one Office Math element ("m:oMath", as a Word document holds it) as the
// Word import reads it. The process treats its heap as the editor's does.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/report/warning_reading.h"
#include "core/base/input_refusal.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "core/services/text_helpers.h"
#include "import/tex/tex_import.h"
#include "import/word/omml_converter.h"
#include "import/word/word_import_log.h"
#include "platform/file_bytes.h"
#include "platform/process_memory.h"

namespace {

int usage() {
  std::cerr << "usage: convert --mathml|--latex|--asciimath|--query|--speech FILE.vqf\n"
               "       convert --from-latex|--from-mathml|--from-office-math FILE\n";
  return 2;
}

// Equation files are small; a larger file is no equation.
constexpr std::uintmax_t k_max_file = 64u << 20;

// Only a regular file is read: a pipe would wait for a writer, a device would never end.
bool read_file(const std::string& path, std::string& text) {
  std::optional<std::string> bytes = vq::platform::read_file_bytes(path, k_max_file);
  if (!bytes) return false;
  text = std::move(*bytes);
  return true;
}

// One line on standard error: a message box's line breaks become blanks.
int report(std::string message) {
  for (char& c : message) {
    if (c == '\n') c = ' ';
  }
  std::cerr << "convert: " << message << "\n";
  return 1;
}

// A file the reader refused, as File Open tells it: the limit it passed, or
// what is wrong with it. Where in the converter it arose means nothing to a user.
int report_import_failure(const char* source) {
  if (std::string limit = input_refusal_message(take_input_refusal()); !limit.empty()) return report(limit);
  return report(import_failure_sentence(source));
}

int report_export_failure() {
  std::string reason = conversion_failure_sentence();
  if (reason.empty()) reason = CMlError::GetInstance().GetMessageText() + ".";
  return report("Error while Exporting!! " + reason);
}

// The native text of a LaTeX or MathML text, with the warnings on standard error.
int import_markup(const std::string& format, const std::string& text) {
  ImportSettings settings;
  std::string native;
  bool ok = false;
  const char* source = format == "--from-latex" ? "LaTeX" : format == "--from-mathml" ? "MathML" : "Office Math";
  if (format == "--from-mathml") {
    ok = convert_mathml_to_vqf(text, native, settings);
  } else if (format == "--from-office-math") {
    word_import_log log(false);
    settings.IgnoreDTDPath = 1;  // as the Word import reads its equations
    ok = convert_omml_to_vqf(text, settings, log, native);
  } else {
    std::uint8_t direct = 0;
    std::string tex;
    // As an open of the file reads it: a "$$" pair is display math.
    ok = convert_latex_to_vqf(display_dollars_as_brackets(text), native, settings, direct, tex);
    if (ok && direct == 1 && !tex_import_document(tex, native)) {
      std::cerr << "convert: the TeX reader refused the display math\n";
      return 1;
    }
  }
  if (!ok) return report_import_failure(source);
  std::cout << native;
  std::string warnings = CMlWarning::GetInstance().GetWarningText();
  if (!warnings.empty()) std::cerr << warnings;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  vq::platform::keep_freed_memory();
  if (argc != 3) return usage();
  std::string format = argv[1];
  std::string path = argv[2];
  std::string text;
  if (!read_file(path, text)) {
    std::cerr << "convert: cannot read " << path << " (not a readable file of at most 64 MB)\n";
    return 1;
  }
  if (format == "--from-latex" || format == "--from-mathml" || format == "--from-office-math") {
    return import_markup(format, text);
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
  if (!ok) return report_export_failure();
  std::cout << out;
  if (!out.empty() && out.back() != '\n') std::cout << "\n";
  std::string warnings = CMlWarning::GetInstance().GetWarningText();
  if (!warnings.empty()) std::cerr << warnings;
  return 0;
}
