/*
 * Draws on small in-memory images and checks the result pixel by pixel: shapes, pens, mix modes,
 * clipping, copies, damage tracking and text. Most tests count painted pixels with inked, which
 * relies on a new image being white, or compare two images through changed_box. For not-xor and
 * for copies the expected pixels come from a second route, either plain cairo calls or the same
 * copy made under a clip. Text is drawn with a fake engine whose ink boxes are known, or with real
 * fonts.
 */
#include "platform/dc/cairo_dc.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/dc/cairo_shapes.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/ft_font_engine.h"
#include "tests/support/test_env.h"

namespace vq::platform {
namespace {

constexpr vq_colorref white = 0xFFFFFF;
constexpr vq_colorref black = 0;

// Pixels of the image that are not white.
int inked(const cairo_dc& d, irect area) {
  int n = 0;
  // The right and bottom edges are excluded. The area must lie inside the image: outside it
  // pixel() gives an empty optional, which differs from white and would be counted as ink.
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += d.pixel(x, y) != white ? 1 : 0;
  return n;
}

TEST(CairoDc, FillRectCoversExactlyItsPixels) {
  cairo_dc d(20, 20);
  d.fill_rect({2, 3, 6, 8}, solid_brush(rgb(255, 0, 0)));
  EXPECT_EQ(d.pixel(2, 3), rgb(255, 0, 0));
  EXPECT_EQ(d.pixel(5, 7), rgb(255, 0, 0));
  EXPECT_EQ(d.pixel(6, 7), white);  // right and bottom edges excluded
  EXPECT_EQ(d.pixel(5, 8), white);
  // Columns 2 to 5 and rows 3 to 7, which is 20 pixels.
  EXPECT_EQ(inked(d, {0, 0, 20, 20}), 4 * 5);
  EXPECT_FALSE(d.pixel(20, 0).has_value());
}

TEST(CairoDc, OriginsMoveTheDrawing) {
  cairo_dc d(20, 20);
  d.set_window_origin({10, 10});
  d.set_viewport_origin({2, 0});
  // The window origin is subtracted and the viewport origin added: (10 - 10 + 2, 10 - 10 + 0)
  // gives device pixel (2, 0).
  d.fill_rect({10, 10, 11, 11}, solid_brush(black));
  EXPECT_EQ(d.pixel(2, 0), black);
  EXPECT_EQ(inked(d, {0, 0, 20, 20}), 1);
}

TEST(CairoDc, HairlineCoversOnePixelRow) {
  cairo_dc d(20, 20);
  d.select_pen(solid_pen(black, 0));
  d.move_to(2, 5);
  d.line_to(12, 5);
  // The first pixel is painted, the last one left out, as GDI draws.
  for (int x = 0; x < 20; ++x) EXPECT_EQ(d.pixel(x, 5), x >= 2 && x < 12 ? black : white) << x;
  EXPECT_EQ(inked(d, {0, 0, 20, 20}), 10);

  d.move_to(15, 2);  // vertical: rows 2..8
  d.line_to(15, 9);
  EXPECT_EQ(d.pixel(15, 2), black);
  EXPECT_EQ(d.pixel(15, 8), black);
  EXPECT_EQ(d.pixel(15, 9), white);
  // The ten pixels of the first line are still there, and the vertical line adds seven. Column 15
  // lies outside the first line's columns 2 to 11, so none is counted twice.
  EXPECT_EQ(inked(d, {0, 0, 20, 20}), 17);
}

TEST(CairoDc, StrokeAndFillPath) {
  cairo_dc d(30, 30);
  selected_pen p(d, solid_pen(rgb(0, 0, 255)));
  selected_brush b(d, solid_brush(rgb(0, 255, 0)));
  d.begin_path();
  d.move_to(5, 5);
  d.line_to(25, 5);
  d.line_to(25, 25);
  d.line_to(5, 25);
  d.line_to(5, 5);
  d.end_path();
  EXPECT_EQ(inked(d, {0, 0, 30, 30}), 0);  // a path bracket paints nothing by itself
  // Painting happens here, with the pen and brush selected above: the brush fills the inside, and
  // the pen shows along the edge at y 5.
  d.stroke_and_fill_path();
  EXPECT_EQ(d.pixel(15, 15), rgb(0, 255, 0));
  EXPECT_EQ(d.pixel(15, 5), rgb(0, 0, 255));
  EXPECT_EQ(d.pixel(2, 2), white);
}

TEST(CairoDc, ArcRunsCounterClockwiseOnScreen) {
  cairo_dc d(41, 41);
  // From the rightmost point to the leftmost one, counter-clockwise: over the top.
  d.arc({0, 0, 41, 41}, {40, 20}, {0, 20});
  // The end points lie at mid-height, so the direction alone decides which half is drawn. Running
  // clockwise would fill the bottom strip and leave the top one empty.
  EXPECT_GT(inked(d, {0, 0, 41, 10}), 10);
  EXPECT_EQ(inked(d, {0, 31, 41, 41}), 0);
}

TEST(CairoDc, DottedPenLeavesGaps) {
  cairo_dc d(40, 10);
  d.select_pen(dotted_pen(black));
  d.move_to(0, 5);
  d.line_to(40, 5);
  // Three pixels on, three off, on whole pixels.
  for (int x = 0; x < 36; ++x) EXPECT_EQ(d.pixel(x, 5), (x % 6) < 3 ? black : white) << x;
  // The loop above stops at 36, after six whole periods of six pixels. This line checks that the
  // pen does not spread into the rows above.
  EXPECT_EQ(inked(d, {0, 0, 40, 5}), 0);
}

TEST(CairoDc, HollowBrushOutlinesOnly) {
  cairo_dc d(30, 30);
  selected_brush b(d, hollow_brush());
  d.ellipse({2, 2, 28, 28});
  EXPECT_EQ(d.pixel(15, 15), white);
  // The circle is 26 pixels across, so its outline is about 82 pixels long. The bound of 40 leaves
  // room for how the curve is rasterised.
  EXPECT_GT(inked(d, {0, 0, 30, 30}), 40);
}

TEST(CairoDc, NotXorTwiceRestoresThePixels) {
  cairo_dc d(10, 10);
  d.fill_rect({0, 0, 5, 10}, solid_brush(rgb(10, 200, 30)));
  d.set_mix_mode(mix_mode::not_xor);
  const region sel(irect{2, 2, 8, 8});
  // Not-xor stores the inverse of (old xor brush). With black the xor changes nothing, so each
  // channel becomes 255 minus itself: (10, 200, 30) turns into (245, 55, 225) and white into
  // black. Doing it twice restores the old value, which is what the second fill relies on.
  d.fill_region(sel, solid_brush(black));
  // Black under not-xor inverts.
  EXPECT_EQ(d.pixel(3, 3), rgb(245, 55, 225));
  EXPECT_EQ(d.pixel(6, 3), black);
  EXPECT_EQ(d.pixel(1, 1), rgb(10, 200, 30));
  d.fill_region(sel, solid_brush(black));
  EXPECT_EQ(d.pixel(3, 3), rgb(10, 200, 30));
  EXPECT_EQ(d.pixel(6, 3), white);
}

TEST(CairoDc, ClipRegionLimitsDrawing) {
  cairo_dc d(10, 10);
  region clip(irect{0, 0, 10, 10});
  // Leaves only columns 5 to 9 open, so the full-size fill below reaches (7, 2) but not (2, 2).
  clip.subtract(region(irect{0, 0, 5, 10}));
  d.select_clip_region(&clip);
  d.fill_rect({0, 0, 10, 10}, solid_brush(black));
  EXPECT_EQ(d.pixel(2, 2), white);
  EXPECT_EQ(d.pixel(7, 2), black);
  // Null removes the clip, and the same fill then reaches the left half too.
  d.select_clip_region(nullptr);
  d.fill_rect({0, 0, 10, 10}, solid_brush(black));
  EXPECT_EQ(d.pixel(2, 2), black);
}

TEST(CairoDc, BitBltCopiesBetweenImages) {
  cairo_dc src(10, 10), dst(10, 10);
  src.fill_rect({1, 1, 3, 3}, solid_brush(rgb(1, 2, 3)));
  // Source pixel (1, 1) lands on (6, 6). The 4 x 4 block also carries the white around the 2 x 2
  // square, so four pixels end up inked.
  EXPECT_TRUE(dst.bit_blt(5, 5, 4, 4, src, 0, 0));
  EXPECT_EQ(dst.pixel(6, 6), rgb(1, 2, 3));
  EXPECT_EQ(dst.pixel(8, 8), white);
  EXPECT_EQ(inked(dst, {0, 0, 10, 10}), 4);
}

// Pixels that differ between two same-sized images, as their bounding box.
irect changed_box(const cairo_dc& a, const cairo_dc& b) {
  // Starts inside out, so the first differing pixel sets all four edges through min and max. If
  // nothing differs, this start value comes back unchanged, and the direct copy test compares
  // against exactly that. Both images must have the same size.
  irect box{a.width(), a.height(), 0, 0};
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
  }
  return box;
}

bool holds(const irect& outer, const irect& inner) {
  // An empty inner box is held by any outer one, so a caller must check separately that something
  // was painted.
  return inner.empty() || (outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
                           outer.bottom >= inner.bottom);
}

// Every kind of painting, each on a fresh image tracking its damage: the
// pixels it changed lie inside the damage.
TEST(CairoDc, DamageHoldsEveryPaintedPixel) {
  ft_font_engine fonts;
  const auto italic = [&] {
    font_request r{"Liberation Serif", 60};
    r.italic = true;
    return fonts.create_font(r);
  }();
  // The lambdas capture nothing, so that they convert to plain function pointers. The font
  // therefore has to come in as a parameter.
  const struct {
    const char* what;
    void (*paint)(cairo_dc&, const font_handle&);
  } cases[] = {
      {"wide pen, sharp miter", [](cairo_dc& d, const font_handle&) {
         d.select_pen(solid_pen(black, 7));
         // The corner is at (60, 20). A full miter is 1 / sin(7.5 degrees), about 7.7 times, as
         // long as half the pen width, so with 3.5 the tip lies some 27 pixels past the corner.
         // Damage taken from the points and the pen width alone would miss it.
         const ipoint v[] = {{20, 60}, {60, 20}, {17, 45}};  // 15 degrees: the miter reaches far out
         d.polyline(v);
       }},
      {"filled ellipse and outline", [](cairo_dc& d, const font_handle&) {
         d.select_pen(solid_pen(black, 3));
         d.select_brush(solid_brush(rgb(200, 0, 0)));
         d.ellipse({30, 30, 70, 55});
       }},
      {"path stroked and filled", [](cairo_dc& d, const font_handle&) {
         d.select_pen(solid_pen(black, 1));
         d.select_brush(solid_brush(rgb(0, 0, 200)));
         d.begin_path();
         d.move_to(10, 10);
         d.line_to(80, 30);
         d.line_to(40, 70);
         d.end_path();
         d.stroke_and_fill_path();
       }},
      {"italic glyph, opaque cell", [](cairo_dc& d, const font_handle& f) {
         selected_font sel(d, f);
         // The opaque mode also paints the background of the cell, while an italic f leans out of
         // that cell. The damage has to hold both.
         d.set_bk_mode(background_mode::opaque);
         d.set_bk_color(rgb(0, 200, 0));
         d.text_out(20, 5, "f");
       }},
      {"italic glyph, transparent", [](cairo_dc& d, const font_handle& f) {
         selected_font sel(d, f);
         d.set_bk_mode(background_mode::transparent);
         d.text_out(20, 5, "f");
       }},
      {"region", [](cairo_dc& d, const font_handle&) {
         region r(irect{5, 5, 15, 15});
         r.unite(region(irect{50, 60, 90, 70}));
         d.fill_region(r, solid_brush(black));
       }},
      {"copy from another image", [](cairo_dc& d, const font_handle&) {
         cairo_dc other(100, 100);
         other.fill_rect({0, 0, 100, 100}, solid_brush(black));
         // With the window origin set below, the copy starts at device pixel (93, 42), so only
         // columns 93 to 99 of it fall on the image.
         d.bit_blt(90, 40, 30, 30, other, 0, 0);  // partly outside
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    cairo_dc blank(100, 100), d(100, 100);
    // Shifts all drawing by (3, 2), so damage kept in logical units would fail. The region's right
    // edge, for example, is 90 as given but 93 on the image.
    d.set_window_origin({-3, -2});  // damage is in device units
    // Starts the tracking. After it the damage is an empty box rather than no value, which the
    // next line checks.
    d.reset_damage();
    ASSERT_EQ(d.damage(), irect{});
    c.paint(d, italic);
    const auto damage = d.damage();
    ASSERT_TRUE(damage.has_value());
    const irect changed = changed_box(blank, d);
    // Without this a case that painted nothing would pass, since an empty box is held by any
    // damage.
    EXPECT_FALSE(changed.empty());
    EXPECT_TRUE(holds(*damage, changed)) << damage->left << "," << damage->top << "," << damage->right << ","
                                         << damage->bottom << " vs " << changed.left << "," << changed.top << ","
                                         << changed.right << "," << changed.bottom;
    // Bounded: the damage hugs what was painted, within a few pixels (the
    // sharp miter reaches out to the miter limit).
    EXPECT_LE(damage->right - damage->left, changed.right - changed.left + 80);
  }
}

TEST(CairoDc, DamageIsUnknownUntilTrackedAndHugsNotXor) {
  cairo_dc d(20, 20);
  // No value means that painting was not tracked, which differs from the empty box that
  // reset_damage leaves.
  EXPECT_FALSE(d.damage().has_value());
  d.reset_damage();
  d.set_mix_mode(mix_mode::not_xor);
  d.fill_region(region(irect{3, 4, 6, 9}), solid_brush(black));
  const std::optional<irect> damage = d.damage();
  ASSERT_TRUE(damage.has_value());
  EXPECT_LE(damage->left, 3);
  EXPECT_LE(damage->top, 4);
  EXPECT_GE(damage->right, 6);
  EXPECT_GE(damage->bottom, 9);
  // The rectangle is 3 wide and 5 high. The damage may be larger by two pixels in each direction,
  // one on either side.
  EXPECT_LE(damage->right - damage->left, 3 + 2);
  EXPECT_LE(damage->bottom - damage->top, 5 + 2);
  d.reset_damage();
  EXPECT_EQ(d.damage(), irect{});
  // A caret line's box is the line's own, not the reach of a miter join: the
  // inverted box is what is scanned pixel by pixel on every blink.
  d.reset_damage();
  {
    selected_pen p(d, solid_pen(black, 2));
    d.move_to(10, 2);
    d.line_to(10, 18);
  }
  const std::optional<irect> caret = d.damage();
  ASSERT_TRUE(caret.has_value());
  // A pen 2 wide centred on x 10 covers columns 9 and 10, so the box must reach from 9 to 11 and
  // may be at most 4 wide.
  EXPECT_LE(caret->left, 9);
  EXPECT_GE(caret->right, 11);
  EXPECT_LE(caret->right - caret->left, 2 + 2);
  EXPECT_LE(caret->bottom - caret->top, 16 + 2);
}

// Not-xor as a whole-image mask makes it: the figure drawn aliased into a
// mask the size of the image (with the clip), every pixel under the mask
// inverted against the colour. The DC inverts only the figure's own box.
struct xor_case {
  const char* name;
  bool line;  // a pen line from a to b, else a filled rectangle a..b
  ipoint a, b;
  // Pen width. The rectangle cases leave it 0, since it is read only when a line is drawn.
  int width;
  bool clipped;
};

// Row by row without padding, so pixel (x, y) is at y * width + x. The not-xor test indexes its
// expected pixels the same way.
std::vector<std::uint32_t> pixels_of(const cairo_dc& d) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < d.height(); ++y)
    for (int x = 0; x < d.width(); ++x) out.push_back(*d.pixel(x, y));
  return out;
}

TEST(CairoDc, NotXorInvertsExactlyWhatAWholeImageMaskInverts) {
  const irect clip_rect{5, 3, 30, 22};
  const xor_case cases[] = {
      {"caret 1", true, {10, 4}, {10, 20}, 1, false},  {"caret 2", true, {10, 4}, {10, 20}, 2, false},
      {"caret 3", true, {11, 4}, {11, 21}, 3, false},  {"underline", true, {3, 18}, {33, 18}, 2, false},
      {"diagonal", true, {2, 2}, {30, 25}, 3, false},  {"at the edges", true, {0, -5}, {0, 40}, 3, false},
      {"clipped caret", true, {6, 0}, {6, 30}, 2, true}, {"selection", false, {4, 5}, {20, 15}, 0, false},
      {"outside", false, {-10, -10}, {-2, -2}, 0, false}, {"clipped selection", false, {0, 0}, {40, 30}, 0, true},
  };
  for (const xor_case& c : cases) {
    SCOPED_TRACE(c.name);
    cairo_dc d(40, 30);
    // Ten stripes, each 4 wide and of its own colour, such as (75, 195, 90) for the fourth. An
    // inversion that ignored the old colour would show, which a plain white image could hide.
    for (int i = 0; i < 10; ++i) d.fill_rect({i * 4, 0, i * 4 + 4, 30}, solid_brush(rgb(i * 25, 255 - i * 20, 90)));
    // The expected pixels, the whole-image way.
    const std::vector<std::uint32_t> before = pixels_of(d);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, 40, 30);
    cairo_t* m = cairo_create(mask);
    if (c.clipped) {
      cairo_rectangle(m, clip_rect.left, clip_rect.top, clip_rect.right - clip_rect.left, clip_rect.bottom - clip_rect.top);
      cairo_clip(m);
    }
    // Without antialiasing a mask pixel is either fully set or clear, so the threshold of 128
    // below has no partial coverage to decide on.
    cairo_set_antialias(m, CAIRO_ANTIALIAS_NONE);
    if (c.line) {
      const ipoint pts[] = {c.a, c.b};
      // An odd width needs the half-pixel shift to cover whole pixels: width 1 at x 10 is centred
      // on 10.5 and fills column 10. Width 2 stays centred on 10 and fills columns 9 and 10.
      add_points(m, pts, c.width % 2 ? 0.5 : 0.0, false);
      cairo_set_line_width(m, c.width);
      cairo_set_line_cap(m, CAIRO_LINE_CAP_BUTT);
      cairo_set_line_join(m, CAIRO_LINE_JOIN_MITER);
      cairo_stroke(m);
    } else {
      add_box(m, shape_box({c.a.x, c.a.y, c.b.x, c.b.y}, true, 0));
      cairo_fill(m);
    }
    cairo_destroy(m);
    // Cairo requires a flush before the pixel bytes are read directly.
    cairo_surface_flush(mask);
    std::vector<std::uint32_t> expected = before;
    const unsigned char* md = cairo_image_surface_get_data(mask);
    // Mask rows are stepped by cairo's stride, which may be more than 40 bytes, while the expected
    // pixels are packed. The inverse is cut to 24 bits because a colour leaves its top byte clear.
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        if (md[y * cairo_image_surface_get_stride(mask) + x] >= 128) expected[y * 40 + x] = ~before[y * 40 + x] & 0xFFFFFF;
    cairo_surface_destroy(mask);

    const region clip(clip_rect);
    // The same clip as in the mask. The not-xor drawing must match inside it and leave the stripes
    // outside it alone.
    if (c.clipped) d.select_clip_region(&clip);
    d.set_mix_mode(mix_mode::not_xor);
    if (c.line) {
      selected_pen p(d, solid_pen(black, c.width));
      d.move_to(c.a.x, c.a.y);
      d.line_to(c.b.x, c.b.y);
    } else {
      d.fill_region(region(irect{c.a.x, c.a.y, c.b.x, c.b.y}), solid_brush(black));
    }
    ASSERT_EQ(pixels_of(d), expected);
  }
}

// Straight copies between images give the bytes a copy through cairo gives,
// at the image edges too, and copying from itself still works.
TEST(CairoDc, DirectCopiesMatchCopiesThroughCairo) {
  cairo_dc src(40, 30);
  // Overlapping rectangles in changing colours, stepping by (3, 2), so a copy that is off by a
  // pixel gives different bytes.
  for (int i = 0; i < 12; ++i) src.fill_rect({i * 3, i * 2, i * 3 + 5, i * 2 + 7}, solid_brush(rgb(i * 20, 255 - i * 9, i * 7)));
  const struct {
    // The cases are a full copy, one wholly inside, one starting left of and above the target, one
    // running past its right and bottom edges, and one whose source runs out. In the third, target
    // pixel (0, 0) comes from source pixel (4, 3).
    int x, y, w, h, sx, sy;
  } copies[] = {{0, 0, 40, 30, 0, 0}, {5, 4, 10, 8, 20, 10}, {-4, -3, 12, 9, 0, 0}, {35, 25, 10, 10, 3, 3},
                {10, 10, 10, 10, 35, 25}};
  for (const auto& c : copies) {
    cairo_dc direct(40, 30), through(40, 30);
    ASSERT_TRUE(direct.bit_blt(c.x, c.y, c.w, c.h, src, c.sx, c.sy));
    // Through a clip of the whole image cairo does the copy itself.
    const region all(irect{0, 0, 40, 30});
    through.select_clip_region(&all);
    ASSERT_TRUE(through.bit_blt(c.x, c.y, c.w, c.h, src, c.sx, c.sy));
    // The inside-out box is what changed_box returns when no pixel differs.
    EXPECT_EQ(changed_box(direct, through), (irect{40, 30, 0, 0})) << c.x << "," << c.y;
  }
  cairo_dc self(20, 20);
  self.fill_rect({0, 0, 5, 5}, solid_brush(black));
  // Source and target are the same image but do not overlap, and pixel (12, 12) comes from (2, 2).
  ASSERT_TRUE(self.bit_blt(10, 10, 5, 5, self, 0, 0));
  EXPECT_EQ(self.pixel(12, 12), black);
}

TEST(CairoDc, FakeFontTextDrawsItsInkBoxBelowTheTop) {
  fake_font_engine fonts;
  cairo_dc d(40, 40);
  selected_font f(d, fonts.create_font({"VQFake", 20}));
  d.set_bk_mode(background_mode::transparent);
  d.text_out(10, 5, "M");
  // Ascent 16: baseline at 21; ink x 11..19, y 21 - 14 .. 21.
  EXPECT_EQ(d.pixel(15, 15), black);
  EXPECT_EQ(d.pixel(15, 6), white);
  EXPECT_EQ(d.pixel(15, 22), white);
  // Columns 11 to 18 and rows 7 to 20, 112 pixels. Row 6 is still white because the ink starts two
  // rows below the text position at y 5.
  EXPECT_EQ(inked(d, {0, 0, 40, 40}), 8 * 14);
}

TEST(CairoDc, SymbolByteCodeDrawsItsGlyph) {
  ft_font_engine fonts;
  ASSERT_TRUE(fonts.add_font_dir(VQ_TEST_FONT_DIR));
  cairo_dc d(100, 100);
  selected_font f(d, fonts.create_font({"VQSymbolTest", 50}));
  d.set_bk_mode(background_mode::transparent);
  d.text_out(10, 10, "A");
  // Ascent 40: baseline 50; glyph 0x41 is x 5..10, y 15..50 at em 50.
  EXPECT_EQ(d.pixel(17, 30), black);
  EXPECT_EQ(d.pixel(13, 30), white);
  EXPECT_EQ(d.pixel(22, 30), white);
  // The glyph covers columns 15 to 19, so the samples at 13 and 22 fall on either side of it. Rows
  // 15 to 49 make it 35 high.
  EXPECT_EQ(inked(d, {0, 0, 100, 100}), 5 * 35);
}

TEST(CairoDc, WaitingTextIsShownBeforeACopyOrADrawingOverIt) {
  ft_font_engine fonts;
  ASSERT_TRUE(fonts.add_font_dir(VQ_TEST_FONT_DIR));
  cairo_dc src(100, 100), dst(100, 100);
  selected_font f(src, fonts.create_font({"VQSymbolTest", 50}));
  src.set_bk_mode(background_mode::transparent);
  src.text_out(10, 10, "A");
  // Copied straight from the image: the glyph must be in it by then.
  EXPECT_TRUE(dst.bit_blt(0, 0, 100, 100, src, 0, 0));
  EXPECT_EQ(inked(dst, {0, 0, 100, 100}), 5 * 35);
  // A rectangle painted after the glyph covers it.
  src.text_out(40, 10, "A");
  // The second glyph covers columns 45 to 49, inside this rectangle. If waiting text were drawn
  // only after the fill, pixel (47, 30) would be black.
  src.fill_rect({40, 10, 60, 60}, solid_brush(rgb(0, 0, 255)));
  EXPECT_EQ(src.pixel(47, 30), rgb(0, 0, 255));
}

TEST(CairoDc, TextDrawsAlikeOnEveryImageAndOnACallersContext) {
  ft_font_engine fonts;
  for (const std::uint8_t quality : {std::uint8_t(0), nonantialiased_quality}) {
    font_request r{"Liberation Serif", 40};
    r.quality = quality;
    const font_handle font = fonts.create_font(r);
    auto draw = [&](cairo_dc& d) {
      selected_font f(d, font);
      d.set_bk_mode(background_mode::transparent);
      d.text_out(5, 5, "O");
      d.text_out(36, 5, "g");
    };
    // The first image finds the font's scaled font, the second reuses it;
    // a caller's context always asks cairo.
    cairo_dc first(70, 60), second(70, 60);
    draw(first);
    draw(second);
    cairo_surface_t* own = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 70, 60);
    cairo_t* cr = cairo_create(own);
    // A new cairo image starts out black in this format, so it is painted white to match the other
    // two.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    {
      // The inner block ends this DC while the context it draws on still exists, and before the
      // surface is flushed and read.
      cairo_dc callers(cr);
      draw(callers);
    }
    cairo_destroy(cr);
    cairo_surface_flush(own);
    const unsigned char* data = cairo_image_surface_get_data(own);
    const int stride = cairo_image_surface_get_stride(own);
    int differing = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 70; ++x) {
        // In this format a pixel is one 32-bit word with red in bits 16 to 23, then green, then
        // blue. It is taken apart and rebuilt with rgb() to compare with pixel().
        const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
        const vq_colorref c = rgb(std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p));
        differing += (first.pixel(x, y) != second.pixel(x, y) || second.pixel(x, y) != c) ? 1 : 0;
      }
    }
    cairo_surface_destroy(own);
    EXPECT_EQ(differing, 0) << int(quality);
    // Three blank images would also be alike, so this makes sure that text was drawn.
    EXPECT_GT(inked(second, {0, 0, 70, 60}), 200) << int(quality);
  }
}

TEST(CairoDc, NonAntialiasedQualityDrawsOnlyTwoColours) {
  ft_font_engine fonts;
  for (const std::uint8_t quality : {std::uint8_t(0), nonantialiased_quality}) {
    cairo_dc d(60, 60);
    font_request r{"Liberation Serif", 40};
    r.quality = quality;
    selected_font f(d, fonts.create_font(r));
    d.set_bk_mode(background_mode::transparent);
    d.text_out(5, 5, "O");
    // Counts pixels that are neither black nor white. Quality 0 serves as the control: it must
    // give some, which shows that the count does notice smoothed edges.
    int grey = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) grey += (d.pixel(x, y) != white && d.pixel(x, y) != black) ? 1 : 0;
    if (quality == nonantialiased_quality) {
      EXPECT_EQ(grey, 0);
    } else {
      EXPECT_GT(grey, 0);
    }
  }
}

TEST(CairoDc, StretchedTextIsWider) {
  ft_font_engine fonts;
  ASSERT_TRUE(fonts.add_font_dir(VQ_TEST_FONT_DIR));
  const auto natural = fonts.create_font({"VQSymbolTest", 50});
  cairo_dc d(200, 100);
  // The third field asks for an average character width. Three times the natural one stretches the
  // glyph sideways while the height stays the same.
  selected_font f(d, fonts.create_font({"VQSymbolTest", 50, 3 * natural->metrics().ave_char_width}));
  d.set_bk_mode(background_mode::transparent);
  d.text_out(0, 0, "a");
  // Glyph 0x61 is 600 x 300 units: 30 x 15 at em 50, three times as wide here.
  const auto gm = d.get_glyph_metrics('a');
  ASSERT_TRUE(gm);
  EXPECT_NEAR(double(gm->black_box_x), 90.0, 1.0);
  // 90 x 15 is 1350 pixels. The tolerance of 90 allows for one row more or less.
  EXPECT_NEAR(double(inked(d, {0, 0, 200, 100})), 90.0 * 15, 90.0);
}

TEST(CairoDc, WritesAPngThatReadsBack) {
  ft_font_engine fonts;
  cairo_dc d(80, 60);
  {
    selected_font f(d, fonts.create_font({"Liberation Serif", 40}));
    d.text_out(10, 5, "M");
  }
  const auto path = vq::test::sandbox_dir() / "tmp" / "m.png";
  ASSERT_TRUE(d.write_png(path));
  // Read back with cairo itself, so the file is checked independently of the DC that wrote it.
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 80);
  // Count dark pixels in the file itself.
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  // The low byte of a pixel is its blue channel, 255 on the white ground and near 0 in black text,
  // so a value under 128 counts as ink.
  int dark = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x)
      dark += (*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFF) < 128 ? 1 : 0;
  cairo_surface_destroy(png);
  EXPECT_GT(dark, 100);
  // A folder that does not exist must be reported as false.
  EXPECT_FALSE(d.write_png("/no/such/folder/x.png"));
}

}  // namespace
}  // namespace vq::platform
