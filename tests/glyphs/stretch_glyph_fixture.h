#pragma once
// Shared set-up of the tests of the font-drawn stretchy glyphs (fences,
// brackets, corners, angle brackets, radicals, integrals, over and under
// braces): the fake font back-end with one box-glyph face for every face
// name, and a document whose full size is 10 pt at zoom 1000 %, so one em is
// 100 device units, one point 10 units, and glyph tables in thousandths of
// an em read as tenths of a device unit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/ceq.h"
#include "core/native/ceq_ptr.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/recording_dc.h"
#include "platform/fonts/fake_font_engine.h"

// One text written on the DC: its code, cell top-left and the selected
// font's em height.
struct drawn_text {
  uint16_t code;
  int32_t x, y;
  int64_t height;
};

class StretchGlyphTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A glyph box of `code` in device units at full size (ink from left to
  // right, bottom to top, upward from the baseline); re-installs the fonts.
  void glyph(uint16_t code, int32_t advance, int32_t left, int32_t right, int32_t bottom, int32_t top);
  // Adds a second face (by family name) beside the default one.
  void add_face(const vq::platform::fake_face& other);
  // Spacing parameter `index` set to `value` in unit `unit` (2 points, 1 percent).
  void spacing(int32_t index, float value, int32_t unit = 2);

  // A content box (kind 1): box (0, 0, w, h), ink extent (0, ext_top, w,
  // ext_bottom) relative to its top, baseline b.
  static ceq* content(int32_t w, int32_t h, int32_t b, int32_t ext_top, int32_t ext_bottom);
  // A template (kind 4, `subtype`, `level`) whose cinfo_align holds the fence
  // mode and extra steps, owning `first` and its siblings (levels set too).
  ceq_ptr owner(ceq* first, int32_t subtype = 0, int32_t level = 0, int32_t mode = 0,
                int32_t steps = 0);

  // Draws the node through its table entry on a fresh recording DC.
  const vq::platform::recording_dc& draw(ceq* node, bool metafile = false);
  // The texts written by the last draw, in order.
  std::vector<drawn_text> texts() const;

  // Reads a whole text whose content is `content`; null when refused.
  ceq_ptr read_content(std::string_view content);
  // Writes the children of a box as native text.
  std::string write_children(ceq* box);

  ceqn_editor doc;
  ceqn_draw renderer;
  vq::platform::fake_face face;
  std::vector<vq::platform::fake_face> other_faces;
  vq::platform::recording_dc last_dc;
};
