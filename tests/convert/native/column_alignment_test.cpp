// A matrix whose columns align each their own way ("lcr") keeps them through
// every writer that can say so and back through its reader.
#include <gtest/gtest.h>

#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/conversion_report.h"
#include "tests/convert/native_fixture.h"
#include "tests/convert/tree_fixture.h"

namespace {

using namespace convert_test;

// Left, centred and right columns; the matrix's own value is the first's.
const std::string k_lcr = "\\B{\\T(47,2,3,0,0){\\R(0,0){\\B{\\C(a)}\\B{\\C(xx)}}\\R(1,0){\\B{\\C(b)}\\B{\\C(yy)}}"
                          "\\R(2,0){\\B{\\C(c)}\\B{\\C(zz)}}}}";

// The three columns of a native text in order, each with its own alignment.
bool has_lcr_columns(const std::string& native) {
  const size_t left = native.find("\\R(0,0){\\B{\\C(a)}");
  const size_t centre = native.find("\\R(1,0){\\B{\\C(b)}");
  const size_t right = native.find("\\R(2,0){\\B{\\C(c)}");
  return left != std::string::npos && centre != std::string::npos && right != std::string::npos && left < centre &&
         centre < right;
}

ImportSettings windows() {
  ImportSettings s;
  s.CreatorVersion = 842;
  return s;
}

TEST_F(ConvertTest, EachColumnsAlignmentSurvivesMathML) {
  std::string mathml, back;
  ASSERT_TRUE(convert_vqf_to_mathml(native_of(k_lcr), mathml, MathMLExportSettings{}, "", "", ""));
  EXPECT_NE(mathml.find("<mtd columnalign=\"left\">"), std::string::npos) << mathml;
  EXPECT_NE(mathml.find("<mtd columnalign=\"right\">"), std::string::npos) << mathml;
  ASSERT_TRUE(convert_mathml_to_vqf(mathml, back, windows())) << mathml;
  EXPECT_TRUE(has_lcr_columns(back)) << back;
}

TEST_F(ConvertTest, EachColumnsAlignmentSurvivesLatex) {
  std::string latex, back, tex;
  uint8_t flag = 0;
  ASSERT_TRUE(convert_vqf_to_latex(native_of(k_lcr), latex, LatexExportSettings{}, "", "", ""));
  EXPECT_NE(latex.find("\\begin{array}{lcr}"), std::string::npos) << latex;
  ASSERT_TRUE(convert_latex_to_vqf(latex, back, windows(), flag, tex)) << latex;
  EXPECT_TRUE(has_lcr_columns(back)) << back;
}

}  // namespace
