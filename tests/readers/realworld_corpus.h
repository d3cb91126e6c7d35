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

// Whether the producer wrote a file for the id (pandoc and LibreOffice could
// not convert every equation).
bool has_producer_mathml(const std::string& producer, const std::string& id);

// The MathML written by hand (handwritten/<id>.mml) with the characters a
// renderer shows for it, from handwritten.tsv.
struct handwritten {
  std::string id;
  std::string characters;
  std::string what;
};
std::vector<handwritten> read_handwritten();

// The text with every entity the MathML DTD names written as the numeric
// reference it stands for (LibreOffice writes "&infin;").
std::string with_numeric_references(const std::string& mathml);

// Ids expected to fail, by input kind ("latex", "katex", "temml", "mathjax"),
// from failing.tsv.
std::vector<std::string> expected_failures(const std::string& kind);

}  // namespace realworld
