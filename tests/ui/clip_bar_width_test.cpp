// The floating clip bar snaps to whole columns of cards.
#include <gtest/gtest.h>

#include "ui/palettes/clip_cards.h"

namespace {

TEST(ClipBarWidth, SnapsToWholeCardColumns) {
  struct row {
    int requested;
    int width;
  };
  const row rows[] = {
      {300, 279},  // two columns
      {209, 164},  // too narrow for two: one
      {210, 279},
      {324, 279},
      {325, 394},  // three
      {95, 164},
      {94, 160},   // taken as it is, then raised to the least width
      {0, 160},
      {279, 279},  // a snapped width stays
      {164, 164},
  };
  for (const row& r : rows) EXPECT_EQ(snap_clip_bar_width(r.requested), r.width) << r.requested;
}

}  // namespace
