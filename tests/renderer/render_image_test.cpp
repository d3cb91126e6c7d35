// The screen render on real images: the first picture matches the render
// tool's golden image, and pictures made by reusing pixels (after a scroll or
// an unchanged re-render) equal a picture drawn from scratch.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <vector>
#include <string>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/cairo_dc.h"
#include "tests/support/test_env.h"

namespace {

using vq::platform::cairo_dc;

constexpr int32_t k_margin = 8;  // the render tool's default
constexpr int k_channel_tolerance = 48;

struct equation_picture : ::testing::Test {
  void SetUp() override { reset_user_settings(); }
  void TearDown() override {
    delete_node_tree(doc.root);
    doc.root = nullptr;
    reset_user_settings();
  }

  // Reads and lays out a text of tests/data/render at 400 %; the view is the
  // tool's picture: the equation's box and ink plus the margin.
  void load(const std::string& name) {
    std::ifstream in(vq::test::data_dir() / "render" / name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    load_text(text);
  }
  void load_text(const std::string& text) {
    ceqn_import_mgr reader;
    ceq* root = reader.read(text, 0);
    ASSERT_NE(root, nullptr) << text;
    doc.apply_settings(reader.settings());
    delete_node_tree(doc.root);
    doc.set_root(root);
    doc.zoom = doc.layout_zoom = 400;
    doc.relayout(root);
    const myrect& b = root->box;
    const myrect& e = root->extent;
    left = std::min(b.left, b.left + e.left);
    top = std::min(b.top, b.top + e.top);
    width = std::max(b.right, b.left + e.right) - left + 2 * k_margin;
    height = std::max(b.bottom, b.top + e.bottom) - top + 2 * k_margin;
  }

  // A renderer whose view shows the equation scrolled so that it lies where
  // the tool puts it, moved by (dx, dy).
  void place(ceqn_draw& r, int32_t dx, int32_t dy) {
    r.set_editor(&doc);
    r.view().visible = myrect(0, 0, width, height);
    doc.scroll_origin = mypoint(left - k_margin - dx, top - k_margin - dy);
  }

  // Pixels of two same-sized RGB surfaces differing in a channel by more
  // than the tolerance.
  static int64_t differing(cairo_surface_t* a, cairo_surface_t* b, int tolerance) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    int64_t n = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        for (int ch = 0; ch < 3; ++ch) {
          if (std::abs(pa[y * sa + 4 * x + ch] - pb[y * sb + 4 * x + ch]) > tolerance) {
            ++n;
            break;
          }
        }
      }
    }
    return n;
  }

  static cairo_surface_t* image(const ceqn_draw& r) {
    return dynamic_cast<const cairo_dc*>(r.current_image())->surface();
  }

  // Draws a fresh renderer placed at (dx, dy); `count` gets the pixels in
  // which `drawn` differs from it at all.
  void differing_from_fresh(const ceqn_draw& drawn, int32_t dx, int32_t dy, int64_t& count) {
    ceqn_draw fresh;
    place(fresh, dx, dy);
    ASSERT_TRUE(fresh.resize_images());
    fresh.render();
    count = differing(image(fresh), image(drawn), 0);
  }

  ceqn_editor doc;
  int32_t left = 0, top = 0, width = 0, height = 0;
};

TEST_F(equation_picture, FirstRenderMatchesTheGolden) {
  for (const char* name : {"sum_row.vqf", "matrix_rules.vqf", "framed_struck.vqf"}) {
    SCOPED_TRACE(name);
    load(name);
    ceqn_draw r;
    place(r, 0, 0);
    ASSERT_TRUE(r.resize_images());
    r.render();
    std::string golden = vq::test::data_dir() / "render" / name;
    golden.replace(golden.size() - 4, 4, ".png");
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> expected(
        cairo_image_surface_create_from_png(golden.c_str()), cairo_surface_destroy);
    ASSERT_EQ(cairo_surface_status(expected.get()), CAIRO_STATUS_SUCCESS) << golden;
    ASSERT_EQ(cairo_image_surface_get_width(expected.get()), width);
    ASSERT_EQ(cairo_image_surface_get_height(expected.get()), height);
    EXPECT_LE(differing(expected.get(), image(r), k_channel_tolerance), width * height / 100);
    EXPECT_EQ(doc.layout_zoom, 400);
  }
}

TEST_F(equation_picture, ReusedPixelsEqualAFreshDrawing) {
  load("scripts_limits_accents.vqf");
  ceqn_draw reused;
  place(reused, 0, 0);
  ASSERT_TRUE(reused.resize_images());
  reused.render();
  // Unchanged: nothing moves. Then scroll a few pixels either way.
  for (auto [dx, dy] : {std::pair{0, 0}, std::pair{3, 2}, std::pair{-5, 1}, std::pair{0, -4}}) {
    SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
    place(reused, dx, dy);
    reused.render();
    int64_t differ = -1;
    ASSERT_NO_FATAL_FAILURE(differing_from_fresh(reused, dx, dy, differ));
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(equation_picture, GrownWindowEqualsAFreshDrawing) {
  load("scripts_limits_accents.vqf");
  ceqn_draw grown;
  place(grown, 0, 0);
  const int32_t full = width;
  // The first picture cuts the equation in the middle of its ink.
  grown.view().visible = myrect(0, 0, full / 2, height);
  ASSERT_TRUE(grown.resize_images());
  grown.render();
  grown.view().last_rendered = grown.view().visible;
  grown.view().visible = myrect(0, 0, full, height);
  ASSERT_TRUE(grown.resize_images());
  grown.render();
  int64_t differ = -1;
  ASSERT_NO_FATAL_FAILURE(differing_from_fresh(grown, 0, 0, differ));
  EXPECT_EQ(differ, 0);
}

TEST_F(equation_picture, NudgedNodeSurvivesRerenders) {
  load("sum_row.vqf");
  ceq* nudged = doc.root->child->next;
  ASSERT_NE(nudged, nullptr);
  nudged->nudge = mypoint(64, 32);  // 8 and 4 device units at 400 %
  ceqn_draw reused;
  place(reused, 0, 0);
  ASSERT_TRUE(reused.resize_images());
  reused.render();
  reused.render();
  place(reused, 2, 1);
  reused.render();
  // An edit elsewhere in the row: the root and the last node change.
  doc.root->set_flags(ceq_flag_drawn, false);
  doc.root->child->next->next->next->set_flags(ceq_flag_drawn, false);
  reused.render();
  int64_t differ = -1;
  ASSERT_NO_FATAL_FAILURE(differing_from_fresh(reused, 2, 1, differ));
  EXPECT_EQ(differ, 0);
}

// Every node of the tree, in tree order.
void collect(ceq* node, std::vector<ceq*>& out) {
  for (; node; node = node->next) {
    out.push_back(node);
    collect(node->child, out);
  }
}

// Edits clear the unchanged flag over the whole tree, as the editor does
// after every change: a node's new ink may reach into its neighbours' kept
// rectangles.
TEST_F(equation_picture, RandomScrollsEditsAndNudgesMatchFreshDrawings) {
  load("scripts_limits_accents.vqf");
  std::vector<ceq*> nodes;
  collect(doc.root, nodes);
  const auto edited = [&] {
    for (ceq* n : nodes) n->set_flags(ceq_flag_drawn, false);
  };
  ceqn_draw reused;
  place(reused, 0, 0);
  ASSERT_TRUE(reused.resize_images());
  reused.render();
  std::mt19937 rng(7);
  int32_t dx = 0, dy = 0;
  for (int step = 0; step < 60; ++step) {
    SCOPED_TRACE(step);
    switch (rng() % 4) {
      case 0:  // scroll a few pixels, sometimes past the picture's edge
      case 1:
        dx = static_cast<int32_t>(rng() % 41) - 20;
        dy = static_cast<int32_t>(rng() % 21) - 10;
        break;
      case 2:  // nothing changed (a caret move)
        break;
      default: {  // nudge a node (1/32 pt; 4 device units per point at 400 %)
        ceq* n = nodes[1 + rng() % (nodes.size() - 1)];
        n->nudge = mypoint(static_cast<int32_t>(rng() % 65) - 32, static_cast<int32_t>(rng() % 65) - 32);
        edited();
        break;
      }
    }
    place(reused, dx, dy);
    reused.render();
    int64_t differ = -1;
    ASSERT_NO_FATAL_FAILURE(differing_from_fresh(reused, dx, dy, differ));
    ASSERT_EQ(differ, 0);
  }
}

// Black letters on white: with "Turn Off Anti-Aliasing for Text" the screen and
// the printed page show only black and white pixels, without it grey edges.
TEST_F(equation_picture, TextAntiAliasingFollowsTheSetting) {
  const auto greys = [](cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* p = cairo_image_surface_get_data(s);
    int64_t n = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const unsigned char* px = p + y * stride + 4 * x;
        n += px[0] != 0 && px[0] != 255;
      }
    }
    return n;
  };
  for (const int32_t quality : {3, 2}) {
    SCOPED_TRACE(quality);
    get_user_settings().AntiAliasingOFF = quality;
    load_text("\\INFORMATION{\\VERSION(5, 7, 0)}\\SETTING{}\\CONTENT{\\B{\\C(Sxyg)}}");
    ceqn_draw screen;
    place(screen, 0, 0);
    ASSERT_TRUE(screen.resize_images());
    screen.render();
    cairo_dc page(width, height);
    page.fill_rect({0, 0, width, height}, vq::platform::solid_brush(vq::platform::rgb(255, 255, 255)));
    page.set_bk_mode(vq::platform::background_mode::transparent);
    page.set_viewport_origin({k_margin - left, k_margin - top});
    screen.draw_equation(&page, doc.root);
    if (quality == 3) {
      EXPECT_EQ(greys(image(screen)), 0);
      EXPECT_EQ(greys(page.surface()), 0);
    } else {
      EXPECT_GT(greys(image(screen)), 0);
      EXPECT_GT(greys(page.surface()), 0);
    }
  }
}

}  // namespace
