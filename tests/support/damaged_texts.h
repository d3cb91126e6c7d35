#pragma once
// Damaged texts, each with the reader that refuses it and that reader's
// reason: Convert, File > Open and Paste all refuse them so, and make nothing
// of them.
#include <string>
#include <vector>

#include "tests/support/mtef_bytes.h"

namespace vq::test {

struct damaged_text {
  const char* what;
  const char* file;    // the name a file of it has
  std::string text;
  const char* reader;  // as the messages name it
  const char* reason;  // the reader's, as its error record words it
  // Whether a paste meets it as a file of it is read: a clipboard's text ends
  // at its first NUL, and with no name to say it is TeX, a text that does not
  // look like TeX is AsciiMath's, which shows every character of it.
  bool pasted_as_read = true;
};

// MathType data whose matrix claims 255 rows and 255 columns (-1 and -1 to
// the reader: the counts are signed) and is followed by ENDs, in the comment
// lines a LaTeX file carries it in, before the file's own math.
inline std::string latex_carrying_a_damaged_matrix() {
  const bytes mtef = cat({v5::header(), v5::line({bytes{0x05, 0x00, 0, 0, 0, 0xFF, 0xFF}}), bytes(24, 0)});
  return "%MathType!MTEF!2!1!+-\n%" + mtef_text_form(mtef) + "!\n$y$\n";
}

inline std::vector<damaged_text> damaged_texts() {
  const char* latex = "Illegal Latex format";
  return {
      {"a fraction without its last argument", "fraction.tex", "\\frac{a}{", "LaTeX", latex},
      {"cut before its closing $", "cut.tex", "$\\frac{a}{b}+", "LaTeX", latex},
      {"cut in its second segment", "second.tex", "$x$ and $y+", "LaTeX", latex},
      // A "$" with TeX after it is math cut short, not the words' dollar sign.
      {"a price before TeX", "price.tex", "I paid $5\\times 2", "LaTeX", latex},
      {"100,000 unmatched }", "braces.tex", std::string(100000, '}'), "LaTeX", latex, false},
      {"1 MB of NUL bytes", "zeros.tex", std::string(1 << 20, '\0'), "LaTeX", latex, false},
      {"an Office Math file", "office.xml",
       "<m:oMathPara xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"><m:oMath><m:r><m:t>x"
       "</m:t></m:r></m:oMath></m:oMathPara>",
       "MathML", "Illegal MathML format"},
  };
}

}  // namespace vq::test
