// The characters the corpus tests compare: what a MathML text shows, with
// the producers' spellings folded, and with the Word producers' losses folded
// for the Word documents only.
#include <gtest/gtest.h>

#include "tests/support/mathml_characters.h"

namespace vq::test {
namespace {

// One row is one input with up to two expected texts. The test reads mathml twice, once with the
// default spellings and once with those of the Word documents. A null word says that both readings
// must agree, so such a row also proves that the Word folding leaves its characters alone. what is
// only printed, to name the row when it fails.
struct characters_case {
  const char* what;
  const char* mathml;
  const char* markup;
  const char* word;  // null: as markup
};

// clang-format off
const characters_case k_cases[] = {
    {"token text only; annotations, comments and stray text left out",
     "<math><semantics><mrow><mi>x</mi> <mo>+</mo><mn>1</mn></mrow>stray<!-- <mi>z</mi> -->"
     "<annotation encoding=\"application/x-tex\">x+1</annotation></semantics></math>", "x+1", nullptr},
    {"prefixed names, an annotation holding markup",
     "<m:math><m:mi>a</m:mi><m:annotation-xml><m:mi>b</m:mi></m:annotation-xml><m:mi>c</m:mi></m:math>", "ac",
     nullptr},
    {"character references; an unknown entity stays as text",
     "<mo>&#x2212;</mo><mi>&lt;</mi><mn>&#51;</mn><mi>&amp;</mi><mi>&foo;</mi>", "-<3&&foo;", nullptr},
    {"mfenced: parentheses and commas by default",
     "<mfenced><mi>a</mi><mi>b</mi><mi>c</mi></mfenced>", "(a,b,c)", nullptr},
    {"mfenced: its delimiters, separators in turn and the last one repeated",
     "<mfenced open=\"[\" close='}' separators=\"; |\"><mi>a</mi><mi>b</mi><mi>c</mi><mi>d</mi></mfenced>",
     "[a;b|c|d}", nullptr},
    {"mfenced without content", "<mfenced open=\"{\"/><mi>x</mi>", "{)x", nullptr},
    {"the slash of a bevelled fraction",
     "<mfrac bevelled=\"true\"><mn>1</mn><mn>2</mn></mfrac><mfrac><mn>3</mn><mn>4</mn></mfrac>", "1/234",
     nullptr},
    {"a rule over or under the content is a bar; a frame is none",
     "<menclose notation=\"top\"><mi>x</mi></menclose><menclose notation=\"bottom\"><mi>y</mi></menclose>"
     "<menclose notation=\"top bottom left right\"><mi>z</mi></menclose>", "x\u203Ey\u203Ez", nullptr},
    {"primes: typed, double, triple", "<mi>f</mi><mo>'</mo><mo>\u2033</mo><mo>\u2034</mo>",
     "f\u2032\u2032\u2032\u2032\u2032\u2032", nullptr},
    {"the forms of a bar and of an accent",
     "<mo>\u00AF</mo><mo>\u02C9</mo><mo>\u2015</mo><mo>\u0302</mo><mo>\u02C6</mo><mo>\u20D7</mo>",
     "\u203E\u203E\u203E^^\u2192", nullptr},
    {"styled letters, digits and Greek, and the letter-like ones; script l stays",
     "<mi>\U0001D431</mi><mn>\U0001D7D0</mn><mi>\U0001D736</mi><mi>\u211D</mi><mi>\u2113</mi>",
     "x2\u03B1R\u2113", nullptr},
    {"spaces, invisible operators and LibreOffice's empty slot dropped",
     "<mtext>a\u00A0b\u2009</mtext><mo>\u2062</mo><mi>c</mi><mi>\u2751</mi>", "abc", nullptr},
    {"long arrows, set minus and the asterisk: one with the Word documents only",
     "<mo>\u27F6</mo><mo>\u2216</mo><mo>*</mo><mo>\u2217</mo>", "\u27F6\u2216*\u2217",
     "\u2192\\\u2217\u2217"},
    {"an n-ary operator is not the binary one", "<mo>\u2A01</mo><mo>\u22C3</mo>", "\u2A01\u22C3", nullptr},
};
// clang-format on

TEST(mathml_characters, ShowTheTokensAndTheMarksOfTheirElementsFolded) {
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
  for (const characters_case& c : k_cases) {
    // A traced row: the separators "; |" lose their blank and leave ";" and "|". The first gap
    // takes ";", the second "|", and the third repeats "|", which gives "[a;b|c|d}" with the row's
    // own delimiters.
    EXPECT_EQ(mathml_characters(c.mathml), c.markup) << c.what;
    // The only row with a word text shows the difference: the long arrow becomes U+2192, the set
    // minus a backslash, and the typed asterisk U+2217, so that it equals the operator after it.
    // By default the four stay as they are.
    EXPECT_EQ(mathml_characters(c.mathml, spellings::word_documents), c.word ? c.word : c.markup) << c.what;
  }
}

}  // namespace
}  // namespace vq::test
