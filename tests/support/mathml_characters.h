#pragma once
// The characters a MathML text shows, for comparing the MathML we write with
// another producer's (KaTeX, Temml, MathJax, LibreOffice): the text of the
// token elements in document order, with what some elements show from their
// attributes (mfenced's delimiters and separators, the slash of a bevelled
// fraction, the bar menclose draws over or under its content), and without
// annotations, comments, white space, invisible operators and LibreOffice's
// box for an empty slot. Spellings that only differ in the producer are
// folded to one: U+2212 and "-", multiple primes and as many primes,
// combining, modifier and spacing accents, the forms of a bar, the styled
// letters of the mathematical alphanumerics and letter-like symbols, and the
// other pairs of the tables in mathml_characters.cpp.
#include <string>

namespace vq::test {

// Which spellings count as one.
enum class spellings {
  // Those KaTeX, Temml, MathJax and LibreOffice write apart for one symbol.
  markup,
  // Also those pandoc and LibreOffice lose in a Word document: a long arrow
  // written as the short one, "\setminus" as a backslash, "\ast" as "*".
  word_documents,
};

// The folded characters, as UTF-8.
std::string mathml_characters(const std::string& mathml, spellings folds = spellings::markup);

}  // namespace vq::test
