/*
 * Checks style sets, which are .vqs files in a folder known by their names without the ending. One
 * group of tests lists, names, writes, renames, copies and deletes such files in the test's own
 * folder. The last one changes a document's settings directly and takes them back from a snapshot.
 */
#include "app/core/dialogs/style_set_store.h"
#include "core/model/ceqn_settings_hook.h"
#include "editor/ceqn_editor.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace vq::test {
namespace {

using StyleSetTest = DialogModelTest;

TEST_F(StyleSetTest, ListsSetsSorted) {
  spit(dir / "b.vqs", "x");
  spit(dir / "a.vqs", "x");
  spit(dir / "c.txt", "x");
  // A name that is nothing but ".vqs" has no extension for std::filesystem, and a folder with the
  // ending is no set; neither is listed.
  spit(dir / ".vqs", "x");
  std::filesystem::create_directory(dir / "d.vqs");
  EXPECT_EQ(list_style_sets(dir), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(list_style_sets(dir / "missing").empty());
}

TEST_F(StyleSetTest, NameCheck) {
  const std::vector<std::string> names{"Book", "Paper"};
  EXPECT_EQ(check_style_set_name(names, "", false, -1), k_msg_enter_style_set_name);
  EXPECT_EQ(check_style_set_name(names, "Book", false, -1), k_msg_style_set_exists);
  EXPECT_FALSE(check_style_set_name(names, "book", false, -1).has_value());  // case counts
  // With the flag set, the last argument is the position of the set being renamed, and that entry
  // does not count as a clash. "Paper" at position 1 still does.
  EXPECT_FALSE(check_style_set_name(names, "Book", true, 0).has_value());    // its own entry
  EXPECT_EQ(check_style_set_name(names, "Paper", true, 0), k_msg_style_set_exists);
}

TEST_F(StyleSetTest, WriteRenameDefaultDelete) {
  ceqn_editor doc;
  ASSERT_TRUE(write_style_set(dir, "Book", doc));
  const std::string text = slurp(dir / "Book.vqs");
  EXPECT_NE(text.find("\\INFORMATION"), std::string::npos);
  EXPECT_NE(text.find("\\SETTING"), std::string::npos);
  // A set carries settings only, so the equation's content must not be written with it.
  EXPECT_EQ(text.find("\\CONTENT"), std::string::npos);

  spit(dir / "Other.vqs", "other");
  EXPECT_FALSE(rename_style_set(dir, "Book", "Other"));  // never replaces another set
  EXPECT_EQ(slurp(dir / "Other.vqs"), "other");
  // Renaming to the same name succeeds and leaves the file in place, as the next rename needs it.
  EXPECT_TRUE(rename_style_set(dir, "Book", "Book"));
  ASSERT_TRUE(rename_style_set(dir, "Book", "Novel"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Book.vqs"));

  ASSERT_TRUE(make_default_style_set(dir, "Novel"));
  EXPECT_EQ(slurp(dir / k_settings_file_name), text);
  EXPECT_FALSE(make_default_style_set(dir, "Missing"));
  // The failed call must leave the default that was installed before as it was.
  EXPECT_EQ(slurp(dir / k_settings_file_name), text);

  EXPECT_TRUE(delete_style_set(dir, "Novel"));
  EXPECT_FALSE(delete_style_set(dir, "Novel"));
}

TEST_F(StyleSetTest, SnapshotRestoresSettings) {
  ceqn_editor doc;
  const document_style_snapshot snapshot(doc);
  const cunit spacing = doc.spacings[5];
  const cunit size = doc.sizes[0];
  // Copied into a std::string, because a plain pointer into the name would not outlast the change
  // below.
  const std::string face = doc.styles[3].name.c_str();
  const std::int32_t gap = doc.gap_table[2][3];
  doc.spacings[5] = cunit(cunit::points, 99.0f);
  doc.sizes[0] = cunit(cunit::points, 40.0f);
  doc.styles[3].name = "Changed";
  doc.gap_table[2][3] = gap + 7;
  const std::int32_t sum = doc.sum_variant;
  // Picks a variant that differs from the current one whatever that is: 1 becomes 2, and the
  // others become 1.
  doc.set_sum_variant(sum == 1 ? 2 : 1);
  snapshot.restore(doc);
  EXPECT_EQ(doc.sum_variant, sum);
  EXPECT_EQ(doc.spacings[5], spacing);
  EXPECT_EQ(doc.sizes[0], size);
  EXPECT_EQ(std::string(doc.styles[3].name.c_str()), face);
  EXPECT_EQ(doc.gap_table[2][3], gap);
}

}  // namespace
}  // namespace vq::test
