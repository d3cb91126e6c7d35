/*
 * Checks how an equation document starts, answers lookups and measures itself. A new ceqn takes
 * the static defaults and then, while it is being constructed, hands the settings file, if there
 * is one, to the installed reader and takes over what it accepts. The reader is shared by the
 * whole process, so a test installs its own before it builds a document and puts the default back
 * afterwards. Lookups are compared by address where the question is which entry was chosen. The
 * last test links nodes by hand to see how nudged ones widen the document's rectangles.
 */
#include "core/model/ceqn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_settings_hook.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_char.h"
#include "core/native/ceqn_document_settings.h"
#include "core/services/user_data_folders.h"

namespace {

// A mystring without a buffer gives a null data(), which is replaced by "". That works because its
// length is then 0, so no character is read.
std::string text(const mystring& s) { return std::string(s.data() ? s.data() : "", s.length()); }

TEST(Ceqn, BuiltWithoutSettingsFileTakesDefaults) {
  // Puts the default reader in place whatever an earlier test installed.
  reset_ceqn_settings_reader();
  ASSERT_NE(get_ceqn_settings_reader(), nullptr) << "documents read the settings file by default";
  ceqn doc;
  EXPECT_EQ(doc.root, nullptr);
  EXPECT_EQ(doc.sizes[0], cunit(2, 12.0f));
  EXPECT_EQ(doc.get_spacing(fraction_bar_thickness), cunit(2, 0.35f));
  EXPECT_EQ(text(doc.get_style(22).name), "VQCenturyNew");
  EXPECT_EQ(doc.get_style(22).face, 1);
  EXPECT_EQ(text(doc.get_font_name(16 + 9)), "VQVariable2");
  EXPECT_EQ(doc.gap_table[11][0], 2);
  EXPECT_EQ(doc.get_option_bits(), 0);
  // Variants count from 1, so 2 stands for row 1 of the sum table.
  EXPECT_EQ(doc.sum_variant, 2);
  EXPECT_EQ(doc.integral_variant, 1);
  EXPECT_EQ(doc.background_color, 0);
  EXPECT_EQ(doc.left_arrowhead, ceqn_table::get_default_left_arrowhead());
  EXPECT_EQ(doc.right_arrowhead, ceqn_table::get_default_right_arrowhead());
  EXPECT_EQ(doc.colors.get_count(), 9u);
  EXPECT_FLOAT_EQ(doc.get_full_size(), 12.0f);
}

TEST(Ceqn, DocumentsShareOneTable) {
  // The count is compared with its value at the start, not with 0, so the test does not depend on
  // other documents that may be alive.
  const int32_t before = ceqn::shared_table_users();
  {
    ceqn a;
    ceqn b;
    EXPECT_EQ(ceqn::shared_table_users(), before + 2);
  }
  EXPECT_EQ(ceqn::shared_table_users(), before);
  ceqn c;  // a new shared table; the static tables stay complete
  EXPECT_EQ(ceqn::shared_table_users(), before + 1);
  EXPECT_EQ(ceqn_table::function_max_length(), 10);
  EXPECT_EQ(ceqn_table::get_default_right_arrowhead().points.size(), 5u);
}

TEST(Ceqn, SizeLookupRulesAndRange) {
  ceqn doc;
  doc.sizes[3] = cunit(1, 145.0f);
  doc.sizes[8] = cunit(1, 160.0f);
  // With the option off, get_size leads 8 to entry 3 and 9 to entry 4. The addresses are compared,
  // so equal values in two entries can't hide a wrong choice.
  EXPECT_EQ(&doc.get_size(8), &doc.sizes[3]) << "integral sizes off: symbol size";
  EXPECT_EQ(&doc.get_size(9), &doc.sizes[4]);
  // The option bits are stored in a cell of the gap table, [11][10], so setting that cell switches
  // the option on.
  doc.gap_table[11][10] = option_integral_sizes;
  EXPECT_EQ(&doc.get_size(8), &doc.sizes[8]);
  EXPECT_EQ(&doc.get_size_entry(9), &doc.sizes[9]);
  // Indices never leave the tables.
  EXPECT_EQ(&doc.get_size(11), &doc.sizes[0]);
  EXPECT_EQ(&doc.get_size(-5), &doc.sizes[0]);
  EXPECT_EQ(&doc.get_spacing(145), &doc.spacings[0]);
  EXPECT_EQ(&doc.get_style(33), &doc.styles[0]);
  EXPECT_EQ(&doc.get_style(-1), &doc.styles[0]);
  // There are 48 font names, three groups of 16, so 48 is the first index outside.
  EXPECT_EQ(&doc.get_font_name(48), &doc.font_names[0]);
}

TEST(Ceqn, FullSizeNeverZero) {
  ceqn doc;
  const struct {
    cunit full;
    float points;
  } cases[] = {{cunit(2, 10.0f), 10.0f},    {cunit(1, 100.0f), 12.0f},  // percent: of 12 pt
               {cunit(1, 50.0f), 6.0f},     {cunit(5, 0.5f), 36.0f},
               {cunit(2, 0.0f), 12.0f},     {cunit(0, 3.0f), 12.0f},    // no length: 12 pt
               {cunit(2, -4.0f), 12.0f}};
  // The full size is the divisor in scale_by_size, so zero, negative and plain-number values have
  // to give 12 pt. The other cases convert: 50 percent of 12 pt is 6 pt, and half an inch is 36
  // pt.
  for (const auto& c : cases) {
    doc.sizes[0] = c.full;
    EXPECT_FLOAT_EQ(doc.get_full_size(), c.points) << c.full.unit << " " << c.full.value;
    // A size equal to the full size has the ratio 1 and leaves the length at 3.
    EXPECT_FLOAT_EQ(doc.scale_by_size(c.points, 3.0f), 3.0f);
  }
}

TEST(Ceqn, LengthHelpers) {
  ceqn doc;
  // A zoom of 400 percent multiplies by 4: 12 pt becomes 48, half of the 20 pt base becomes 10 * 4
  // = 40, and one inch becomes 72 * 4 = 288.
  doc.zoom = 400;
  EXPECT_FLOAT_EQ(doc.to_device(12.0f), 48.0f);
  EXPECT_FLOAT_EQ(doc.unit_to_device(cunit(1, 50.0f), 20.0f), 40.0f);
  EXPECT_FLOAT_EQ(doc.unit_to_device(cunit(5, 1.0f), 0.0f), 288.0f);
  // Works in proportion to the full size of 12 pt and leaves the zoom out: 24 / 12 * 1.5 = 3.
  EXPECT_FLOAT_EQ(doc.scale_by_size(24.0f, 1.5f), 3.0f);
}

TEST(Ceqn, VariantsArePerDocumentAndChecked) {
  ceqn a;
  ceqn b;
  // Sums accept 1 to 6 and integrals 1 to 3. A refused call returns false and leaves the earlier
  // choice as it was.
  EXPECT_FALSE(a.set_sum_variant(0));
  EXPECT_FALSE(a.set_sum_variant(7));
  EXPECT_FALSE(a.set_integral_variant(4));
  EXPECT_FALSE(a.set_integral_variant(-1));
  EXPECT_EQ(a.sum_variant, 2);
  EXPECT_EQ(a.integral_variant, 1);
  ASSERT_TRUE(a.set_sum_variant(6));
  ASSERT_TRUE(a.set_integral_variant(3));

  EXPECT_EQ(a.get_variant_symbol(k_sum_symbol).code, 82);
  EXPECT_EQ(a.get_variant_symbol(k_sum_symbol).font_slot, 2);
  EXPECT_EQ(b.get_variant_symbol(k_sum_symbol).code, 47);
  // One integral setting changes three symbols together, each getting its own code for that
  // design.
  EXPECT_EQ(a.get_variant_symbol(k_int_symbol).code, 121);
  EXPECT_EQ(a.get_variant_symbol(k_oint_symbol).code, 122);
  EXPECT_EQ(a.get_variant_symbol(k_xint_symbol).code, 53);
  EXPECT_EQ(b.get_variant_symbol(k_xint_symbol).code, 33);
  // The shared row is untouched.
  EXPECT_EQ(ceqn_table::get_symbol(k_sum_symbol).font_slot, 9);
  // A symbol without variants comes back as its ordinary row.
  EXPECT_STREQ(a.get_variant_symbol(57).name, "\\alpha");
}

TEST(Ceqn, VariableFontLetter) {
  // The slot is taken within its group of 16, and slots 12 to 15 turn the final F of "VariableF"
  // into A to D: 31 is slot 15 and gives D, 44 is slot 12 and gives A. Other slots, an index of 48
  // and names without "VariableF" stay unchanged.
  const struct {
    const char* name;
    int32_t slot;
    const char* expected;
  } cases[] = {
      {"VQVariableF", 13, "VQVariableB"},     {"VQVariableF", 12, "VQVariableA"},
      {"VQa VariableF S", 31, "VQa VariableD S"}, {"VQVariableF", 44, "VQVariableA"},
      {"VQVariableF", 11, "VQVariableF"},     {"VQVariable2", 13, "VQVariable2"},
      {"VQVariableF", 48, "VQVariableF"},     {"", 13, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ceqn::set_variable_font_letter(c.name, c.slot), c.expected) << c.name << " " << c.slot;
  }
  // Long names are kept whole.
  const std::string long_name = std::string(100, 'x') + "VariableF";
  EXPECT_EQ(ceqn::set_variable_font_letter(long_name, 14), std::string(100, 'x') + "VariableC");
}

// A settings file in the style-set folder is read through the installed reader.
class CeqnSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path folder = get_style_sets_folder();
    // Without a folder there is nowhere to write the file; a fatal failure in SetUp keeps the test
    // body from running.
    ASSERT_FALSE(folder.empty());
    path_ = folder / k_settings_file_name;
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // document opens the file.
    std::ofstream(path_, std::ios::binary) << "\\SETTING{fake}";
    // The string is static and outlives each test, so what the reader saw in an earlier one has to
    // be cleared.
    last_content().clear();
  }
  void TearDown() override {
    // Tests that expect no settings file depend on this removal.
    std::filesystem::remove(path_);
    reset_ceqn_settings_reader();
  }
  // The reader is installed as a plain function pointer and can't carry state of its own, so what
  // it received is kept in a static string.
  static std::string& last_content() {
    static std::string s;
    return s;
  }
  static bool fake_reader(std::string_view content, ceqn_document_settings& s) {
    last_content() = std::string(content);
    // Slots 13 and 11 get the same name to show that the letter depends on the slot: 13 ends up
    // with B, while 11 keeps F.
    s.font_names[13].assign_text("VQVariableF");
    s.font_names[11].assign_text("VQVariableF");
    s.sizes[0] = cunit(1, 100.0f);  // a full size in percent
    s.sizes[5] = cunit(2, 20.0f);
    s.sum_variant = 9;              // out of range: the default stays
    s.integral_variant = 3;
    s.background_color = 5;
    s.gaps[11][10] = option_letter_digit;
    s.styles[2] = ceqn_style("VQTimes", ceqn_style::italic | ceqn_style::bold);
    color_unit_t c = make_color(40, "FromFile");
    s.colors.add_entry_with_id(c);
    return false;  // stopped with an error: what was read still counts
  }
  std::filesystem::path path_;
};

TEST_F(CeqnSettingsFile, ReaderFillsTheDocument) {
  set_ceqn_settings_reader(&fake_reader);
  // The constructor calls the reader, so it had to be installed before this line.
  ceqn doc;
  EXPECT_EQ(last_content(), "\\SETTING{fake}");
  EXPECT_EQ(text(doc.get_font_name(13)), "VQVariableB");
  EXPECT_EQ(text(doc.get_font_name(11)), "VQVariableF");
  EXPECT_EQ(doc.sizes[5], cunit(2, 20.0f));
  // The file's 100 percent has no other full size to refer to and is taken of 12 pt.
  EXPECT_FLOAT_EQ(doc.get_full_size(), 12.0f);
  EXPECT_EQ(doc.sum_variant, 2);
  EXPECT_EQ(doc.integral_variant, 3);
  EXPECT_EQ(doc.background_color, 5);
  EXPECT_EQ(doc.get_option_bits(), option_letter_digit);
  EXPECT_EQ(text(doc.get_style(2).name), "VQTimes");
  // Italic and bold are separate bits that together make 3.
  EXPECT_EQ(doc.get_style(2).face, 3);
  color_unit_t e;
  EXPECT_FALSE(doc.find_color(40, e)) << "colours are not taken from the settings file";
  EXPECT_EQ(doc.colors.get_count(), 9u);
}

TEST_F(CeqnSettingsFile, WithoutReaderTheFileIsIgnored) {
  set_ceqn_settings_reader(nullptr);
  ceqn doc;
  // Slot 13 is VQVariableB by default too, so the name below can't show that the reader was
  // skipped; the empty content does.
  EXPECT_TRUE(last_content().empty());
  EXPECT_EQ(text(doc.get_font_name(13)), "VQVariableB");
  EXPECT_EQ(doc.sizes[0], cunit(2, 12.0f));
}

TEST(CeqnSettingsMissing, ReaderNotCalledWithoutFile) {
  // A static variable can be set by a lambda without captures, which is the kind that converts to
  // a function pointer. It is initialised once per process, hence the assignment that follows.
  static bool called = false;
  called = false;
  set_ceqn_settings_reader([](std::string_view, ceqn_document_settings&) { return called = true; });
  ceqn doc;
  reset_ceqn_settings_reader();
  EXPECT_FALSE(called);
  EXPECT_EQ(doc.sum_variant, 2);
}

}  // namespace

namespace {

// The document's rectangles grow to include nudged nodes.
TEST(CeqnRects, NudgedNodesWidenTheDocument) {
  ceqn doc;
  // At 100 percent one point is one device unit, which keeps the sums below simple.
  doc.zoom = 100;
  myrect box, extent;
  doc.get_document_rects(box, extent);
  // A document without a root has empty rectangles.
  EXPECT_TRUE(box.equals_rect(myrect()));

  ceq* root = ceq::create(ceq_kind_box, 0, 0);
  root->box = myrect(10, 20, 110, 70);
  // An extent is relative to the corner of its own box: -5 and 55 with the box top at 20 become 15
  // and 75 in the document.
  root->extent = myrect(0, -5, 100, 55);
  ceq* ch = ceq::create(ceq_kind_char, 0, 'x');
  ch->parent = root;
  root->child = ch;
  ch->box = myrect(90, 0, 100, 50);
  ch->extent = myrect(0, 0, 10, 50);
  // From here the document owns the nodes and deletes them.
  doc.set_root(root);

  doc.get_document_rects(box, extent);
  EXPECT_TRUE(box.equals_rect(myrect(10, 20, 110, 70)));
  EXPECT_TRUE(extent.equals_rect(myrect(10, 15, 110, 75)));

  // Nudges are stored in 1/32 of a point.
  ch->nudge = mypoint(32 * 30, 32 * 40);  // 30 pt right, 40 pt down at 100 %
  doc.nudges.add(ch);
  doc.get_document_rects(box, extent);
  // The child's box is relative to the root's, so its right edge is 10 + 100, and the nudge adds
  // 30. The top stays at 20 because the nudge moves the child down.
  EXPECT_EQ(box.right, 10 + 100 + 30);
  EXPECT_EQ(box.bottom, 20 + 50 + 40);
  EXPECT_EQ(box.top, 20);
  EXPECT_EQ(extent.bottom, 20 + 50 + 40);
  EXPECT_EQ(extent.top, 15);
  doc.nudges.remove(ch);  // the list refers to nodes the document deletes

  // A nudged node that came into the tree by a road that did not list it
  // (put in by hand here) widens the document all the same: the list follows
  // the tree again once a node was made since it last did.
  ceq* late = ceq::create(ceq_kind_char, 0, 'y');
  late->parent = root;
  ch->next = late;
  late->prev = ch;
  late->box = myrect(100, 0, 110, 50);
  late->nudge = mypoint(32 * 50, 0);
  doc.get_document_rects(box, extent);
  EXPECT_EQ(box.right, 10 + 110 + 50);
  // Measuring the document has put the node on the list by itself, so it has to be taken off again
  // before the document deletes it.
  EXPECT_TRUE(doc.nudges.contains(late));
  doc.nudges.remove(late);
}

}  // namespace
