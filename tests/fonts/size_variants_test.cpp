// Stretchy signs take their ten size variants from consecutive codes: each
// one must be larger than the one before, in every face of the slot.
#include <gtest/gtest.h>

#include <string>

#include "tests/fonts/font_table.h"
#include "tests/fonts/ft_font.h"

namespace vq::test {
namespace {

TEST(SizeVariants, EveryRunGrowsMonotonicallyInEveryFace) {
  int runs_checked = 0;
  for (const auto& face : font_faces()) {
    ft_font font(face);
    ASSERT_TRUE(font.is_open()) << face.file;
    for (const auto& run : size_variant_runs()) {
      if (slot_layout(run.slot) != face.layout) continue;
      ++runs_checked;
      long previous = 0;
      for (int k = 0; k < 10; ++k) {
        const auto box = font.ink(run.first_code + k);
        ASSERT_TRUE(box.has_value()) << face.file << " code " << run.first_code + k;
        const long size = run.vertical ? box->height() : box->width();
        EXPECT_GT(size, previous) << face.file << " run " << run.first_code << " variant " << k;
        previous = size;
      }
    }
  }
  EXPECT_GT(runs_checked, 0);
}

// The largest variant must cover content much taller (or wider) than the
// smallest: fences, integrals and braces really grow.
TEST(SizeVariants, LargestIsAtLeastTwiceTheSmallest) {
  for (const auto& run : size_variant_runs()) {
    ft_font font(default_face(run.slot));
    const auto first = font.ink(run.first_code), last = font.ink(run.first_code + 9);
    ASSERT_TRUE(first && last) << "slot " << run.slot << " code " << run.first_code;
    const long a = run.vertical ? first->height() : first->width();
    const long b = run.vertical ? last->height() : last->width();
    EXPECT_GE(b, 2 * a) << "slot " << run.slot << " code " << run.first_code;
  }
}

// Vertical variants stay centred on one axis, so that a fence chosen by size
// lines up with the smaller ones around the same content.
TEST(SizeVariants, VerticalVariantsShareTheirCentre) {
  for (const auto& run : size_variant_runs()) {
    if (!run.vertical || run.slot == 15) continue;  // integrals may sit lower as they grow
    ft_font font(default_face(run.slot));
    const auto first = font.ink(run.first_code);
    ASSERT_TRUE(first.has_value());
    const long centre = (first->y_min + first->y_max) / 2;
    for (int k = 1; k < 10; ++k) {
      const auto box = font.ink(run.first_code + k);
      ASSERT_TRUE(box.has_value());
      EXPECT_NEAR((box->y_min + box->y_max) / 2, centre, 30)
          << "slot " << run.slot << " code " << run.first_code << " variant " << k;
    }
  }
}

}  // namespace
}  // namespace vq::test
