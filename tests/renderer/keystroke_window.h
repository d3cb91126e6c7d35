#pragma once
// A 600 x 200 view window with the view's repaint after every keystroke, and
// a table of keystrokes that types, nests, moves, selects and deletes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <cairo.h>
#include <zlib.h>

#include "tests/support/view_window.h"

namespace vq::test {

struct keystroke_window : view_window {
  static constexpr int32_t k_width = 600, k_height = 200;

  keystroke_window() : view_window(k_width, k_height) { repaint(); }

  // Shift with a navigation key: the selection grows from the caret's place.
  void extend(bool (ceqn_editor::*move)()) {
    doc.extending = doc.step_over_items = 1;
    if (!doc.block_sel) {
      doc.anchor_box = doc.cur_box;
      doc.anchor_item = doc.cur_item;
    }
    (doc.*move)();
    doc.extend_selection_to_caret();
    doc.extending = doc.step_over_items = 0;
  }
  uint32_t pixels_crc() const { return crc_of(backing); }

  // The CRC-32 of a window-sized image's pixels, row by row.
  static uint32_t crc_of(const platform::cairo_dc& image) {
    cairo_surface_t* s = image.surface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    uLong c = crc32(0, nullptr, 0);
    for (int y = 0; y < k_height; ++y) c = crc32(c, data + y * stride, k_width * 4);
    return static_cast<uint32_t>(c);
  }
};

struct keystroke {
  const char* name;
  std::function<void(keystroke_window&)> press;
};

inline std::vector<keystroke> keystroke_table() {
  using w = keystroke_window;
  std::vector<keystroke> keys;
  const auto type = [&](const char* name, int32_t c) {
    keys.push_back({name, [c](w& k) { k.doc.type_character(c); }});
  };
  type("a", 'a');
  keys.push_back({"fraction", [](w& k) { k.doc.insert_template(1, 0); }});
  type("x", 'x');
  keys.push_back({"down", [](w& k) { k.doc.go_down(); }});
  type("2", '2');
  // Fractions nested in numerators, deeper and deeper.
  for (int i = 0; i < 6; ++i) {
    keys.push_back({"nested fraction", [](w& k) { k.doc.insert_template(1, 0); }});
    type("n", 'n');
  }
  keys.push_back({"right", [](w& k) { k.doc.go_right(); }});
  keys.push_back({"superscript", [](w& k) { k.doc.insert_template(2, 0); }});
  type("k", 'k');
  keys.push_back({"end", [](w& k) { k.doc.go_end(); }});
  type("+", '+');
  for (int i = 0; i < 40; ++i) type("b", 'b' + i % 20);  // past the window's right edge
  keys.push_back({"home", [](w& k) { k.doc.go_home(); }});
  keys.push_back({"shift right", [](w& k) { k.extend(&ceqn_editor::go_right); }});
  keys.push_back({"shift right", [](w& k) { k.extend(&ceqn_editor::go_right); }});
  keys.push_back({"shift left", [](w& k) { k.extend(&ceqn_editor::go_left); }});
  keys.push_back({"select all", [](w& k) { k.doc.select_all(); }});
  keys.push_back({"end", [](w& k) { k.doc.go_end(); }});
  for (int i = 0; i < 3; ++i) keys.push_back({"backspace", [](w& k) { k.doc.delete_backward(); }});
  keys.push_back({"left", [](w& k) { k.doc.go_left(); }});
  keys.push_back({"delete", [](w& k) { k.doc.delete_forward(); }});
  return keys;
}

}  // namespace vq::test
