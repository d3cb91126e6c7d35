// The window after each keystroke of a table: pixel for pixel what the
// program showed when every key copied the whole picture and inverted the
// caret over the whole image (the golden CRCs), and the same as a window that
// gets the whole current picture and the caret drawn afresh.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/renderer/keystroke_window.h"
#include "tests/support/test_env.h"

namespace vq::test {
namespace {

std::string hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

// The window as a fresh one shows it: white, the current picture copied
// whole, the caret or selection drawn on it.
uint32_t fresh_window_crc(keystroke_window& w) {
  platform::cairo_dc d{keystroke_window::k_width, keystroke_window::k_height};
  d.set_window_origin({-3, -3});
  d.bit_blt(0, 0, keystroke_window::k_width, keystroke_window::k_height, *w.r.current_image(), 0, 0);
  w.r.hide_cursor(&w.backing);
  w.r.show_cursor(&d);
  const uint32_t crc = keystroke_window::crc_of(d);
  w.r.hide_cursor(&d);
  w.r.show_cursor(&w.backing);
  return crc;
}

TEST(keystroke_pixels, WindowAfterEveryKeyIsTheOneOfAWholeRepaint) {
  keystroke_window w;
  std::string lines = "start " + hex(w.pixels_crc()) + "\n";
  for (const keystroke& k : keystroke_table()) {
    k.press(w);
    w.repaint();
    const uint32_t crc = w.pixels_crc();
    EXPECT_EQ(hex(fresh_window_crc(w)), hex(crc)) << k.name;
    lines += std::string(k.name) + " " + hex(crc) + "\n";
  }
  const auto golden = data_dir() / "renderer" / "keystroke_pixels.txt";
  if (const char* update = std::getenv("VQ_UPDATE_GOLDENS"); update && std::string(update) == "1") {
    std::ofstream(golden, std::ios::binary) << lines;
  }
  std::ifstream in(golden, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace vq::test
