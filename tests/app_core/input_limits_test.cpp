// Files refused at an equation limit: a small EPS whose equation data unpacks past
// the node budget (its data block compresses a million letters into a few kilobytes),
// and text files nested too deeply or holding too large a table. Each open says the
// limit once, in its words, quickly, and the document stays as it was.
#include <string>
#include <vector>

#include "app/core/io/open_dispatch.h"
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

namespace {

std::string repeated(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

struct refused_file {
  const char* name;
  std::int32_t filter;  // of the Open dialog: 11 TeX, 12 AsciiMath, 13 speech, 14 all files
  std::string text;
  input_refusal why;
};

// Files whose readers refuse them at a limit: the user reads the limit once, in
// its words (no converter's name), and no reader of another kind reads the file instead.
std::vector<refused_file> refused_files() {
  return {
      {"chain.amath", 14, repeated("sqrt ", 20000) + "x", input_refusal::too_deep},
      {"chain.txt", 12, repeated("sqrt ", 20000) + "x", input_refusal::too_deep},
      {"fences.tex", 11, "$" + repeated("\\left(", 3000) + "x" + repeated("\\right)", 3000) + "$",
       input_refusal::too_deep},
      {"grid.tex", 14, "$\\begin{matrix}" + repeated("a\\\\", 40) + "a\\end{matrix}$", input_refusal::table_too_large},
      {"roots.mathtxt", 13, repeated("squareroot ", 3000) + "x", input_refusal::too_deep},
  };
}

TEST_F(AppCoreTest, ATextFileRefusedAtALimitIsToldTheLimitOnceByEitherOpen) {
  get_user_settings().CheckMissingFont = 0;
  for (const refused_file& f : refused_files()) {
    SCOPED_TRACE(f.name);
    spit(file(f.name), f.text);
    notes->clear();
    const size_t windows = frame.owned.size();
    EXPECT_FALSE(open_file_from_dialog(file(f.name).string(), f.filter));
    ASSERT_EQ(notes->entries().size(), 1u);
    EXPECT_EQ(notes->entries()[0].text, input_refusal_message(f.why));
    EXPECT_EQ(frame.owned.size(), windows);  // the window made for it is gone

    notes->clear();
    CVelmorantDoc& doc = new_document();
    const std::string before = native_of(doc);
    doc.OnOpenDocument(file(f.name).string());
    EXPECT_EQ(native_of(doc), before);
    ASSERT_EQ(notes->entries().size(), 1u);
    EXPECT_EQ(notes->entries()[0].text, input_refusal_message(f.why));
    EXPECT_EQ(take_input_refusal(), input_refusal::none);
  }
}

}  // namespace
