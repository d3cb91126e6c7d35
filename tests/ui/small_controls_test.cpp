// Small controls: transparent pictures (the transparent colour shows the target,
// a part wider than the picture is cut, zoom mode stretches to the scale, a
// picture is centred on an area, from its corner when it is larger), and where
// the file dialog opens.
#include <gtest/gtest.h>

#include "core/services/user_settings.h"
#include "platform/dc/cairo_dc.h"
#include "ui/controls/CKSFileDialog.h"
#include "ui/controls/CTransparentBitmap.h"

namespace {

using vq::platform::rgb;

constexpr vq_colorref k_teal = rgb(0, 128, 128);
constexpr vq_colorref k_red = rgb(255, 0, 0);
constexpr vq_colorref k_grey = rgb(100, 100, 100);

// 4 x 2: teal with a red pixel at (1, 0) and (3, 1).
CTransparentBitmap small_picture() {
  auto p = std::make_unique<vq::platform::cairo_dc>(4, 2);
  p->fill_rect({0, 0, 4, 2}, vq::platform::solid_brush(k_teal));
  p->fill_rect({1, 0, 2, 1}, vq::platform::solid_brush(k_red));
  p->fill_rect({3, 1, 4, 2}, vq::platform::solid_brush(k_red));
  return CTransparentBitmap(std::move(p));
}

std::unique_ptr<vq::platform::cairo_dc> grey_target() {
  auto t = std::make_unique<vq::platform::cairo_dc>(12, 8);
  t->fill_rect({0, 0, 12, 8}, vq::platform::solid_brush(k_grey));
  return t;
}

class TransparentBitmap : public ::testing::Test {
 protected:
  void SetUp() override { reset_user_settings(); }
  void TearDown() override { reset_user_settings(); }
};

TEST_F(TransparentBitmap, TheTransparentColourShowsTheTarget) {
  const CTransparentBitmap picture = small_picture();
  auto target = grey_target();
  // 9 pixels wide asked: only the picture's 4 are drawn.
  ASSERT_TRUE(picture.DrawTransparent(*target, 0, 0, 9, 2, 2, 3, k_teal));
  EXPECT_EQ(target->pixel(2, 3), k_grey);
  EXPECT_EQ(target->pixel(3, 3), k_red);
  EXPECT_EQ(target->pixel(5, 4), k_red);
  EXPECT_EQ(target->pixel(6, 4), k_grey);
  EXPECT_FALSE(CTransparentBitmap().Draw(*target, 0, 0, k_teal));
}

TEST_F(TransparentBitmap, ZoomModeStretchesToTheScale) {
  CTransparentBitmap picture = small_picture();
  picture.SetScale(200);
  auto one_to_one = grey_target();
  picture.Draw(*one_to_one, 0, 0, k_teal);
  EXPECT_EQ(one_to_one->pixel(2, 0), k_grey);  // scaled-icon mode: 1:1
  get_user_settings().PaletteViewType = 0;
  auto stretched = grey_target();
  picture.Draw(*stretched, 0, 0, k_teal);
  EXPECT_EQ(stretched->pixel(2, 0), k_red);
  EXPECT_EQ(stretched->pixel(3, 1), k_red);
  EXPECT_EQ(stretched->pixel(7, 3), k_red);
  EXPECT_EQ(stretched->pixel(4, 0), k_grey);
}

TEST_F(TransparentBitmap, CentredOnAnArea) {
  const CTransparentBitmap picture = small_picture();
  auto target = grey_target();
  draw_centred_transparent(*target, picture, 12, 8, k_teal);
  EXPECT_EQ(target->pixel(4 + 1, 3), k_red);  // at ((12 - 4) / 2, (8 - 2) / 2)
  auto tiny = grey_target();
  draw_centred_transparent(*tiny, picture, 2, 1, k_teal);
  EXPECT_EQ(tiny->pixel(1, 0), k_red);  // larger than the area: from its corner
}

TEST(FileDialog, OpensLeftOfAndAboveTheScreensCentre) {
  EXPECT_EQ(file_dialog_origin({0, 0, 1280, 1024}), (vq::platform::ipoint{640 - 230, 512 - 180}));
  EXPECT_EQ(file_dialog_origin({1280, 0, 2560, 1024}), (vq::platform::ipoint{1920 - 230, 512 - 180}));
}

}  // namespace
