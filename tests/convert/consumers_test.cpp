// After every test of the program: the MathML and LaTeX the tests made are fed
// to real consumers (xmllint, pdflatex) and must be accepted.
#include <gtest/gtest.h>

#include "tests/convert/consumers_check.h"
#include "tests/convert/tree_fixture.h"

namespace {

class ConsumerCheck : public ::testing::Environment {
 public:
  void TearDown() override {
    const auto& mathml = convert_test::recorded_mathml();
    if (!mathml.empty()) {
      std::string complaint = convert_test::xmllint_check(mathml);
      EXPECT_EQ(complaint, "") << "MathML output refused by xmllint";
    }
    std::vector<convert_test::latex_case> cases;
    for (const auto& r : convert_test::recorded_latex_outputs()) cases.push_back({r.text, r.packages});
    if (!cases.empty()) {
      std::string complaint = convert_test::pdflatex_check(cases, "tree");
      EXPECT_EQ(complaint, "") << "LaTeX output refused by pdflatex";
    }
  }
};

const auto* const k_registered = ::testing::AddGlobalTestEnvironment(new ConsumerCheck);

}  // namespace
