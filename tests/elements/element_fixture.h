#pragma once
// Shared set-up of the element tests: the fake font back-end (every face is
// the one box-glyph face below, so numbers are exact), a document at 12 pt
// and 100 % zoom, and small node builders.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/model/ceq.h"
#include "core/native/ceq_ptr.h"
#include "editor/ceqn_editor.h"
#include "platform/fonts/fake_font_engine.h"

class ElementTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Box glyph of `code` in thousandths of an em (12 pt at 100 %: 1000 = 12 units).
  void glyph(uint16_t code, int32_t advance, int32_t left, int32_t right, int32_t bottom, int32_t top);
  // Re-installs the fake back-end after glyph() calls.
  void install_fonts();

  // A box (kind 1) at `level` that owns `child` (and its following siblings).
  ceq_ptr boxed(ceq* child, int32_t level = 0);
  // Lays out one node (and its accents) without a row.
  void layout(ceq* node);

  // Reads a whole text whose content is `content`; null when refused.
  ceq_ptr read_content(std::string_view content);
  // Writes the children of a box as native text.
  std::string write_children(ceq* box);

  ceqn_editor doc;
  vq::platform::fake_face face;
};
