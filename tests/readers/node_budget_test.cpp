// Every converter reader stops at the node budget: the read fails with an error
// that names the limit (and the sanitizers see that nothing of the tree is left).
#include <string>

#include "convert/tree/entry/conversion_entry_points.h"
#include "convert/tree/report/CMlError.h"
#include "core/base/input_refusal.h"
#include "core/base/node_budget.h"
#include "tests/readers/reader_fixture.h"

namespace readers_test {
namespace {

struct reader_case {
  const char* name;
  bool (*read)(const std::string&, std::string&);
  std::string (*text)(size_t letters);
};

std::string letters(size_t n) { return std::string(n, 'x'); }
// Letters and signs, each one a node.
std::string terms(size_t n) {
  std::string out;
  for (size_t i = 0; i < n; i += 2) out += "x+";
  return out;
}

const reader_case k_readers[] = {
    {"AsciiMath", [](const std::string& t, std::string& out) { return convert_asciimath_to_vqf(t, out, windows()); },
     terms},
    {"LaTeX",
     [](const std::string& t, std::string& out) {
       uint8_t flag = 0;
       std::string tex;
       return convert_latex_to_vqf(t, out, windows(), flag, tex);
     },
     [](size_t n) { return "$" + letters(n) + "$"; }},
    {"MathML", [](const std::string& t, std::string& out) { return convert_mathml_to_vqf(t, out, windows()); },
     [](size_t n) {
       std::string row = "<math><mrow>";
       for (size_t i = 0; i < n; ++i) row += "<mi>x</mi>";
       return row + "</mrow></math>";
     }},
};

class NodeBudget : public ::testing::TestWithParam<reader_case> {};

TEST_P(NodeBudget, AReaderRefusesATreePastTheBudgetAndSaysSo) {
  const reader_case& r = GetParam();
  take_input_refusal();
  std::string native;
  ASSERT_TRUE(r.read(r.text(1000), native));
  // The same text within a budget it passes (a budget around the read's own counts
  // too: the test need not make two hundred thousand nodes).
  const node_budget_scope smaller(500);
  EXPECT_FALSE(r.read(r.text(1000), native));
  EXPECT_EQ(CMlError::GetInstance().GetCode(), k_error_too_large);
  EXPECT_NE(CMlError::GetInstance().GetMessageText().find("200000 parts"), std::string::npos);
  EXPECT_EQ(take_input_refusal(), input_refusal::too_large);
}

INSTANTIATE_TEST_SUITE_P(Readers, NodeBudget, ::testing::ValuesIn(k_readers),
                         [](const ::testing::TestParamInfo<reader_case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace readers_test
