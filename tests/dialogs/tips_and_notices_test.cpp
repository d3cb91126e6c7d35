/*
 * Checks the tips reader and the stored answers to notices. A reader opens on the tip after the
 * last one shown, steps through the file with next_tip and starts over at its end; when it goes
 * out of scope or is closed, the position is kept in the profile for the next reader. The inner
 * blocks therefore matter: they end one reader before the next one opens. Notices keep one number
 * under a key of their own.
 */
#include <filesystem>
#include <set>
#include <string>

#include "app/core/dialogs/notice_setting.h"
#include "app/core/dialogs/tips_reader.h"
#include "core/services/user_data_folders.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace vq::test {
namespace {

using TipsTest = DialogModelTest;

TEST_F(TipsTest, SkipsCommentsBlanksAndIndentedLinesAndWrapsAround) {
  const auto file = dir / "tips.txt";
  spit(file, "; comment\n\nA\n indented\nB\n");
  {
    tips_reader tips(file);
    EXPECT_TRUE(tips.opened_cleanly());
    EXPECT_EQ(tips.tip(), "A\n");
    ASSERT_TRUE(tips.next_tip());
    EXPECT_EQ(tips.tip(), "B\n");
    ASSERT_TRUE(tips.next_tip());
    EXPECT_EQ(tips.tip(), "A\n");
    ASSERT_TRUE(tips.next_tip());
    EXPECT_EQ(tips.tip(), "B\n");
  }
  // Closed while B was shown: the next opening starts after it, at A.
  tips_reader again(file);
  EXPECT_EQ(again.tip(), "A\n");
}

TEST_F(TipsTest, ContinuesAfterTheLastTipShown) {
  const auto file = dir / "tips.txt";
  spit(file, "A\nB\nC\n");
  { tips_reader tips(file); }  // showed A
  tips_reader tips(file);
  EXPECT_EQ(tips.tip(), "B\n");
}

TEST_F(TipsTest, ANewFileStartsAtItsFirstTip) {
  const auto file = dir / "tips.txt";
  spit(file, "A\nB\nC\n");
  { tips_reader tips(file); }
  spit(file, "X\nY\n");
  // Another file time: the stored position no longer counts.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(48));
  tips_reader tips(file);
  EXPECT_EQ(tips.tip(), "X\n");
}

TEST_F(TipsTest, MissingFileShowsItsTextAndKeepsThePosition) {
  // Any number will do, as long as a reader without a file would change it by storing a position
  // of its own.
  profile->write_int("VQSetting", "FilePos", 42);
  {
    tips_reader tips(dir / "none.txt");
    EXPECT_FALSE(tips.has_file());
    EXPECT_EQ(tips.tip(), "Tips file not found in the [Velmorant User Data v7] directory.");
    EXPECT_FALSE(tips.next_tip());
  }
  EXPECT_EQ(stored("FilePos"), 42);
}

TEST_F(TipsTest, FileWithoutTipsEndsWithAnEmptyTip) {
  const auto file = dir / "tips.txt";
  spit(file, "; only\n\n  comments\n");
  tips_reader tips(file);
  EXPECT_EQ(tips.tip(), "");
  // The search has to end after going round the file without a find, instead of running for ever;
  // it still reports success.
  EXPECT_TRUE(tips.next_tip());
  EXPECT_EQ(tips.tip(), "");
}

TEST_F(TipsTest, LongLinesAreReadInPieces) {
  const auto file = dir / "tips.txt";
  spit(file, std::string(1500, 'a') + "\n");
  tips_reader tips(file);
  EXPECT_EQ(tips.tip().size(), 999u);
  ASSERT_TRUE(tips.next_tip());
  // The first piece takes 999 characters, so 1500 - 999 = 501 are left for the second, together
  // with the line end.
  EXPECT_EQ(tips.tip(), std::string(501, 'a') + "\n");
}

TEST_F(TipsTest, ClosePersistsTheStartUpChoice) {
  const auto file = dir / "tips.txt";
  spit(file, "A\n");
  tips_reader tips(file);
  EXPECT_TRUE(tips.show_at_startup());  // "StartUp" missing = 0
  EXPECT_TRUE(tips_wanted_at_startup());
  tips.close(false);
  // The stored number is the reverse of the choice: 1 means that the tips are not wanted, and 0,
  // also assumed for a missing key, that they are.
  EXPECT_EQ(stored("StartUp"), 1);
  EXPECT_FALSE(tips_wanted_at_startup());
  tips.close(true);
  EXPECT_EQ(stored("StartUp"), 0);
  EXPECT_TRUE(tips_wanted_at_startup());
}

TEST_F(TipsTest, AFirstStartFindsTheBuiltInTipsAndAUsersOwnFileStays) {
  const auto folder = get_style_sets_folder();
  ASSERT_FALSE(folder.empty());
  // Without the file, asking for its path has to create it with the built-in tips.
  std::filesystem::remove(folder / "tips.txt");
  const auto file = get_tips_file_path();
  ASSERT_EQ(file, folder / "tips.txt");
  std::set<std::string> seen;
  {
    tips_reader tips(file);
    ASSERT_TRUE(tips.has_file());
    ASSERT_TRUE(tips.opened_cleanly());
    // Every tip once, then the first again.
    const std::string first = tips.tip();
    while (seen.insert(tips.tip()).second) ASSERT_TRUE(tips.next_tip());
    // The loop stops at the first tip that comes up again. If that is the first one, the reader
    // went once round the file.
    EXPECT_EQ(tips.tip(), first);
  }
  EXPECT_GE(seen.size(), 30u);
  for (const std::string& tip : seen) {
    EXPECT_GT(tip.size(), 20u) << tip;
    EXPECT_EQ(tip.back(), '\n') << tip;
  }
  // The user's own tips are never replaced.
  spit(file, "Mine\n");
  EXPECT_EQ(get_tips_file_path(), file);
  EXPECT_EQ(slurp(file), "Mine\n");
}

using NoticeTest = DialogModelTest;

TEST_F(NoticeTest, KeyDecidesAndOnlyOkWritesIt) {
  EXPECT_TRUE(is_notice_wanted("NoticeFontWMF"));
  record_notice_answer("NoticeFontWMF", false, true);  // Cancel
  // The number -12345 stands for a key that was never written, so Cancel stores nothing even
  // though the last argument is true.
  EXPECT_EQ(stored("NoticeFontWMF"), -12345);
  record_notice_answer("NoticeFontWMF", true, false);
  EXPECT_EQ(stored("NoticeFontWMF"), 1);
  record_notice_answer("NoticeFontWMF", true, true);
  // Unlike "StartUp", 0 means here that the notice is no longer wanted; a missing key counts as
  // wanted.
  EXPECT_EQ(stored("NoticeFontWMF"), 0);
  EXPECT_FALSE(is_notice_wanted("NoticeFontWMF"));
}

}  // namespace
}  // namespace vq::test
