#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/test_env.h"
#include "ui/palettes/user_item_list.h"

namespace {

namespace fs = std::filesystem;

palette_item T(std::int32_t group, std::int32_t item) { return {0, group, item}; }

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

user_item_list four() {
  user_item_list l;
  for (std::int32_t i = 0; i < 4; ++i) l.add(T(1, i));
  return l;
}

TEST(UserItems, FileFormatRoundTrip) {
  const std::vector<palette_item> items{{0, 3, 4}, {1, 12, 0}};
  const std::string text = user_item_list::format(items);
  EXPECT_EQ(text, "0\r\n3\r\n4\r\n1\r\n12\r\n0\r\n123");
  EXPECT_EQ(user_item_list::parse(text), items);
  EXPECT_EQ(user_item_list::format({}), "123");
  EXPECT_TRUE(user_item_list::parse("123").empty());
  EXPECT_TRUE(user_item_list::parse("").empty());
}

TEST(UserItems, ReadingStopsAtLongLinesAndCutTriples) {
  struct row {
    const char* text;
    std::size_t items;
  } rows[] = {
      {"0\r\n1\r\n2\r\n1234567890\r\n1\r\n1\r\n123", 1},  // a 10-character line ends it
      {"0\r\n1\r\n2\r\n123456789\r\n1\r\n1\r\n123", 2},   // 9 characters are read
      {"0\r\n1\r\n2\r\n1\r\n5", 1},                      // no "123": the cut triple is dropped
      {"0\n1\n2\n123", 1},                              // LF alone ends lines too
      {"123\r\n0\r\n1\r\n2", 0},                         // 123 ends the list
  };
  for (const row& r : rows) EXPECT_EQ(user_item_list::parse(r.text).size(), r.items) << r.text;
}

TEST(UserItems, AddKeepsOneCopyAndInsertsAtTheMark) {
  user_item_list l = four();
  EXPECT_FALSE(l.add(T(1, 2)));  // Alt+click on the same item twice
  EXPECT_EQ(l.count(), 4);
  l.mark = 2;  // dropped on the cell of item 2
  EXPECT_TRUE(l.add(T(5, 0)));
  EXPECT_EQ(l.items()[2], T(5, 0));
  EXPECT_EQ(l.items()[3], T(1, 2));
  EXPECT_EQ(l.mark, -1);
  l.mark = l.count();  // past the last item
  EXPECT_TRUE(l.add(T(6, 0)));
  EXPECT_EQ(l.items().back(), T(6, 0));
}

TEST(UserItems, MoveZeroToThreeLandsBetweenTheOldTwoAndThree) {
  user_item_list l = four();
  l.mark = 3;
  EXPECT_TRUE(l.move(T(1, 0)));
  EXPECT_EQ(l.items(), (std::vector<palette_item>{T(1, 1), T(1, 2), T(1, 0), T(1, 3)}));
  l.mark = 0;  // backwards: at the mark itself
  EXPECT_TRUE(l.move(T(1, 3)));
  EXPECT_EQ(l.items(), (std::vector<palette_item>{T(1, 3), T(1, 1), T(1, 2), T(1, 0)}));
  l.mark = 1;  // onto its own place
  EXPECT_FALSE(l.move(T(1, 1)));
  l.mark = -1;  // no mark: to the end
  EXPECT_TRUE(l.move(T(1, 3)));
  EXPECT_EQ(l.items().back(), T(1, 3));
  EXPECT_FALSE(l.move(T(9, 9)));
}

TEST(UserItems, SaveAndLoadWithTheFilter) {
  const fs::path file = vq::test::sandbox_dir() / "tmp" / "UserItemList.vqd";
  user_item_list l = four();
  ASSERT_TRUE(l.save(file));
  EXPECT_EQ(read(file), user_item_list::format(l.items()));
  user_item_list back;
  back.load(file, [](const palette_item& i) { return i.item != 2; });
  EXPECT_EQ(back.items(), (std::vector<palette_item>{T(1, 0), T(1, 1), T(1, 3)}));
  back.load(vq::test::sandbox_dir() / "tmp" / "missing.vqd", [](const palette_item&) { return true; });
  EXPECT_EQ(back.count(), 0);
}

// Killed between two changes, the file still holds a whole list.
TEST(UserItems, AKillBetweenChangesLeavesTheFileWhole) {
  const fs::path file = vq::test::sandbox_dir() / "tmp" / "killed.vqd";
  ASSERT_TRUE(four().save(file));
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      user_item_list l = four();
      for (std::int32_t n = 0;; ++n) {
        if (n % 2) {
          l.remove_at(0);
        } else {
          l.add(T(2 + n % 7, n % 5));
        }
        l.save(file);
      }
    }
    usleep(2000 + 500 * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string text = read(file);
    ASSERT_GE(text.size(), 3u) << "round " << round;
    EXPECT_EQ(text.substr(text.size() - 3), "123") << "round " << round;
    EXPECT_EQ(user_item_list::format(user_item_list::parse(text)), text) << "round " << round;
  }
}

// A reader looking at the file while the list changes and is saved again and
// again never sees less than a whole list.
TEST(UserItems, TheFileIsWholeAtEveryMoment) {
  const fs::path file = vq::test::sandbox_dir() / "tmp" / "watched.vqd";
  ASSERT_TRUE(four().save(file));
  std::atomic<bool> done{false};
  std::thread writer([&] {
    user_item_list l = four();
    for (std::int32_t n = 0; n < 600; ++n) {
      if (n % 2) {
        l.remove_at(0);
      } else {
        l.add(T(2 + n % 7, n % 5));
      }
      l.save(file);
    }
    done = true;
  });
  int torn = 0, reads = 0;
  while (!done) {
    const std::string text = read(file);
    ++reads;
    if (text.size() < 3 || text.substr(text.size() - 3) != "123") ++torn;
  }
  writer.join();
  EXPECT_GT(reads, 10);
  EXPECT_EQ(torn, 0);
}

TEST(UserItems, RowLayoutInBothModes) {
  // Scaled-icon mode, code 0 (W 32, H 36, G 2): cells while (i+1)W + iG < cw - W/2.
  const palette_metrics& m = k_palette_metrics[0];
  user_item_layout l = layout_user_items(palette_mode::scaled, m, 1.0f, 200, 50);
  ASSERT_EQ(l.cells.size(), 5u);  // 5*32+4*2 = 168 < 184; 6*32+5*2 = 202
  EXPECT_EQ(l.cells[1], (pal_rect{38, 6, 70, 42}));
  EXPECT_EQ(l.right_zone, (pal_rect{184, 0, 200, 50}));
  // Zoom mode at 100 %: s = 29, q = 14, cells of 31 x 30 every 32 pixels.
  l = layout_user_items(palette_mode::zoom, m, 1.0f, 200, 50);
  ASSERT_EQ(l.cells.size(), 5u);  // while (i + 1) + trunc(29 (i + 2)) < cw - q: i = 5 gives 209
  EXPECT_EQ(l.cells[1], (pal_rect{32, 10, 63, 40}));
  EXPECT_EQ(l.left_zone, (pal_rect{0, 0, 14, 50}));
  // Docked upright: no cells.
  EXPECT_TRUE(layout_user_items(palette_mode::scaled, m, 1.0f, 50, 200).cells.empty());
  EXPECT_TRUE(layout_user_items(palette_mode::zoom, m, 1.0f, 40, 0).cells.empty());
  EXPECT_EQ(user_items_preferred_size(m, 4), (pal_size{4 * 32 + 2 * 13 + 12, 36 + 12 + 20}));
  EXPECT_EQ(user_items_preferred_size(m, 40).width, 620);
  EXPECT_EQ(clamp_first_visible(7, 10, 5), 5);
  EXPECT_EQ(clamp_first_visible(3, 2, 5), 0);
}

}  // namespace
