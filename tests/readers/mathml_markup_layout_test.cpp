// Layout the markup asks for and producers write: a large operator grouped
// alone in a row.
#include <gtest/gtest.h>

#include <string>

#include "tests/readers/realworld_corpus.h"
#include "tests/readers/reader_fixture.h"

namespace {

using namespace readers_test;

TEST_F(ReaderTest, ALargeOperatorGroupedAloneTakesWhatFollowsTheGroup) {
  expect_mathml({
      {"<mrow><mo>&#x2211;</mo></mrow><mi>x</mi>", "\\B{\\T(35){\\B{\\C(x)}\\L(450,1)}}"},
      {"<mrow><munderover><mo>&#x2211;</mo><mi>i</mi><mi>n</mi></munderover></mrow><mi>x</mi><mi>y</mi>",
       "\\B{\\T(39){\\B{\\C(x)}\\B{\\C(i)}\\B{\\C(n)}\\L(450,1)}\\C(y)}"},
      {"<mrow><mrow><msub><mo>&#x222B;</mo><mi>D</mi></msub></mrow></mrow><mi>f</mi>",
       "\\B{\\T(31){\\B{\\C(f)}\\B{\\C(D)}\\I(0,1)}}"},
      // A group of more than the operator is an operand of its own.
      {"<mrow><mo>&#x2211;</mo><mi>a</mi></mrow><mi>x</mi>", "\\B{\\T(35){\\B{\\C(a)}\\L(450,1)}\\C(x)}"},
      // Alone at the end of the row, the operand stays empty.
      {"<mi>x</mi><mrow><mo>&#x2211;</mo></mrow>", "\\B{\\C(x)\\T(35){\\B{}\\L(450,1)}}"},
      // A sum of a sum: the element after both is the inner one's operand.
      {"<mrow><mo>&#x2211;</mo></mrow><mrow><mo>&#x2211;</mo></mrow><mi>a</mi><mi>b</mi>",
       "\\B{\\T(35){\\B{\\T(35){\\B{\\C(a)}\\L(450,1)}}\\L(450,1)}\\C(b)}"},
      {"<mo>(</mo><mo>&#x222B;</mo><mo>&#x2211;</mo><mi>a</mi><mo>)</mo>",
       "\\B{\\T(0,3){\\B{\\T(30){\\B{\\T(35){\\B{\\C(a)}\\L(450,1)}}\\I(0,1)}}\\V(3)\\V(4)}}"},
  });
  // Temml's sum: its operand is the i after the group.
  const std::string temml = mathml_document(realworld::producer_mathml("temml", "bigop-sum"));
  EXPECT_NE(temml.find("\\T(39){\\B{\\C(i)}\\B{\\C(i)\\S(187)\\C(1)}\\B{\\C(n)}"), std::string::npos) << temml;
}

}  // namespace
