#pragma once
// The real-world corpus (tests/data/realworld): equations as users write them
// in LaTeX, with the MathML that KaTeX, Temml and MathJax made of each, and
// the sequence of characters of a MathML text with the variants the
// producers differ in folded to one form.
#include <string>
#include <vector>

namespace realworld {

struct equation {
  std::string id;
  bool display = false;
  std::string category;
  std::string latex;
};

// The equations of equations.tsv, in file order.
std::vector<equation> read_equations();

// The LaTeX as a user pastes it: between "\[" and "\]" for display math,
// between "$" signs inline.
std::string delimited_latex(const equation& e);

// The MathML file a producer ("katex", "temml", "mathjax") wrote for the id.
std::string producer_mathml(const std::string& producer, const std::string& id);

// The characters of the token elements of a MathML text in document order,
// folded (annotations, comments, blanks and invisible operators left out),
// as UTF-8.
std::string mathml_characters(const std::string& mathml);

// Ids expected to fail, by input kind ("latex", "katex", "temml", "mathjax"),
// from failing.tsv.
std::vector<std::string> expected_failures(const std::string& kind);

}  // namespace realworld
