/*
 * Feeds generated MathML and LaTeX to xmllint and pdflatex as outside programs and reports what
 * they make of it. Each public function writes its documents into a directory under the test
 * sandbox, runs a shell command there with the output sent to a file, and reads the result back
 * from disk. The two checks gather complaints, so an empty string means the tool accepted the
 * input; the width measurement gives an empty vector when the run fails. Nothing is kept between
 * calls but those files, and a later call with the same directory name writes over them.
 */
#include "tests/convert/consumers_check.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "convert/tree/xml/xml_text.h"
#include "tests/support/test_env.h"

namespace convert_test {

namespace {

std::string read_file(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string, with no error raised.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The preamble lines of a package word, as the LaTeX document writer makes them.
std::string preamble(uint32_t packages) {
  static const struct {
    uint32_t bit;
    const char* lines;
  } k_packages[] = {{0x1, "\\usepackage{amsmath}\n\\usepackage{amssymb}\n"}, {0x2, "\\usepackage{color}\n"},
                    {0x4, "\\usepackage{latexsym}\n"},  {0x10, "\\usepackage{txfonts}\n"},
                    {0x20, "\\usepackage{pxfonts}\n"},  {0x40, "\\usepackage{wasysym}\n"},
                    {0x200, "\\usepackage{eurosym}\n"}, {0x400, "\\usepackage{textcomp}\n"},
                    {0x800, "\\usepackage{fontenc}\n"}};
  std::string text = "\\documentclass{article}\n";
  // Lines come out in table order, whatever the caller combined: 0x3 gives amsmath, amssymb, then
  // color. Bits without an entry add nothing.
  for (const auto& p : k_packages) {
    if (packages & p.bit) text += p.lines;
  }
  return text;
}

// Every "! message" of a LaTeX log with the source line it names.
std::string latex_errors(const std::string& log, const std::string& source) {
  std::vector<std::string> lines;
  std::stringstream in(source);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string errors;
  size_t pos = 0;
  int shown = 0;
  // At most 40 errors are listed. The search resumes at the line end that closes the message,
  // since that same character may open the next match.
  while ((pos = log.find("\n! ", pos)) != std::string::npos && shown < 40) {
    size_t end = log.find('\n', pos + 1);
    std::string message = log.substr(pos + 1, end - pos - 1);
    size_t at = log.find("\nl.", end);
    std::string where;
    if (at != std::string::npos) {
      // Skips the line end and "l.", so "l.12 ..." reads as 12 and picks lines[11]. Zero or a
      // number past the source leaves the place blank.
      size_t number = std::strtoul(log.c_str() + at + 3, nullptr, 10);
      if (number >= 1 && number <= lines.size()) where = lines[number - 1];
    }
    errors += "  " + message + "  at: " + where + "\n";
    ++shown;
    pos = end;
  }
  // A run can fail without a "! " line, so the start of the log stands in for the errors.
  return errors.empty() ? log.substr(0, 2000) : errors;
}

std::string escape_shell(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace

std::string xmllint_check(const std::vector<std::string>& fragments) {
  std::filesystem::path dir = vq::test::sandbox_dir() / "xmllint";
  std::filesystem::create_directories(dir);
  std::filesystem::path dtd = vq::test::data_dir().parent_path().parent_path() / "resources" / "dtd" / "mathml.dtd";
  // A document that declares the MathML DTD itself finds it through a
  // catalog, as any consumer with the DTD installed would (never the network).
  std::filesystem::path catalog = dir / "catalog.xml";
  write_file(catalog, "<?xml version=\"1.0\"?>\n<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
                      "<public publicId=\"-//W3C//DTD MathML 2.0//EN\" uri=\"" + dtd.string() + "\"/>\n"
                      "<system systemId=\"http://www.w3.org/Math/DTD/mathml2/mathml2.dtd\" uri=\"" + dtd.string() +
                      "\"/>\n</catalog>\n");
  auto run = [&](const std::string& name, const std::string& doc) -> std::string {
    write_file(dir / name, doc);
    // The DTD is loaded for its entities but not validated against, so the made-up root "all" is
    // accepted. Every run writes the same log.txt, so it must be read before the next run.
    std::string command = "XML_CATALOG_FILES=" + escape_shell(catalog) + " xmllint --noout --loaddtd --nonet " +
                          escape_shell(dir / name) + " > " + escape_shell(dir / "log.txt") + " 2>&1";
    if (std::system(command.c_str()) == 0) return {};
    return read_file(dir / "log.txt");
  };
  std::string doc = "<!DOCTYPE all SYSTEM \"" + dtd.string() + "\">\n<all>\n";
  std::string complaints;
  int own = 0;
  // The converter's MathML is 8-bit text in the ANSI code page; a file writer
  // turns it into UTF-8, as here.
  for (const std::string& f : fragments) {
    std::string utf8 = xml_text_to_utf8(xml_wide_text(f));
    // A DOCTYPE may not stand inside an element, so such a fragment is checked as a document of
    // its own: own0.xml, own1.xml and so on.
    if (f.compare(0, 9, "<!DOCTYPE") == 0) {
      complaints += run("own" + std::to_string(own++) + ".xml", utf8);
    } else {
      doc += utf8 + "\n";
    }
  }
  doc += "</all>\n";
  return run("all.xml", doc) + complaints;
}

std::string pdflatex_check(const std::vector<latex_case>& cases, const std::string& label) {
  // Texts with the same package word share one document, so pdflatex starts once per distinct
  // word.
  std::map<uint32_t, std::vector<std::string>> by_packages;
  for (const latex_case& c : cases) by_packages[c.packages].push_back(c.text);
  std::string complaints;
  for (const auto& [packages, texts] : by_packages) {
    std::filesystem::path dir = vq::test::sandbox_dir() / ("latex_" + label + "_" + std::to_string(packages));
    std::filesystem::create_directories(dir);
    std::string doc = preamble(packages) + "\\begin{document}\n";
    for (const std::string& t : texts) doc += "\\[ " + t + " \\]\n";
    doc += "\\end{document}\n";
    write_file(dir / "doc.tex", doc);
    std::string command = "cd " + escape_shell(dir) +
                          " && pdflatex -interaction=nonstopmode -no-shell-escape doc.tex > out.txt 2>&1";
    // In nonstopmode pdflatex carries on past errors but still exits non-zero, so one run reports
    // several bad formulas.
    if (std::system(command.c_str()) == 0) continue;
    complaints += "packages " + std::to_string(packages) + ":\n" + latex_errors(read_file(dir / "out.txt"), doc);
  }
  return complaints;
}

std::vector<double> pdflatex_widths(const std::vector<std::string>& math, uint32_t packages, const std::string& label) {
  std::filesystem::path dir = vq::test::sandbox_dir() / ("widths_" + label);
  std::filesystem::create_directories(dir);
  std::string doc = preamble(packages) + "\\begin{document}\n";
  // Each formula is set in a box that is never printed, and its width goes to the log on a marked
  // line.
  for (const std::string& m : math) doc += "\\setbox0\\hbox{$" + m + "$}\\typeout{VQWIDTH \\the\\wd0}\n";
  doc += "\\end{document}\n";
  write_file(dir / "doc.tex", doc);
  const std::string command = "cd " + escape_shell(dir) +
                              " && pdflatex -interaction=nonstopmode -no-shell-escape doc.tex > out.txt 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<double> widths;
  const std::string log = read_file(dir / "doc.log");
  for (size_t at = log.find("VQWIDTH "); at != std::string::npos; at = log.find("VQWIDTH ", at + 1)) {
    // The marker is 8 characters long and strtod stops at the unit: "VQWIDTH 27.5pt" gives 27.5,
    // in TeX points.
    widths.push_back(std::strtod(log.c_str() + at + 8, nullptr));
  }
  // Widths are matched to formulas by position alone, so a differing count discards them all.
  return widths.size() == math.size() ? widths : std::vector<double>{};
}

}  // namespace convert_test
