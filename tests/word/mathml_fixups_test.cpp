/*
 * Pins the MathML repairs in two ways: alone, on small hand-written bodies with an exact expected
 * result, and at the end of the conversion from Office Math, where a fragment of the output has to
 * appear. The repairs take a parse first and then a run that writes the text. A parse that fails
 * leaves its code in the log, which each case creates anew. The converter cases rely on the same
 * repairs, so a change to a pass can show up in both groups.
 */
#include "import/word/mathml_fixups.h"

#include <gtest/gtest.h>

#include "import/word/omml_converter.h"
#include "import/word/word_import_log.h"

namespace {

std::string repaired(const std::string& body, int32_t* code = nullptr) {
  word_import_log log(false);
  mathml_fixups fixups(log, 0);
  std::string out;
  // The run is reached only after a parse that succeeded; the code is copied from the log in
  // either case, so it can be looked at after a failure as well.
  const bool ok = fixups.parse("<math>" + body + "</math>") && fixups.run(out);
  if (code) *code = log.code;
  if (!ok) return "(failed)";
  // Compare the body only.
  const size_t open = out.find("<math>");
  // The last end tag is searched for, so the whole body is kept. The 6 in the next line is the
  // length of "<math>"; when either tag is missing the full output is returned, which makes the
  // mismatch readable.
  const size_t close = out.rfind("</math>");
  return (open == std::string::npos || close == std::string::npos) ? out : out.substr(open + 6, close - open - 6);
}

TEST(mathml_fixups, Passes) {
  // Most cases turn on how many children an element may have: one for msqrt, two for mover and
  // msup, three for munderover and msubsup, with the surplus wrapped in an mrow. In a mover the
  // surplus belongs to the script, unless the last child is a known accent such as U+0302, when it
  // belongs to the base. A repeated function name goes together with its U+2061, but only when
  // that operator stands between the two.
  const struct {
    const char* name;
    const char* in;
    const char* out;
  } cases[] = {
      {"duplicate function name removed",
       "<mrow><mi>sin</mi></mrow><mo>\xE2\x81\xA1</mo><mrow><mi>sin</mi></mrow><mi>x</mi>",
       "<mrow><mi>sin</mi></mrow><mi>x</mi>"},
      {"a name written once kept",
       "<mrow><mi>sin</mi></mrow><mo>\xE2\x81\xA1</mo><mrow><mi>x</mi></mrow><mi>y</mi>",
       "<mrow><mi>sin</mi></mrow><mo>\xE2\x81\xA1</mo><mrow><mi>x</mi></mrow><mi>y</mi>"},
      {"name without the application operator kept", "<mrow><mi>sin</mi></mrow><mo>+</mo><mi>x</mi><mi>y</mi>",
       "<mrow><mi>sin</mi></mrow><mo>+</mo><mi>x</mi><mi>y</mi>"},
      {"a question mark is no function application",
       "<mrow><mi>sin</mi></mrow><mo>?</mo><mi>x</mi><mi>y</mi>",
       "<mrow><mi>sin</mi></mrow><mo>?</mo><mi>x</mi><mi>y</mi>"},
      {"square root children grouped", "<msqrt><mi>a</mi><mo>+</mo><mi>b</mi></msqrt>",
       "<msqrt><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow></msqrt>"},
      {"accent base grouped before a known hat", "<mover><mi>a</mi><mi>b</mi><mi>c</mi><mo>\xCC\x82</mo></mover>",
       "<mover><mrow><mi>a</mi><mi>b</mi><mi>c</mi></mrow><mo>\xCC\x82</mo></mover>"},
      {"mover script grouped after the base", "<mover><mi>a</mi><mi>b</mi><mi>c</mi></mover>",
       "<mover><mi>a</mi><mrow><mi>b</mi><mi>c</mi></mrow></mover>"},
      {"munderover middle grouped", "<munderover><mo>x</mo><mi>a</mi><mi>b</mi><mi>c</mi></munderover>",
       "<munderover><mo>x</mo><mrow><mi>a</mi><mi>b</mi></mrow><mi>c</mi></munderover>"},
      {"msubsup subscripts grouped", "<msubsup><mi>x</mi><mi>i</mi><mi>j</mi><mn>2</mn></msubsup>",
       "<msubsup><mi>x</mi><mrow><mi>i</mi><mi>j</mi></mrow><mn>2</mn></msubsup>"},
      {"msup script grouped", "<msup><mi>x</mi><mn>2</mn><mi>k</mi></msup>",
       "<msup><mi>x</mi><mrow><mn>2</mn><mi>k</mi></mrow></msup>"},
      {"prefixed names get a prefixed mrow",
       "<mml:msub xmlns:mml=\"urn:x\"><mml:mi>x</mml:mi><mml:mi>i</mml:mi><mml:mi>j</mml:mi></mml:msub>",
       "<mml:msub xmlns:mml=\"urn:x\"><mml:mi>x</mml:mi><mml:mrow><mml:mi>i</mml:mi><mml:mi>j</mml:mi></mml:mrow>"
       "</mml:msub>"},
      {"mi prefix stripped", "<mi>  &amp;x</mi><mi> &amp;y</mi>", "<mi>x</mi><mi> &amp;y</mi>"},
  };
  for (const auto& c : cases) EXPECT_EQ(repaired(c.in), c.out) << c.name;
}

TEST(mathml_fixups, MalformedMathMLLeavesCode10) {
  word_import_log log(false);
  mathml_fixups fixups(log, 0);
  // Calls parse directly, because repaired() would turn the failure into a text and hide which of
  // the two steps gave it.
  EXPECT_FALSE(fixups.parse("<math><mi>x</math>"));
  EXPECT_EQ(log.code, 10);
}

TEST(omml_converter, StylesheetGivesRepairableMathML) {
  // The markup uses the prefix m without declaring it, so the converter has to accept an equation
  // cut out of its part. The root of two runs comes back with one mrow inside msqrt, and the
  // function with properties has neither U+2061 nor a second name: both are shapes the repairs
  // leave, so they must run after the conversion.
  const struct {
    const char* name;
    const char* omml;
    const char* contains;
  } cases[] = {
      {"fraction", "<m:f><m:num><m:r><m:t>1</m:t></m:r></m:num><m:den><m:r><m:t>x</m:t></m:r></m:den></m:f>",
       "<mml:mfrac><mml:mrow><mml:mn>1</mml:mn></mml:mrow><mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mfrac>"},
      {"square root of two runs",
       "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e><m:r><m:t>a</m:t></m:r><m:r><m:t>+</m:t>"
       "</m:r></m:e></m:rad>",
       "<mml:msqrt><mml:mrow><mml:mi>a</mml:mi><mml:mo>+</mml:mo></mml:mrow></mml:msqrt>"},
      {"function", "<m:func><m:fName><m:r><m:t>sin</m:t></m:r></m:fName><m:e><m:r><m:t>x</m:t></m:r></m:e></m:func>",
       "<mml:mrow><mml:mrow><mml:mi>sin</mml:mi></mml:mrow><mml:mo>\xE2\x81\xA1</mml:mo><mml:mrow><mml:mi>x</mml:mi>"},
      {"function with properties keeps one name",
       "<m:func><m:funcPr><m:ctrlPr/></m:funcPr><m:fName><m:r><m:t>sin</m:t></m:r></m:fName><m:e><m:r><m:t>x</m:t>"
       "</m:r></m:e></m:func>",
       "<mml:mrow><mml:mrow><mml:mi>sin</mml:mi></mml:mrow><mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mrow>"},
      {"sum with limits below and above",
       "<m:nary><m:naryPr><m:chr m:val=\"\xE2\x88\x91\"/></m:naryPr><m:sub><m:r><m:t>i</m:t></m:r></m:sub><m:sup>"
       "<m:r><m:t>n</m:t></m:r></m:sup><m:e><m:r><m:t>i</m:t></m:r></m:e></m:nary>",
       "<mml:munderover><mml:mo>\xE2\x88\x91</mml:mo>"},
      {"delimiters", "<m:d><m:e><m:r><m:t>x</m:t></m:r></m:e></m:d>",
       "<mml:mfenced close=\")\" open=\"(\" separators=\"\"><mml:mrow><mml:mrow><mml:mi>x</mml:mi></mml:mrow></mml:mrow>"},
  };
  for (const auto& c : cases) {
    word_import_log log(false);
    std::string mathml;
    ASSERT_TRUE(omml_to_repaired_mathml(std::string("<m:oMath>") + c.omml + "</m:oMath>", 0, log, mathml)) << c.name;
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text: the declaration, then a math element with the prefix mml.
    EXPECT_EQ(mathml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><mml:math", 0), 0u)
        << mathml;
    // Only a fragment is asked for, but it is compared as text, so even the order of the
    // attributes close, open and separators on mfenced counts.
    EXPECT_NE(mathml.find(c.contains), std::string::npos) << c.name << "\n" << mathml;
  }
}

}  // namespace
