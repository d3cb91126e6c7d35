// The in-memory clipboard: named formats in the order placed, texts with
// their zero byte, and the process clipboard behind its accessor.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clipboard/clipboard_formats.h"
#include "platform/clipboard/memory_clipboard.h"

namespace {

namespace fmt = vq::platform::clipboard_format;
using vq::platform::memory_clipboard;

TEST(MemoryClipboard, FormatsKeepTheirOrderAndAreReplacedByName) {
  memory_clipboard board;
  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0, 7};
  ASSERT_TRUE(board.set_data(fmt::png, png));
  ASSERT_TRUE(board.set_text(fmt::native, "native"));
  ASSERT_TRUE(board.set_text(fmt::text, "first"));
  // Placing the same format again replaces its data and keeps its place, so CF_TEXT is still third
  // and is listed once.
  ASSERT_TRUE(board.set_text(fmt::text, "second"));
  EXPECT_EQ(board.formats(), (std::vector<std::string>{"PNG", "CF_VELMORANT", "CF_TEXT"}));
  std::vector<uint8_t> out;
  ASSERT_TRUE(board.get_data(fmt::png, out));
  EXPECT_EQ(out, png);  // bytes after a zero byte are kept
  ASSERT_TRUE(board.get_data(fmt::text, out));
  // set_text stores a closing zero byte, so six letters become seven bytes; get_text below leaves
  // that byte off again.
  EXPECT_EQ(out, (std::vector<uint8_t>{'s', 'e', 'c', 'o', 'n', 'd', 0}));
  std::string text;
  ASSERT_TRUE(vq::platform::get_text(board, fmt::text, text));
  EXPECT_EQ(text, "second");
  // A format that is not there makes get_data fail and also empties the output, which still held
  // the seven bytes of "second".
  EXPECT_FALSE(board.get_data(fmt::bitmap, out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(vq::platform::get_text(board, fmt::bitmap, text));
  ASSERT_TRUE(board.clear());
  EXPECT_TRUE(board.formats().empty());
  EXPECT_FALSE(board.has_format(fmt::png));
  EXPECT_EQ(board.clear_count(), 1);
}

TEST(MemoryClipboard, TextEndsAtTheFirstZeroByteOrTheData) {
  vq::platform::memory_data_object drop;
  // Reading stops at the zero byte, so 'c' is stored but not part of the text.
  drop.put(fmt::text, std::vector<uint8_t>{'a', 'b', 0, 'c'});
  std::string text;
  ASSERT_TRUE(vq::platform::get_text(drop, fmt::text, text));
  EXPECT_EQ(text, "ab");
  drop.put(fmt::text, std::vector<uint8_t>{'x', 'y'});  // no zero byte at all
  ASSERT_TRUE(vq::platform::get_text(drop, fmt::text, text));
  EXPECT_EQ(text, "xy");
  // Empty data still counts as a present format: get_text succeeds and replaces the earlier "xy"
  // with an empty string.
  drop.put(fmt::text, std::vector<uint8_t>{});
  ASSERT_TRUE(vq::platform::get_text(drop, fmt::text, text));
  EXPECT_EQ(text, "");
}

TEST(MemoryClipboard, ProcessClipboardCanBeReplacedAndReset) {
  // The clipboard is handed over by unique_ptr, and the returned reference is the way to reach it
  // afterwards. The address check below proves that the accessor gives this very object and not a
  // copy.
  auto& installed = vq::platform::set_clipboard(std::make_unique<memory_clipboard>());
  installed.set_text(fmt::text, "kept");
  EXPECT_EQ(&vq::platform::get_clipboard(), &installed);
  EXPECT_TRUE(vq::platform::get_clipboard().has_format(fmt::text));
  // After the reset the accessor answers with a clipboard that lacks the text, so nothing placed
  // here reaches a later test. The reference is not used past this point.
  vq::platform::reset_clipboard();
  EXPECT_FALSE(vq::platform::get_clipboard().has_format(fmt::text));
}

}  // namespace
