// A small file whose equation data unpacks past the node budget (the data block of
// an EPS compresses a million letters into a few kilobytes) is refused at the open
// with a message naming the limit, quickly, and the document stays as it was.
#include <string>

#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "core/services/user_settings.h"
#include "tests/app_core/app_fixture.h"

namespace {

using vq::test::AppCoreTest;
using vq::test::minimal_native;

std::string eps_carrying(const std::string& native) {
  std::string digits, block;
  EXPECT_TRUE(pack_native_text(native, digits));
  write_eps_data_block(digits, block);
  return "%!PS-Adobe-3.0 EPSF-3.0\r%%BoundingBox: 0 0 10 12\r%%Baseline: 9\r" + block + "%%EndComments\r";
}

TEST_F(AppCoreTest, AnEquationThatUnpacksPastTheNodeBudgetIsRefusedByName) {
  get_user_settings().CheckMissingFont = 0;
  const std::string huge = minimal_native("\\B{\\C(" + std::string(5 * k_node_budget, 'x') + ")}");
  const std::string eps = eps_carrying(huge);
  ASSERT_LT(eps.size(), 100000u);
  spit(file("huge.eps"), eps);
  CVelmorantDoc& doc = new_document();
  const std::string before = native_of(doc);
  EXPECT_TRUE(doc.OnOpenDocument(file("huge.eps").string()));
  EXPECT_EQ(native_of(doc), before);
  ASSERT_FALSE(notes->entries().empty());
  EXPECT_EQ(notes->entries().back().text, input_refusal_message(input_refusal::too_large));

  // The same equation within the budget opens.
  spit(file("fits.eps"), eps_carrying(minimal_native("\\B{\\C(" + std::string(1000, 'x') + ")}")));
  notes->clear();
  CVelmorantDoc& fits = new_document();
  EXPECT_TRUE(fits.OnOpenDocument(file("fits.eps").string()));
  EXPECT_NE(native_of(fits).find(std::string(1000, 'x')), std::string::npos);
  EXPECT_TRUE(notes->entries().empty());
}

}  // namespace
