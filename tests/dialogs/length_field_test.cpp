/*
 * Drives a length field the way a dialog does: open() takes a stored length, edit() takes typed
 * text, choose_unit() converts to another list entry and read() gives the length back. Both open()
 * and edit() return a message id when the value was refused, and by then the text has been
 * replaced. What counts as refused depends on the check given to the constructor: a range for the
 * unit, a silent clamp or the equation width limit. The kind of unit list decides which unit an
 * entry index stands for.
 */
#include "app/core/dialogs/style/length_field.h"
#include "core/services/message_texts.h"
#include "editor/ceqn_editor.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace vq::test {
namespace {

using LengthField = DialogModelTest;

TEST(TrimNumberText, TrailingZerosAndALonePoint) {
  // Zeros go first and then a point left at the end, so 12.000 becomes 12. Without a point nothing
  // is cut, which keeps 120 from turning into 12.
  const std::pair<const char*, const char*> cases[] = {
      {"2.500", "2.5"}, {"12.000", "12"}, {"-0.250", "-0.25"}, {"0.000", "0"},
      {".500", ".500"},  // a point in first place is left alone
      {"120", "120"},   {"1.050", "1.05"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(trim_number_text(in), out) << in;
  EXPECT_EQ(length_value_text(2.5f), "2.5");
  EXPECT_EQ(length_value_text(3.0f), "3");
  EXPECT_EQ(length_value_text(0.0f), "0");
}

TEST_F(LengthField, EachUnitHasItsRangeMessageAndResetText) {
  struct row {
    std::int32_t unit;
    const char* inside;
    const char* outside;
    std::int32_t message;
    const char* reset;
  };
  // The reset text is a fixed valid value for the unit, not the nearest bound: 1000 % falls back
  // to 100, not to 999. A pica text such as 8p3 means 8 picas and 3 points.
  const row rows[] = {
      {cunit::percent, "-500", "1000", msg_range_0_999, "100"},
      {cunit::points, "-127", "127.5", msg_range_0_127, "127"},
      {cunit::q, "179", "-180", msg_range_0_179, "179"},
      {cunit::millimetres, "44.8", "44.9", msg_range_0_44, "44.8"},
      {cunit::inches, "-1.8", "1.78", msg_range_0_1, "1.7"},
      {cunit::picas, "8p3", "99p1", msg_range_0_1, "1p0"},
  };
  ceqn_editor doc;
  for (const row& r : rows) {
    length_field f(unit_list_kind::all_units, k_by_unit, &doc);
    // 1 lies inside the range of all six units, so opening gives no message and the ones below
    // come from edit() alone.
    EXPECT_FALSE(f.open(cunit(r.unit, 1.0f)));
    EXPECT_FALSE(f.edit(r.inside)) << r.inside;
    EXPECT_EQ(f.text(), r.inside);
    EXPECT_EQ(f.edit(r.outside), r.message) << r.outside;
    EXPECT_EQ(f.text(), r.reset);
  }
  // -501 % is refused, -500 is not.
  length_field f(unit_list_kind::all_units, k_by_unit, &doc);
  f.open(cunit(cunit::percent, 50.0f));
  EXPECT_EQ(f.edit("-501"), msg_range_0_999);
}

TEST_F(LengthField, BothBoundsOfEachUnitAreInsideAndTheNextValuesOutside) {
  struct row {
    std::int32_t unit;
    const char* lowest;
    const char* below;
    const char* highest;
    const char* above;
    std::int32_t message;
    const char* reset;
  };
  // The ranges are not symmetrical: millimetres run from -300 to 44.8 and picas from -50 to 99.
  // Fractions count, so 999.5 % is already outside, and 99p1 is one point over 99 picas.
  const row rows[] = {
      {cunit::percent, "-500", "-500.5", "999", "999.5", msg_range_0_999, "100"},
      {cunit::points, "-127", "-127.1", "127", "127.1", msg_range_0_127, "127"},
      {cunit::q, "-179", "-179.1", "179", "179.1", msg_range_0_179, "179"},
      {cunit::millimetres, "-300", "-300.1", "44.8", "44.81", msg_range_0_44, "44.8"},
      {cunit::inches, "-1.8", "-1.81", "1.77", "1.771", msg_range_0_1, "1.7"},
      {cunit::picas, "-50", "-50.1", "99", "99p1", msg_range_0_1, "1p0"},
  };
  ceqn_editor doc;
  for (const row& r : rows) {
    // Adds the unit to failures reported from the two inner loops, whose texts alone would not
    // tell the row.
    SCOPED_TRACE("unit " + std::to_string(r.unit));
    length_field f(unit_list_kind::all_units, k_by_unit, &doc);
    EXPECT_FALSE(f.open(cunit(r.unit, 1.0f)));
    for (const char* inside : {r.lowest, r.highest}) {
      EXPECT_FALSE(f.edit(inside)) << inside;
      EXPECT_EQ(f.text(), inside);
    }
    for (const char* outside : {r.below, r.above}) {
      EXPECT_EQ(f.edit(outside), r.message) << outside;
      EXPECT_EQ(f.text(), r.reset) << outside;
    }
  }
}

TEST_F(LengthField, OpeningChecksTheStoredValue) {
  ceqn_editor doc;
  length_field f(unit_list_kind::all_units, k_by_unit, &doc);
  // Opening can change the value: 150 pt is replaced at once, so reading the field without any
  // edit gives 127 pt.
  EXPECT_EQ(f.open(cunit(cunit::points, 150.0f)), msg_range_0_127);
  EXPECT_EQ(f.text(), "127");
  EXPECT_EQ(f.selection(), 1);
  EXPECT_EQ(f.read(), cunit(cunit::points, 127.0f));
}

TEST_F(LengthField, OnlyNineCharactersAreChecked) {
  ceqn_editor doc;
  length_field f(unit_list_kind::all_units, k_by_unit, &doc);
  f.open(cunit(cunit::points, 1.0f));
  // "-00000000" passes; the sheet reads the whole text.
  EXPECT_FALSE(f.edit("-000000009999"));
  EXPECT_EQ(f.read().value, -9999.0f);
}

TEST_F(LengthField, UnitChangesKeepTheLength) {
  ceqn_editor doc;
  // The first size is the base for percent, so with 24 pt here a length of 12 pt shows as 50.
  doc.sizes[0] = cunit(cunit::points, 24.0f);
  length_field f(unit_list_kind::all_units, k_by_unit, &doc);
  f.open(cunit(cunit::points, 18.0f));
  f.choose_unit(5);  // pica
  EXPECT_EQ(f.text(), "1p6");
  EXPECT_EQ(f.read(), cunit(cunit::picas, 1.5f));
  f.choose_unit(1);
  EXPECT_EQ(f.text(), "18");
  // The next conversion starts from this text and not from the 18 pt the field was opened with.
  f.edit("12");
  f.choose_unit(0);  // percent of the 24 pt full size
  EXPECT_EQ(f.text(), "50");
  EXPECT_EQ(f.current_unit(), cunit::percent);
  // After a refill in millimetres, "pt" converts from millimetres.
  f.refill(cunit(cunit::millimetres, 10.0f));
  EXPECT_EQ(f.selection(), 3);
  f.choose_unit(1);
  // 10 mm / 25.4 * 72 gives 28.3465 pt.
  EXPECT_EQ(f.text(), "28.3465");
}

TEST_F(LengthField, PercentOnlyLists) {
  ceqn_editor doc;
  length_field fixed(unit_list_kind::percent_only, clamp_to(0, 100), &doc);
  EXPECT_EQ(fixed.unit_entries().size(), 1u);
  // The number is relabelled and not converted: 50 pt shows as 50 %.
  fixed.open(cunit(cunit::points, 50.0f));  // shown as percent whatever was stored
  EXPECT_EQ(fixed.selection(), 0);
  EXPECT_EQ(fixed.current_unit(), cunit::percent);
  fixed.choose_unit(0);
  EXPECT_EQ(fixed.text(), "50");
  // The stored unit's entry, none when it is not percent; the clamp still applies and
  // the value keeps its unit.
  length_field stored(unit_list_kind::percent_only_stored, clamp_to(50, 200), &doc);
  stored.open(cunit(cunit::points, 60.0f));
  EXPECT_EQ(stored.selection(), -1);
  stored.edit("250");
  EXPECT_EQ(stored.text(), "200");
  stored.edit("20");
  EXPECT_EQ(stored.text(), "50");
  // The clamp works on the bare number, so 20 rises to 50 while the unit stays points although the
  // list offers percent alone.
  EXPECT_EQ(stored.read(), cunit(cunit::points, 50.0f));
}

TEST_F(LengthField, ClampWithoutAMessage) {
  ceqn_editor doc;
  length_field f(unit_list_kind::percent_only, clamp_to(0, 100), &doc);
  f.open(cunit(cunit::percent, 10.0f));
  // A clamp moves the value to the nearer bound and returns no message, so a caller sees the
  // change in text() and not in the result.
  EXPECT_FALSE(f.edit("150"));
  EXPECT_EQ(f.text(), "100");
  EXPECT_FALSE(f.edit("-3"));
  EXPECT_EQ(f.text(), "0");
  EXPECT_FALSE(f.edit("60"));
  EXPECT_EQ(f.text(), "60");
}

TEST_F(LengthField, EquationWidthLimit) {
  ceqn_editor doc;
  // The two zeros are not bounds for this rule. The limit is 1000 mm, about 2834.6 pt, and entries
  // in other units are converted before the comparison.
  length_field f(unit_list_kind::all_units, {length_check::rule::equation_width, 0, 0}, &doc);
  f.open(cunit(cunit::millimetres, 0.0f));
  EXPECT_FALSE(f.edit("1000"));
  EXPECT_EQ(f.edit("1001"), msg_range_0_999);
  EXPECT_EQ(f.text(), "100");
  f.choose_unit(5);  // 100 mm in picas
  EXPECT_FALSE(f.edit("236"));  // 2832 pt
  EXPECT_EQ(f.edit("240"), msg_range_0_999);  // 2880 pt
  EXPECT_EQ(f.text(), "100");
  f.choose_unit(0);
  EXPECT_FALSE(f.edit("200"));  // 24 pt against 12 pt
  f.choose_unit(4);
  // In inches "100" would be beyond the limit itself: the reset is the limit's inches.
  EXPECT_EQ(f.edit("50"), msg_range_0_999);
  // 1000 mm are 39.37 inches, shown without the fraction so that the reset text itself stays
  // inside the limit.
  EXPECT_EQ(f.text(), "39");
  EXPECT_FALSE(f.edit("0"));
}

TEST_F(LengthField, FullSizeListHasNoPercent) {
  ceqn_editor doc;
  length_field f(unit_list_kind::no_percent, k_by_unit, &doc);
  EXPECT_EQ(f.unit_entries().front(), std::string("pt"));
  f.open(cunit(cunit::points, 12.0f));
  EXPECT_EQ(f.selection(), 0);
  EXPECT_EQ(f.text(), "12");
  f.edit("18");
  // Without percent the entries move up by one, so picas are entry 4 here and entry 5 in the full
  // list.
  f.choose_unit(4);
  EXPECT_EQ(f.text(), "1p6");
  EXPECT_EQ(f.read(), cunit(cunit::picas, 1.5f));
  // pt is checked as pt (kind 1), not as percent.
  f.choose_unit(0);
  // 500 would pass as a percentage, so the points message shows that the check follows the unit
  // and not the entry index.
  EXPECT_EQ(f.edit("500"), msg_range_0_127);
}

}  // namespace
}  // namespace vq::test
