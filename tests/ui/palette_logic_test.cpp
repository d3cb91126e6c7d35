#include <gtest/gtest.h>

#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/clipboard_formats.h"
#include "ui/palettes/hover_mark.h"
#include "ui/palettes/palette_item_record.h"
#include "ui/palettes/palette_strip_logic.h"

namespace {

TEST(PaletteStrip, TheHalfSecondPressRule) {
  palette_strip_logic s;
  // A quick click leaves the pop-up open.
  EXPECT_EQ(s.press(3, 1000).open, 3);
  EXPECT_FALSE(s.release(1500).close);
  EXPECT_EQ(s.open_group(), 3);
  // A second press closes it, even over another button, and opens nothing.
  const auto second = s.press(5, 1600);
  EXPECT_TRUE(second.close);
  EXPECT_EQ(second.open, -1);
  EXPECT_FALSE(s.popup_open());
  // Held for more than 500 ms: the release closes it.
  s.press(2, 2000);
  EXPECT_TRUE(s.release(2501).close);
  EXPECT_EQ(s.open_group(), -1);
}

// A hold is timed from a press to its release: a pop-up a key opened, or a second
// release with no press before it, is never closed by a release's time.
TEST(PaletteStrip, OnlyAPressStartsAHold) {
  palette_strip_logic s;
  EXPECT_EQ(s.open(3).open, 3);
  EXPECT_TRUE(s.popup_open());
  EXPECT_FALSE(s.release(100000).close);
  EXPECT_EQ(s.open_group(), 3);
  EXPECT_EQ(s.open(3).open, -1);  // its own group again: nothing
  EXPECT_EQ(s.open(5).open, 5);   // another group: the pop-up switches
  EXPECT_TRUE(s.press(5, 7000).close);
  // A quick click, then a release long after it that no press began.
  EXPECT_EQ(s.press(2, 8000).open, 2);
  EXPECT_FALSE(s.release(8100).close);
  EXPECT_FALSE(s.release(9000).close);
  EXPECT_EQ(s.open_group(), 2);
  // A press after a key's opening is timed from itself.
  s.closed();
  s.open(4);
  s.closed();
  s.press(1, 20000);
  EXPECT_FALSE(s.release(20500).close);
  s.closed();
  s.press(1, 20000);
  EXPECT_TRUE(s.release(20501).close);
}

TEST(PaletteStrip, MovingSwitchesAndABareStripPress) {
  palette_strip_logic s;
  s.press(1, 0);
  EXPECT_EQ(s.move(4).open, 4);  // moving over the buttons switches the pop-up
  EXPECT_EQ(s.move(4).open, -1);  // back on the open group: nothing
  EXPECT_EQ(s.move(-1).open, -1);
  EXPECT_EQ(s.open_group(), 4);
  s.closed();
  // A press beside the buttons opens nothing but arms the flag; the next press only clears it.
  EXPECT_EQ(s.press(-1, 100).open, -1);
  EXPECT_TRUE(s.popup_open());
  const auto next = s.press(2, 200);
  EXPECT_TRUE(next.close);
  EXPECT_EQ(next.open, -1);
  EXPECT_FALSE(s.popup_open());
  EXPECT_EQ(s.move(2).open, -1);  // no pop-up open: moves change nothing
}

TEST(PaletteItemRecord, TwelveLittleEndianBytes) {
  const palette_item item{1, 17, 300};
  const auto bytes = encode_item_record(item);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 12>{1, 0, 0, 0, 17, 0, 0, 0, 44, 1, 0, 0}));
  EXPECT_EQ(decode_item_record(bytes), item);
  EXPECT_EQ(decode_item_record(encode_item_record({-1, 0, 0}))->kind, -1);
  EXPECT_FALSE(decode_item_record(std::span(bytes.data(), 11)));
  vq::platform::reset_clipboard();
  EXPECT_FALSE(item_record_from_clipboard());
  ASSERT_TRUE(put_item_record_on_clipboard(item));
  EXPECT_EQ(item_record_from_clipboard(), item);
  EXPECT_EQ(vq::platform::get_clipboard().formats(),
            (std::vector<std::string>{std::string(vq::platform::clipboard_format::palette_item)}));
  vq::platform::reset_clipboard();
}

TEST(PaletteHover, RepaintsOnlyWhenTheItemOrItsValueChanges) {
  hover_mark mark;
  EXPECT_FALSE(hover_changed(mark, -1));  // nothing under the mouse, as before
  EXPECT_TRUE(hover_changed(mark, 3));
  EXPECT_FALSE(hover_changed(mark, 3));
  EXPECT_TRUE(hover_changed(mark, 3, 1));  // the same item, pressed
  EXPECT_TRUE(hover_changed(mark, 4, 1));
  EXPECT_EQ(mark.node, 4);
}

}  // namespace

