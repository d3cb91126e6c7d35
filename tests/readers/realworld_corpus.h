#pragma once
// The real-world corpus (tests/data/realworld): equations as users write them
// in LaTeX, with the MathML that KaTeX, Temml and MathJax made of each.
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

// Ids expected to fail, by input kind ("latex", "katex", "temml", "mathjax"),
// from failing.tsv.
std::vector<std::string> expected_failures(const std::string& kind);

}  // namespace realworld
