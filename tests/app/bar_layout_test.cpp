#include "app/bar_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/memory_profile_store.h"

namespace {

TEST(BarLayout, FreshProfileGivesTheDefaults) {
  vq::platform::memory_profile_store profile;
  const window_placement w = read_window_placement(profile, k_default_window_rect);
  EXPECT_EQ(w.rect.left, 1);
  EXPECT_EQ(w.rect.bottom, 700);
  EXPECT_FALSE(w.iconic);
  EXPECT_FALSE(w.maximised);
  const std::pair<int, int> floating[] = {{740, 80}, {600, 270}, {670, 80}, {600, 80}};
  for (std::size_t i = 0; i < k_floating_bars.size(); ++i) {
    const bar_state s = read_floating_bar(profile, k_floating_bars[i]);
    EXPECT_EQ(s.x, floating[i].first) << k_floating_bars[i].name;
    EXPECT_EQ(s.y, floating[i].second);
    EXPECT_TRUE(s.shown);
  }
  for (const docking_bar_keys& k : k_docking_bars) {
    const bar_state s = read_docking_bar(profile, k);
    EXPECT_TRUE(s.shown) << k.name;
    EXPECT_FALSE(s.floating);
    EXPECT_FALSE(s.bottom);  // docked at the top
  }
  EXPECT_EQ(read_docking_bar(profile, k_docking_bars[1]).y, 305);
  const tear_off_state cup = read_tear_off(profile, "Cup");
  EXPECT_FALSE(cup.shown);
  EXPECT_EQ(cup.x, 10);
  EXPECT_EQ(cup.y, 10);
}

TEST(BarLayout, WindowRectText) {
  EXPECT_EQ(format_window_rect({1, 1, 1000, 700}), "0001 0001 1000 0700");
  EXPECT_EQ(format_window_rect({-5, 20, 300, 40}), "-005 0020 0300 0040");
  const auto r = parse_window_rect("-005 0020 0300 0040");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->left, -5);
  EXPECT_EQ(r->bottom, 40);
  EXPECT_FALSE(parse_window_rect("1 2 3"));
  EXPECT_FALSE(parse_window_rect("a b c d"));
  vq::platform::memory_profile_store profile;
  profile.write_string("window size", "rect", "garbage");  // the default rectangle then
  EXPECT_EQ(read_window_placement(profile, k_default_window_rect_single).rect.right, 800);
}

TEST(BarLayout, RoundTripAndValuesOtherThanOne) {
  vq::platform::memory_profile_store profile;
  window_placement w{{12, 34, 900, 650}, true, true};
  ASSERT_TRUE(write_window_placement(profile, w));
  const window_placement back = read_window_placement(profile, k_default_window_rect);
  EXPECT_EQ(back.rect.top, 34);
  EXPECT_TRUE(back.iconic && back.maximised);

  const docking_bar_keys& symbol = k_docking_bars[1];
  write_docking_bar(profile, symbol, {55, 66, false, false, true});
  bar_state s = read_docking_bar(profile, symbol);
  EXPECT_TRUE(s.bottom);
  EXPECT_FALSE(s.shown);
  EXPECT_EQ(profile.get_int("VQSetting", "CPSybl2", 0), 0x8200);
  // Floating: the side stays what it was.
  write_docking_bar(profile, symbol, {1, 2, true, true, false});
  EXPECT_EQ(profile.get_int("VQSetting", "CPSybl2", 0), 0x8200);
  // Only 1 means shown or floating.
  profile.write_int("VQSetting", "SShow", 2);
  profile.write_int("VQSetting", "SymbolFloating", 7);
  s = read_docking_bar(profile, symbol);
  EXPECT_FALSE(s.shown);
  EXPECT_FALSE(s.floating);

  write_tear_off(profile, "Cup", {true, 300, 400});
  write_tear_off(profile, "Cup", {false, 0, 0});  // closed: the old position stays
  const tear_off_state cup = read_tear_off(profile, "Cup");
  EXPECT_FALSE(cup.shown);
  EXPECT_EQ(cup.x, 300);
  EXPECT_EQ(profile.get_int("VQSetting", "Cup y", 0), 400);
}

TEST(BarLayout, ClipBarSizeAndClamping) {
  vq::platform::memory_profile_store profile;
  write_clip_bar_size(profile, {120, 150});  // shrunk below 160: stored as 160
  EXPECT_EQ(profile.get_int("VQSetting", "rMx2", 0), 160);
  const clip_bar_size size = read_clip_bar_size(profile, 4, 6);
  EXPECT_EQ(size.width, 169);  // at least 165 plus the frame allowance
  EXPECT_EQ(size.height, 171);
  vq::platform::memory_profile_store fresh;
  EXPECT_EQ(read_clip_bar_size(fresh, 4, 6).height, 550);

  const screen_rect b = floating_bar_bounds(-1280, 0, 2560, 1024);
  EXPECT_EQ(b.left, -1280);
  EXPECT_EQ(b.top, 5);
  EXPECT_EQ(b.right, 1230);
  EXPECT_EQ(b.bottom, 954);
  EXPECT_EQ(clamp_to_bounds_x(-5000, b), -1280);  // a monitor that is gone
  EXPECT_EQ(clamp_to_bounds_x(100, b), 100);
  EXPECT_EQ(clamp_to_bounds_y(3000, b), 954);
}

}  // namespace

namespace {

TEST(BarLayout, TheNormalRectangleIgnoresMaximisedAndMinimisedGeometry) {
  normal_rect_tracker t;
  t.reset({1, 1, 1000, 700});
  t.follow({50, 60, 850, 660}, false, false);  // moved and sized while normal
  struct row {
    screen_rect r;
    bool maximised, iconic;
  };
  const row ignored[] = {
      {{0, 0, 1920, 1080}, true, false}, {{0, 0, 160, 30}, false, true}, {{0, 0, 1920, 1080}, true, true}};
  for (const row& r : ignored) {
    t.follow(r.r, r.maximised, r.iconic);
    EXPECT_EQ(format_window_rect(t.rect()), "0050 0060 0850 0660");
  }
  t.follow({70, 80, 870, 680}, false, false);
  EXPECT_EQ(format_window_rect(t.rect()), "0070 0080 0870 0680");
}

}  // namespace

namespace {

// The floating bars at their default places, taken from the top left: each that
// covers one placed before it goes on to that one's right, or below it when the
// right would run off the screen; none then covers another.
TEST(BarLayout, DefaultFloatingBarsAreMovedApart) {
  const screen_rect screen{0, 0, 1000, 800};
  const std::vector<screen_rect> wanted = {
      {600, 270, 940, 570},  // Color, over the next one's right part
      {500, 100, 700, 300},  // Size
      {500, 150, 700, 250},  // wholly under Size, with room to its right
      {10, 600, 100, 700},   // apart from the others: stays
  };
  const std::vector<screen_rect> placed = tile_floating_bars(wanted, screen);
  ASSERT_EQ(placed.size(), wanted.size());
  EXPECT_EQ(format_window_rect(placed[1]), "0500 0100 0700 0300");
  EXPECT_EQ(format_window_rect(placed[2]), "0700 0150 0900 0250");
  // Right of Size it would pass the screen's edge (1040 > 1000): below Size instead.
  EXPECT_EQ(format_window_rect(placed[0]), "0600 0300 0940 0600");
  EXPECT_EQ(format_window_rect(placed[3]), "0010 0600 0100 0700");
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const screen_rect& a = placed[i];
      const screen_rect& b = placed[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) << i << " " << j;
    }
  }
}

// The palettes docked in the window stay where they are and uncovered: the Nudge
// bar's default place over the Symbol palette's right end goes right of it, or
// below it where the screen ends first.
TEST(BarLayout, FloatingBarsLeaveTheDockedPalettesUncovered) {
  const std::vector<screen_rect> docked = {{0, 60, 640, 100}, {0, 100, 640, 140}};  // Template, Symbol
  const screen_rect nudge{600, 80, 700, 180};
  EXPECT_EQ(format_window_rect(tile_floating_bars({nudge}, {0, 0, 1000, 800}, docked)[0]), "0640 0080 0740 0180");
  EXPECT_EQ(format_window_rect(tile_floating_bars({nudge}, {0, 0, 739, 800}, docked)[0]), "0600 0140 0700 0240");
  // One off the palettes stays; without them the Nudge bar stays too.
  EXPECT_EQ(format_window_rect(tile_floating_bars({{700, 80, 800, 180}}, {0, 0, 1000, 800}, docked)[0]),
            "0700 0080 0800 0180");
  EXPECT_EQ(format_window_rect(tile_floating_bars({nudge}, {0, 0, 1000, 800})[0]), "0600 0080 0700 0180");
}

TEST(BarLayout, AFloatingBarWasPlacedBeforeOnlyWhenItsPlaceIsStored) {
  vq::platform::memory_profile_store profile;
  const floating_bar_keys& color = k_floating_bars[1];  // "Color"
  EXPECT_FALSE(floating_bar_placed_before(profile, color));
  profile.write_int("VQSetting", color.x_key, 0);
  EXPECT_TRUE(floating_bar_placed_before(profile, color));
}

}  // namespace

namespace {

// A window that sized itself for its page (the print preview) on a screen 1000
// pixels high: it takes at most nine tenths of it, over the main window's middle,
// and stays wholly on the screen.
TEST(BarLayout, AWindowTallerThanTheScreenIsFittedOverTheMainWindow) {
  const screen_rect area{0, 0, 1600, 1000};
  const screen_rect low_main{200, 500, 1200, 1000};
  screen_rect r = fit_over_window({0, 0, 667, 1040}, low_main, area);
  EXPECT_EQ(format_window_rect(r), "0366 0100 1033 1000");  // 900 high, up against the bottom
  // One that fits keeps its size and stands over the main window's middle.
  r = fit_over_window({0, 0, 600, 400}, {100, 100, 900, 700}, area);
  EXPECT_EQ(format_window_rect(r), "0200 0200 0800 0600");
  // Over a main window half off the screen's left edge: moved back onto it.
  r = fit_over_window({0, 0, 600, 400}, {-900, 100, 100, 700}, area);
  EXPECT_EQ(format_window_rect(r), "0000 0200 0600 0600");
}

}  // namespace
