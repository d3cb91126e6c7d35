/*
 * Checks the tables that lead from a node's kind and subtype to the object that writes it and
 * gives its spacing classes. Templates and variables are looked up by subtype, other nodes by
 * kind. Tables are built from rows of index and object pointer, then aliases are filled in from
 * the entry they stand for. The first tests use stand-alone tables with fake objects; the last one
 * runs over whatever is registered and checks the shared contracts. Entries may be null, so a
 * caller has to test what a lookup returns.
 */
#include "core/model/ceqn_kind_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/model/ceq.h"

namespace {

// A behaviour class that only says who it is.
class fake_element : public ceqn_element {
 public:
  explicit fake_element(int32_t tag) : tag_(tag) {}
  // Follows the rule for the return value: null for a null node, otherwise the sibling after it.
  ceq* write_native(ceqn&, mystring&, ceq* node) const override { return node ? node->next : nullptr; }
  int32_t left_spacing_class() const override { return tag_; }

 private:
  int32_t tag_;
};

// Tables store addresses and the tests compare them, so these objects are distinct and live as
// long as the program.
const fake_element k_double_line(25);
const fake_element k_corner(63);
const fake_element k_unknown(70);
const fake_element k_sqrt(11);
const fake_element k_box(1);

TEST(KindTables, TemplateNamesAndSpacingClasses) {
  EXPECT_STREQ(template_class_name(0), "ctempl_left_right");
  EXPECT_STREQ(template_class_name(47), "ctempl_matrix");
  EXPECT_STREQ(template_class_name(63), "ctempl_centerarrow");
  // Out of range gives an empty string and not null, so the result can be used as text unchecked.
  EXPECT_STREQ(template_class_name(64), "");
  EXPECT_STREQ(template_class_name(-1), "");
  std::set<std::string> names;
  for (int32_t i = 0; i < k_template_count; ++i) names.insert(template_class_name(i));
  // A set drops repeats, so 64 names in it means no two subtypes share a class.
  EXPECT_EQ(names.size(), 64u) << "one class per template subtype";

  // Each row gives a span of subtypes, both ends included, and the left and right class for it:
  // subtypes 3 to 14 have class 8 on both sides.
  const struct {
    int32_t first, last, left, right;
  } ranges[] = {{0, 0, 5, 6},   {1, 1, 5, 0},   {2, 2, 0, 6},   {3, 14, 8, 8},  {15, 17, 0, 8},
                {18, 20, 8, 0}, {21, 23, 0, 0}, {24, 39, 1, 0}, {40, 42, 4, 4}, {43, 46, 0, 0},
                {47, 50, 8, 8}, {51, 53, 0, 0}, {54, 55, 8, 8}, {56, 56, 0, 0}, {57, 57, 8, 8},
                {58, 59, 0, 0}, {60, 62, 8, 8}, {63, 63, 0, 0}};
  int32_t covered = 0;
  for (const auto& r : ranges) {
    for (int32_t s = r.first; s <= r.last; ++s, ++covered) {
      EXPECT_EQ(template_left_spacing_class(s), r.left) << s;
      EXPECT_EQ(template_right_spacing_class(s), r.right) << s;
    }
  }
  // The spans must add up to 64, so a subtype left out of the list above shows up here.
  EXPECT_EQ(covered, k_template_count);
  EXPECT_EQ(template_left_spacing_class(64), 0);
}

TEST(KindTables, VariableNamesAndAliases) {
  std::set<std::string> classes;
  for (int32_t i = 0; i < k_variable_count; ++i) classes.insert(variable_class_name(i));
  // There are 71 subtypes, and 60, 61 and 69 reuse the names of 25, 25 and 63, which leaves 68.
  EXPECT_EQ(classes.size(), 68u) << "three classes stand twice";
  EXPECT_STREQ(variable_class_name(60), variable_class_name(25));
  EXPECT_STREQ(variable_class_name(61), variable_class_name(25));
  EXPECT_STREQ(variable_class_name(69), variable_class_name(63));
  EXPECT_STREQ(variable_class_name(k_unknown_glyph_subtype), "cvariable_unknown");
  EXPECT_EQ(variable_alias_of(61), 25);
  EXPECT_EQ(variable_alias_of(69), 63);
  // A subtype that is no alias answers with itself.
  EXPECT_EQ(variable_alias_of(5), 5);
  EXPECT_STREQ(kind_class_name(ceq_kind_linespace), "celem_linespace");
  EXPECT_STREQ(kind_class_name(22), "");
}

TEST(KindTables, RowsFillTablesAndAliasesFollow) {
  // Indexes 71 and -3 lie outside the table. Such rows must be skipped, not written beyond the
  // array.
  const ceqn_kind_row rows[] = {{25, &k_double_line}, {63, &k_corner}, {70, &k_unknown}, {71, &k_sqrt}, {-3, &k_sqrt}};
  const variable_table_t t = make_variable_table(rows);
  EXPECT_EQ(t[25], &k_double_line);
  // No row names 60, 61 or 69; they are filled from 25 and 63 once the rows are in.
  EXPECT_EQ(t[60], &k_double_line);
  EXPECT_EQ(t[61], &k_double_line);
  EXPECT_EQ(t[69], &k_corner);
  EXPECT_EQ(t[70], &k_unknown);
  EXPECT_EQ(t[0], nullptr) << "a class not built yet leaves its entry empty";

  const ceqn_kind_row trows[] = {{11, &k_sqrt}, {64, &k_box}};
  const template_table_t tt = make_template_table(trows);
  EXPECT_EQ(tt[11], &k_sqrt);
  EXPECT_EQ(tt[12], nullptr);

  // The template row is dropped although its kind is valid, and 22 is dropped as out of range.
  const ceqn_kind_row krows[] = {{ceq_kind_box, &k_box}, {ceq_kind_template, &k_sqrt}, {22, &k_box}};
  const kind_table_t kt = make_kind_table(krows);
  EXPECT_EQ(kt[ceq_kind_box], &k_box);
  EXPECT_EQ(kt[ceq_kind_template], nullptr) << "templates dispatch by subtype";
}

TEST(KindTables, LookupsGuardTheirIndex) {
  EXPECT_EQ(get_template_element(-1), nullptr);
  EXPECT_EQ(get_template_element(64), nullptr);
  // The direct lookup gives null just past the end, while get_element_for below sends a bad glyph
  // subtype to the placeholder.
  EXPECT_EQ(get_variable_element(71), nullptr);
  EXPECT_EQ(get_variable_element(-1), nullptr);
  // Kinds count from 1, so 0 is no kind, whereas 0 is a valid subtype.
  EXPECT_EQ(get_kind_element(0), nullptr);
  EXPECT_EQ(get_kind_element(22), nullptr);
  EXPECT_EQ(get_kind_element(ceq_kind_template), nullptr);
  EXPECT_EQ(get_node_element(nullptr), nullptr);
  // Registered or not, lookups agree with the tables they read.
  EXPECT_EQ(get_variable_element(60), get_variable_element(25));
  EXPECT_EQ(get_variable_element(69), get_variable_element(63));
  // An unknown glyph subtype (the old -1) reaches the placeholder entry.
  EXPECT_EQ(get_element_for(ceq_kind_variable, -1), get_variable_element(k_unknown_glyph_subtype));
  EXPECT_EQ(get_element_for(ceq_kind_variable, 1000), get_variable_element(k_unknown_glyph_subtype));
  // Templates have no placeholder entry: a bad subtype ends in null.
  EXPECT_EQ(get_element_for(ceq_kind_template, 64), nullptr);
  // For a char the subtype is ignored and the kind alone decides.
  EXPECT_EQ(get_element_for(ceq_kind_char, 3), get_kind_element(ceq_kind_char));
}

}  // namespace

#include "core/base/mystring.h"
#include "core/model/ceqn.h"

namespace {

// Every registered behaviour class keeps the interface's contracts: a null
// node writes nothing, templates answer the spacing classes of their subtype,
// glyphs and elements are ordinary on both sides.
TEST(KindTables, RegisteredClassesKeepContracts) {
  ceqn doc;
  // With a null node a writer must return null and leave the output empty. The text passed in
  // names the class when a check fails.
  auto check_null_write = [&](const ceqn_element* e, const std::string& what) {
    mystring out;
    EXPECT_EQ(e->write_native(doc, out, nullptr), nullptr) << what;
    EXPECT_EQ(out.length(), 0u) << what;
  };
  for (int32_t s = 0; s < k_template_count; ++s) {
    const ceqn_element* e = get_template_element(s);
    // A class that is not registered leaves a null entry, which is skipped; the checks apply to
    // those present.
    if (!e) continue;
    check_null_write(e, template_class_name(s));
    // The class's own answer and the table by subtype are two sources for one value and have to
    // agree.
    EXPECT_EQ(e->left_spacing_class(), template_left_spacing_class(s)) << template_class_name(s);
    EXPECT_EQ(e->right_spacing_class(), template_right_spacing_class(s)) << template_class_name(s);
  }
  for (int32_t s = 0; s < k_variable_count; ++s) {
    const ceqn_element* e = get_variable_element(s);
    if (!e) continue;
    check_null_write(e, variable_class_name(s));
    EXPECT_EQ(e->left_spacing_class(), ordinary) << variable_class_name(s);
    EXPECT_EQ(e->right_spacing_class(), ordinary) << variable_class_name(s);
  }
  // The loop starts at 1 and includes the last kind, unlike the subtype loops above.
  for (int32_t k = 1; k <= k_node_kind_count; ++k) {
    const ceqn_element* e = get_kind_element(k);
    if (!e) continue;
    check_null_write(e, kind_class_name(k));
    EXPECT_EQ(e->left_spacing_class(), ordinary) << kind_class_name(k);
    EXPECT_EQ(e->right_spacing_class(), ordinary) << kind_class_name(k);
  }
}

}  // namespace
