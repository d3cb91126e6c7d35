#pragma once
// Shared set-up of the tests of the glyphs drawn with lines and outlines
// (rules, bars, slashes, divisions, arrows, frames): the fake font back-end,
// a document at 12 pt and 100 % zoom, a template parent to hang glyphs on,
// and readers of what a recording DC was asked to draw.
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

// One figure or stroke the DC was asked to paint: how ("fill_path",
// "stroke_and_fill_path", "line", "polygon", "polyline") and its points.
struct drawn_shape {
  std::string how;
  std::vector<vq::platform::ipoint> points;
};

class LineGlyphTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A template node (kind 4, `subtype`, `level`) with a cinfo_align of the
  // fence mode and extra steps, owning `glyph` as its only child.
  ceq_ptr parent_of(ceq* glyph, int32_t subtype = 0, int32_t level = 0, int32_t mode = 0,
                    int32_t steps = 0);
  // The shapes painted, in order: paths by their paint operation, and
  // move_to/line_to runs outside paths as "line" (one per move_to).
  static std::vector<drawn_shape> shapes(const vq::platform::recording_dc& dc);
  // The widths of the pens selected, in order.
  static std::vector<int64_t> pen_widths(const vq::platform::recording_dc& dc);
  // Draws the node through its table entry.
  std::vector<drawn_shape> draw(ceq* node, bool metafile = false);

  // Reads a whole text whose content is `content`; null when refused.
  ceq_ptr read_content(std::string_view content);
  // Writes the children of a box as native text.
  std::string write_children(ceq* box);

  ceqn_editor doc;
  ceqn_draw renderer;
  vq::platform::fake_face face;
  vq::platform::recording_dc last_dc;
};
