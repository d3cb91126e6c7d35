#pragma once
// Layout tests on the fake font back-end: every face resolves to one table
// face whose glyphs are boxes of round sizes. The document is set to a full
// size of 10 pt at zoom 1000 %, so one em is 100 device units and the table's
// thousandths divide by 10: a default glyph advances 50, its ink runs 5..45
// (width 40) and reaches 70 above the baseline; "M" is one em wide (100);
// parentheses reach 95 above and 25 below the baseline.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/model/ceqn.h"

class ceq;

namespace vq::test {

class layout_test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A root box holding one plain character per byte, restyled automatically
  // and made the document's root (owned by the fixture).
  ceq* make_row(std::string_view text);
  // The children of a box, in order.
  static std::vector<ceq*> children(const ceq* box);
  // Box lefts of the children.
  static std::vector<int32_t> lefts(const ceq* box);

  ceqn doc;
};

}  // namespace vq::test
