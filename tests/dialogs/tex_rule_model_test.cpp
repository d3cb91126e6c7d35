/*
 * Checks the model of the TeX rule page, which edits a document's gap table. The left part picks
 * the row and the right part the column, and the chosen space is written to that cell at once as a
 * code, not as its list position. Row 11 is set apart: it holds the spaces for function names and,
 * in column 10, the option bits. One of those options decides how many parts the lists offer.
 */
#include "app/core/dialogs/style/shape_values.h"
#include "app/core/dialogs/style/tex_rule_model.h"
#include "core/model/ceqn_table.h"
#include "editor/ceqn_editor.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace vq::test {
namespace {

using TexRule = DialogModelTest;

std::string entry(std::int32_t position) { return k_space_width_entries[static_cast<std::size_t>(position)]; }

void use_default_gaps(ceqn& doc) {
  for (std::int32_t r = 0; r < k_gap_rows; ++r) {
    for (std::int32_t c = 0; c < k_gap_columns; ++c) doc.gap_table[r][c] = ceqn_table::get_default_gap(r, c);
  }
}

TEST_F(TexRule, ShowsAndWritesTheCellOfTwoParts) {
  ceqn_editor doc;
  // Fills the table with known gaps, so that the texts expected below do not depend on how a new
  // document starts.
  use_default_gaps(doc);
  tex_rule_model page(&doc);
  ASSERT_TRUE(page.open());
  EXPECT_EQ(entry(page.between()), "0 pt");  // ordinary on both sides
  page.choose_part(true, 3);                 // "Binary operator"
  page.choose_part(false, 4);                // "Relation"
  EXPECT_EQ(entry(page.between()), "1 pt");
  page.choose_part(true, 5);  // "Opening"
  EXPECT_EQ(page.picture(), 6);
  page.choose_part(true, 0);
  page.choose_part(false, 0);
  page.choose_between(6);  // "1/2 Em Space"
  // The list position 6 is stored as space code 4.
  EXPECT_EQ(doc.gap_table[0][0], 4);
  page.choose_function_space(false, 19);  // "1 pt" around function names
  page.choose_function_space(true, 2);    // "1/8 Em Space" between their letters
  // Position 19, "1 pt", has code 1 and goes to column 0 of row 11; position 2, "1/8 Em Space",
  // has code 7 and goes to column 1.
  EXPECT_EQ(doc.gap_table[11][0], 1);
  EXPECT_EQ(doc.gap_table[11][1], 7);
}

TEST_F(TexRule, LetterAndDigitClassesFollowTheirOption) {
  ceqn_editor doc;
  doc.gap_table[11][10] = option_letter_digit | option_integral_sizes;
  tex_rule_model page(&doc);
  page.open();
  EXPECT_EQ(page.part_count(), 11);
  EXPECT_TRUE(page.option(0));
  // Position 10 exists only while the option offers eleven parts; with nine, the last position is
  // 8, so this selection cannot survive the switch.
  page.choose_part(true, 10);  // "Numeric character"
  page.set_option(0, false);
  EXPECT_EQ(page.part_count(), 9);
  EXPECT_EQ(doc.gap_table[11][10], option_integral_sizes);  // bit 1 is not this page's
  // The left list lost its selection: the in-between list writes nothing.
  EXPECT_EQ(page.left(), -1);
  const std::int32_t before = doc.gap_table[10][0];
  page.choose_between(7);
  EXPECT_EQ(doc.gap_table[10][0], before);
  page.set_option(0, true);
  EXPECT_EQ(page.part_count(), 11);
  page.set_option(1, true);
  page.set_option(2, true);
  // The options are added to the bits already there, so the integral bit, which another page
  // edits, must come through.
  EXPECT_EQ(doc.gap_table[11][10], option_integral_sizes | option_letter_digit | option_decimal_comma |
                                       option_no_script_gaps);
}

TEST_F(TexRule, WithoutADocumentNothingIsWritten) {
  tex_rule_model page(nullptr);
  EXPECT_FALSE(page.open());
  EXPECT_EQ(page.part_count(), 0);
  // Without a document the call has nowhere to store the option, so it must be ignored, and the
  // option still reads as off.
  page.set_option(0, true);
  EXPECT_FALSE(page.option(0));
}

TEST_F(TexRule, RefillTakesTheSourcesOptionsWithoutTheirClicks) {
  ceqn_editor doc;
  tex_rule_model page(&doc);
  page.open();
  page.choose_part(true, 4);
  // Written behind the model's back: refill has to go back to the first part and read the cell
  // again to show code 6.
  doc.gap_table[0][0] = 6;
  page.refill(option_decimal_comma | option_letter_digit);
  EXPECT_EQ(page.left(), 0);
  EXPECT_EQ(entry(page.between()), "Full Em Space");
  EXPECT_TRUE(page.option(0));
  EXPECT_TRUE(page.option(1));
  EXPECT_FALSE(page.option(2));
  EXPECT_EQ(page.part_count(), 9);  // the click rule did not run
}

}  // namespace
}  // namespace vq::test
