#pragma once
// Real consumers of converter output: xmllint for MathML and pdflatex for
// LaTeX. Each returns "" when the consumer accepts everything, else its
// complaint.
#include <cstdint>
#include <string>
#include <vector>

namespace convert_test {

// All fragments in one document that names the program's MathML entity DTD.
std::string xmllint_check(const std::vector<std::string>& fragments);
// One LaTeX document per package word; each text on its own line in math mode
// (multi-line environments inside display math).
struct latex_case {
  std::string text;
  uint32_t packages;
};
std::string pdflatex_check(const std::vector<latex_case>& cases, const std::string& label);
// The width in points of each text set by pdflatex in text-style math (in one
// document of the package word); empty when pdflatex refused the document.
std::vector<double> pdflatex_widths(const std::vector<std::string>& math, uint32_t packages, const std::string& label);

}  // namespace convert_test
