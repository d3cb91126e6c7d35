// Texts made to stop the text readers (AsciiMath, LaTeX, speech): chains and
// nestings far past the limit, a megabyte of one number, rows of hundreds of
// thousands of terms. Each is read, or refused with the limit it passed in
// words, and quickly: every reader works through its text once, whatever its shape.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "core/base/node_budget.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "tests/readers/reader_fixture.h"
#include "tests/support/fake_services.h"

namespace readers_test {
namespace {

std::string repeated(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

std::string nested(const std::string& open, const std::string& middle, const std::string& close, size_t times) {
  return repeated(open, times) + middle + repeated(close, times);
}

// A digit run of `n` digits.
std::string number(size_t n) {
  std::string out(n, '0');
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>('1' + i % 9);
  return out;
}

const std::string k_too_deep = "The equation is nested too deeply: Velmorant keeps at most 256 levels of nesting.";
const std::string k_too_large = "The equation is too large: Velmorant opens equations of at most 200000 parts.";
const std::string k_table_too_large = "The table is too large: Velmorant keeps at most 32 rows and 32 columns.";

using reader = std::function<bool(const std::string&, std::string&)>;

const reader k_asciimath = [](const std::string& text, std::string& native) {
  return convert_asciimath_to_vqf(text, native, windows());
};
const reader k_latex = [](const std::string& text, std::string& native) {
  uint8_t flag = 0;
  std::string tex;
  return convert_latex_to_vqf(text, native, windows(), flag, tex);
};
const reader k_speech = [](const std::string& text, std::string& native) {
  return convert_speech_to_vqf(text, native, windows());
};

// Two texts `read` reads to the same tree.
void expect_read_alike(const reader& read, const std::string& text, const std::string& same) {
  std::string native, same_native;
  ASSERT_TRUE(read(text, native)) << text << ": " << error_text();
  ASSERT_TRUE(read(same, same_native)) << same << ": " << error_text();
  EXPECT_EQ(content_of(native), content_of(same_native)) << text;
}

// "read" when the text converts and the editor loads what was written; else the
// text the user reads of the refusal, which must be the one noted for the command
// that tells the user.
std::string outcome(const reader& read, const std::string& text) {
  take_input_refusal();
  std::string native;
  if (read(text, native)) {
    EXPECT_EQ(take_input_refusal(), input_refusal::none);
    return editor_reads(native) ? "read" : "refused by the editor";
  }
  const std::string message = CMlError::GetInstance().GetMessageText();
  EXPECT_EQ(input_refusal_message(take_input_refusal()), message) << "not noted: " << message;
  return message;
}

struct hostile_case {
  const char* what;
  std::string text;
  std::string answer;
};

// A text past the node budget is refused once its reader has cut a budget's
// worth of it: a smaller budget around the read stands in for the editor's
// own, so that the test need not make two hundred thousand nodes.
constexpr int64_t k_test_budget = 20000;

void expect_answers(const reader& read, const std::vector<hostile_case>& cases) {
  for (const hostile_case& c : cases) {
    if (c.answer == k_too_large) {
      const node_budget_scope smaller(k_test_budget);
      EXPECT_EQ(outcome(read, c.text), c.answer) << c.what;
    } else {
      EXPECT_EQ(outcome(read, c.text), c.answer) << c.what;
    }
  }
}

TEST_F(ReaderTest, HostileAsciiMathIsReadOrRefusedByItsLimit) {
  expect_answers(k_asciimath, {
      // Commands each taking the next as its argument: nested as deep as the chain is long.
      {"sqrt x 20000", repeated("sqrt ", 20000) + "x", k_too_deep},
      {"sqrt x 10000", repeated("sqrt ", 10000) + "x", k_too_deep},
      {"sqrt x 5000", repeated("sqrt ", 5000) + "x", k_too_deep},
      {"sqrt x 2000", repeated("sqrt ", 2000) + "x", k_too_deep},
      {"sqrt x 100", repeated("sqrt ", 100) + "x", "read"},
      {"nested parentheses", nested("(", "x", ")", 100000), k_too_deep},
      {"parentheses at the limit", nested("(", "x", ")", 100), "read"},
      // Openers that never close are characters of one row, not nesting.
      {"1/( 100000", repeated("1/(", 100000), k_too_large},
      {"1 MB number", number(1 << 20), k_too_large},
      {"900 KB row", repeated("a+", 450 * 1024) + "a", k_too_large},
      {"64 KB row", repeated("a+", 32 * 1024) + "a", "read"},
      {"aliases", repeated("->", 50000), k_too_large},
  });
}

TEST_F(ReaderTest, HostileLatexIsReadOrRefusedByItsLimit) {
  expect_answers(k_latex, {
      {"nested fences", "$" + nested("\\left(", "x", "\\right)", 100000) + "$", k_too_deep},
      {"nested groups", "$" + nested("{", "x", "}", 300) + "$", k_too_deep},
      {"nested environments", "$" + nested("\\begin{matrix}", "x", "\\end{matrix}", 300) + "$", k_too_deep},
      {"chained roots", "$" + repeated("\\sqrt", 20000) + " x$", k_too_deep},
      // A megabyte of them: read to its end before the tree's depth is counted, the chain would overflow the stack.
      {"a megabyte of chained roots", "$" + repeated("\\sqrt", 200000) + " x$", k_too_deep},
      {"nested fractions", "$" + nested("\\frac{", "x", "}{y}", 150) + "$", k_too_deep},
      {"1 MB number", "$" + number(1 << 20) + "$", k_too_large},
      {"64 KB row", "$" + repeated("a+", 32 * 1024) + "a$", "read"},
      {"33 rows", "$\\begin{matrix}" + repeated("a\\\\", 32) + "a\\end{matrix}$", k_table_too_large},
  });
}

TEST_F(ReaderTest, HostileSpeechIsReadOrRefusedByItsLimit) {
  expect_answers(k_speech, {
      {"nested roots", repeated("squareroot ", 100000) + "x", k_too_deep},
      {"wrapped primes", "x" + repeated(" prime", 100000), k_too_deep},
      {"33 rows", "table 33 by 1 row 1 column 1 x", k_table_too_large},
      {"1 MB number", number(1 << 20), k_too_large},
      {"64 KB row", repeated("x plus ", 9000) + "y", "read"},
  });
}

// `measure` of the tree the editor makes of the native text the reader wrote;
// -1 when it refuses it.
int64_t of_written_tree(const std::string& native, int64_t (*measure)(const ceq*)) {
  vq::test::install_fake_services();
  ceqn doc;
  const int64_t found = read_native_document(doc, native) ? measure(doc.root) : -1;
  vq::test::reset_fake_services();
  return found;
}

// The nodes of the tree the editor makes of the native text; its deepest nesting.
int64_t written_nodes(const std::string& native) { return of_written_tree(native, count_tree_nodes); }
int64_t written_depth(const std::string& native) {
  return of_written_tree(native, [](const ceq* root) -> int64_t { return nesting_depth(root); });
}

// A text whose characters alone make more parts than the editor opens is
// refused by its reader as soon as it has counted them, before it builds the
// rest: the root box and 199,999 digits are read and opened, one digit more is
// refused (by the LaTeX reader before it builds a node, by the speech reader
// at the node past the budget, not at its own tree's larger limit).
TEST_F(ReaderTest, ATextIsRefusedAsSoonAsItsPartsPassTheNodeBudget) {
  const struct {
    const char* what;
    const reader& read;
    std::string (*wrap)(const std::string&);
    int64_t most_made;
  } cases[] = {
      {"LaTeX", k_latex, [](const std::string& digits) { return "$" + digits + "$"; }, 16},
      {"speech", k_speech, [](const std::string& digits) { return digits; }, k_node_budget + 16},
  };
  for (const auto& c : cases) {
    std::string native;
    ASSERT_TRUE(c.read(c.wrap(number(static_cast<size_t>(k_node_budget) - 1)), native)) << c.what << error_text();
    EXPECT_EQ(written_nodes(native), k_node_budget) << c.what;
    const node_budget_scope made(INT64_MAX);
    EXPECT_EQ(outcome(c.read, c.wrap(number(static_cast<size_t>(k_node_budget)))), k_too_large) << c.what;
    EXPECT_LE(made.used(), c.most_made) << c.what;
  }
}

// Fractions and roots count each of their parts too: a row of them past the
// budget is refused before its tree is built, one of exactly the budget's parts
// is read.
TEST_F(ReaderTest, ALatexRowOfTemplatesPastTheNodeBudgetIsRefusedBeforeItsTreeIsBuilt) {
  // A fraction is its template, two slots and its bar; a root its template, a slot and its sign.
  const std::string within = "$" + repeated("\\frac{}{}\\sqrt{}", 28571) + "xy$";
  std::string native;
  ASSERT_TRUE(k_latex(within, native)) << error_text();
  EXPECT_EQ(written_nodes(native), k_node_budget);
  const std::string fractions = "$" + repeated("\\frac{}{}", 50000) + "$";
  const std::string roots = "$" + repeated("\\sqrt{}", 66667) + "$";
  for (const std::string& past : {fractions, roots}) {
    const node_budget_scope made(INT64_MAX);
    EXPECT_EQ(outcome(k_latex, past), k_too_large) << past.substr(0, 12);
    EXPECT_LE(made.used(), 16) << past.substr(0, 12);
  }
}

// A square counts its template as well as its letter and its "2": a row of
// squares past the budget is refused by the speech reader, not left to the editor.
TEST_F(ReaderTest, ASpeechRowOfSquaresPastTheNodeBudgetIsRefusedByItsReader) {
  EXPECT_EQ(outcome(k_speech, repeated("x squared ", 66667)), k_too_large);
}

// A number is cut into its first digit, one token of its middle digits and its
// last digit: what it makes is what the same digits cut one by one make,
// whatever stands before or after it.
TEST_F(ReaderTest, ALatexNumberReadsAsItsDigitsOneByOne) {
  const struct {
    const char* number;
    const char* digits;
  } cases[] = {
      {"$1234567$", "$1 2 3 4 5 6 7$"},
      {"$\\sum 12345 x$", "$\\sum 1 2 3 4 5 x$"},
      {"$x^{12345}_{678}$", "$x^{1 2 3 4 5}_{6 7 8}$"},
      {"$12345^2 + 6789' - 12345_i$", "$1 2 3 4 5^2 + 6 7 8 9' - 1 2 3 4 5_i$"},
      {"$a\\!12345\\mathbf{67890}$", "$a\\!1 2 3 4 5\\mathbf{6 7 8 9 0}$"},
      {"$\\frac{12345}{6789}\\sqrt[123]{4567}$", "$\\frac{1 2 3 4 5}{6 7 8 9}\\sqrt[1 2 3]{4 5 6 7}$"},
      {"$\\begin{matrix}12345 & 6789\\end{matrix}$", "$\\begin{matrix}1 2 3 4 5 & 6 7 8 9\\end{matrix}$"},
      {"$\\oalign{12345\\crcr 6789}$", "$\\oalign{1 2 3 4 5\\crcr 6 7 8 9}$"},
  };
  for (const auto& c : cases) expect_read_alike(k_latex, c.number, c.digits);
}

TEST_F(ReaderTest, LatexTreeOfExactlyTheNestingLimitIsReadAndOneLevelMoreIsRefused) {
  // Root box, then a root template and its radicand box for each "\sqrt": 127 of them
  // and a letter make 256 levels; 128 with an empty radicand make 257.
  std::string native;
  ASSERT_TRUE(k_latex("$" + nested("\\sqrt{", "x", "}", 127) + "$", native)) << error_text();
  EXPECT_EQ(written_depth(native), k_max_nesting);
  EXPECT_EQ(outcome(k_latex, "$" + nested("\\sqrt{", "", "}", 128) + "$"), k_too_deep);
}

// A command whose argument is a command with arguments of its own is read
// from the tokens its chain was cut into once: the tree is the one the same
// chain written with each argument in its group gives, at any length below
// the limit and with options, second arguments and lines or accents between.
TEST_F(ReaderTest, ChainedCommandsReadAsTheirGroupedForms) {
  const struct {
    std::string chain;
    std::string grouped;
  } latex_cases[] = {
      {"$\\sqrt\\sqrt\\sqrt x$", "$\\sqrt{\\sqrt{\\sqrt{x}}}$"},
      {"$" + repeated("\\sqrt", 120) + " x$", "$" + nested("\\sqrt{", "x", "}", 120) + "$"},
      {"$\\sqrt[3]\\sqrt[n]\\cbrt x$", "$\\sqrt[3]{\\sqrt[n]{\\cbrt{x}}}$"},
      {"$\\frac\\sqrt a\\sqrt\\bar b+c$", "$\\frac{\\sqrt{a}}{\\sqrt{\\bar{b}}}+c$"},
      {"$\\overline\\hat\\vec\\mathbf\\sqrt x$", "$\\overline{\\hat{\\vec{\\mathbf{\\sqrt{x}}}}}$"},
      {"$\\fbox\\phantom\\overrightarrow\\frac12$", "$\\fbox{\\phantom{\\overrightarrow{\\frac{1}{2}}}}$"},
  };
  for (const auto& c : latex_cases) expect_read_alike(k_latex, c.chain, c.grouped);
  const struct {
    std::string chain;
    std::string grouped;
  } asciimath_cases[] = {
      {"sqrt sqrt sqrt x", "sqrt(sqrt(sqrt(x)))"},
      {repeated("sqrt ", 120) + "x", nested("sqrt(", "x", ")", 120)},
      {"root 3 root n sqrt x", "root(3)(root(n)(sqrt(x)))"},
      {"hat bar sqrt x + ul vec sqrt y", "hat(bar(sqrt(x))) + ul(vec(sqrt(y)))"},
      {"stackrel sqrt a sqrt hat b", "stackrel(sqrt(a))(sqrt(hat(b)))"},
      {"sqrt sqrt (a+b)/2", "sqrt(sqrt(a+b))/2"},
  };
  for (const auto& c : asciimath_cases) expect_read_alike(k_asciimath, c.chain, c.grouped);
}

}  // namespace
}  // namespace readers_test
