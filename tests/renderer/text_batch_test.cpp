// Text drawn in batches leaves every pixel, and the damage, as drawing glyph
// by glyph does: equations whose glyphs overlap (accents, stacked scripts,
// negative spaces, nudged characters), change colour between neighbours or
// lie under rules, strokes and frames.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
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

// Shows every glyph on its own: asking for the surface shows what waits.
class glyph_by_glyph_dc : public cairo_dc {
 public:
  using cairo_dc::cairo_dc;

 protected:
  // The base class takes the glyph first, so the surface request after it leaves no glyph waiting
  // when the next one arrives.
  void do_text_out(std::int32_t x, std::int32_t y, vq::platform::font_code code, std::string_view bytes) override {
    cairo_dc::do_text_out(x, y, code, bytes);
    (void)surface();
  }
};

constexpr const char* k_header = "\\INFORMATION{\\CREATOR(Velmorant Pro Win v8.42)\\VERSION(5, 7, 0)}";
constexpr const char* k_plain = "\\SETTING{}";
// The first number of each CLR entry is what the inline cases refer to: 0, 3 and 5.
constexpr const char* k_colours =
    "\\SETTING{\\CLR(0,Normal Text,3,0,0,0,0,0,1.0,1)\\CLR(3,RGB-Green,1,1,0,65535,0,0,1.0,1)"
    "\\CLR(5,CMYK-Cyan,2,1,65535,0,0,0,1.0,1)}";

struct equation_case {
  const char* name;
  std::string text;  // a file of tests/data/render when it ends in .vqf
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// equation_case; a failure then prints the case's name instead of its raw bytes.
void PrintTo(const equation_case& c, std::ostream* os) { *os << c.name; }

std::string equation(const char* setting, const char* content) {
  return std::string(k_header) + setting + content;
}

// In the inline texts the ninth value in the brackets after \C picks a colour, so [,,,,,,,,3]
// takes entry 3 of k_colours. Names must stay distinct once everything but letters and digits is
// dropped, because they become test names.
const equation_case k_cases[] = {
    {"accents and sums", "accent_sum.vqf"},
    {"scripts, limits, accents", "scripts_limits_accents.vqf"},
    {"nested scripts", "nested_scripts.vqf"},
    {"struck through and framed", "framed_struck.vqf"},
    {"fraction bars", "fraction_forms.vqf"},
    {"arrows and frames", "arrows_frames.vqf"},
    {"negative spaces pull letters together",
     equation(k_plain,
              "\\CONTENT{\\B{\\C(WA)\\SP(39)\\SP(39)\\C(VA)\\SP(38)\\SP(38)\\C(o=)\\SP(39)\\SP(39)\\C(/=)}}")},
    {"nudged letters over each other",
     equation(k_plain, "\\CONTENT{\\B{\\C(Ob)\\C[-250,40](O)\\C[-200,-60](x)\\C(m2)\\C[-300](x)\\C[-250](+)\\C[-300](y)}}")},
    {"colours side by side and over each other",
     equation(k_colours,
              "\\CONTENT{\\B{\\C(ab)\\C[,,,,,,,,3](cd)\\C[,,,,,,,,5](ef)\\C(gh)\\C[-250,,,,,,,,3](O)"
              "\\C[-450,,,,,,,,5](O)\\C[-450](O)}}")},
    {"a glyph over a glyph of another colour waiting since before",
     equation(k_colours, "\\CONTENT{\\B{\\C(a)\\C[,,,,,,,,3](mm)\\C[-450](O)}}")},
};

class text_batch : public ::testing::TestWithParam<equation_case> {
 protected:
  // The settings are global to the process, so each case starts from the defaults and leaves them
  // behind.
  void SetUp() override { reset_user_settings(); }
  void TearDown() override {
    delete_node_tree(doc.root);
    // The editor outlives this call and must not keep a pointer to the freed tree.
    doc.root = nullptr;
    reset_user_settings();
  }

  // Takes a copy because a file name is overwritten by the file's contents. A failed assertion
  // only leaves this function, so callers need ASSERT_NO_FATAL_FAILURE.
  void load(std::string text) {
    if (text.ends_with(".vqf")) {
      std::ifstream in(vq::test::data_dir() / "render" / text, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ceqn_import_mgr reader;
    ceq* root = reader.read(text, 0);
    ASSERT_NE(root, nullptr);
    // The settings go in before relayout, so the layout is made with them.
    doc.apply_settings(reader.settings());
    delete_node_tree(doc.root);
    doc.set_root(root);
    doc.zoom = doc.layout_zoom = 400;
    doc.relayout(root);
  }

  // Draws the equation as the render tool does, with its ink and a margin.
  void draw(cairo_dc& dc) {
    // The extent is relative to the box's top-left corner. With a box at 0 and an extent left of
    // -3, left is -3 and the origin 8 + 3 = 11, which puts the leftmost ink at 8.
    const myrect& b = doc.root->box;
    const myrect& e = doc.root->extent;
    const int32_t left = std::min(b.left, b.left + e.left), top = std::min(b.top, b.top + e.top);
    dc.set_bk_mode(vq::platform::background_mode::transparent);
    // Damage is counted from here, so the two DCs compare only what the equation itself touched.
    dc.reset_damage();
    ceqn_draw renderer;
    renderer.set_editor(&doc);
    // The clip reaches a full picture beyond each side, so no node near an edge is culled.
    renderer.draw_node_plain(dc, doc.root, {8 - left, 8 - top}, myrect(-dc.width(), -dc.height(),
                                                                        2 * dc.width(), 2 * dc.height()));
  }

  // Needs a loaded root. A box from 0 to 100 with ink from -3 to 104 gives 104 + 3 + 16 = 123, the
  // 16 being a margin of 8 on either side.
  int32_t width() const {
    const myrect& b = doc.root->box;
    const myrect& e = doc.root->extent;
    return std::max(b.right, b.left + e.right) - std::min(b.left, b.left + e.left) + 16;
  }
  int32_t height() const {
    const myrect& b = doc.root->box;
    const myrect& e = doc.root->extent;
    return std::max(b.bottom, b.top + e.bottom) - std::min(b.top, b.top + e.top) + 16;
  }

  ceqn_editor doc;
};

// Pixels in which the two images differ at all, and pixels that are not white.
struct comparison {
  int differing = 0;
  int inked = 0;
};

// Both images must have the same size, since the measures and the stride of the first serve for
// both.
comparison compare(const cairo_dc& a, const cairo_dc& b) {
  cairo_surface_t* sa = a.surface();
  cairo_surface_t* sb = b.surface();
  const int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
  const unsigned char* pa = cairo_image_surface_get_data(sa);
  const unsigned char* pb = cairo_image_surface_get_data(sb);
  const int stride = cairo_image_surface_get_stride(sa);
  comparison c;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t u, v;
      std::memcpy(&u, pa + y * stride + 4 * x, 4);
      std::memcpy(&v, pb + y * stride + 4 * x, 4);
      // The mask drops the top byte, which holds no colour: 0xFF000000 and 0x00000000 count as
      // equal.
      c.differing += (u & 0xFFFFFF) != (v & 0xFFFFFF) ? 1 : 0;
      c.inked += (u & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    }
  }
  return c;
}

TEST_P(text_batch, BatchedTextDrawsTheSamePixelsAsGlyphByGlyph) {
  ASSERT_NO_FATAL_FAILURE(load(GetParam().text));
  cairo_dc batched(width(), height());
  glyph_by_glyph_dc single(width(), height());
  draw(batched);
  draw(single);
  const comparison c = compare(batched, single);
  // Two blank pictures would also be equal, so a minimum of ink is required.
  EXPECT_GT(c.inked, 200);
  EXPECT_EQ(c.differing, 0);
  // Read after compare, which asked both DCs for their surface, so no batched glyph is still
  // waiting.
  EXPECT_EQ(batched.damage(), single.damage());
}

INSTANTIATE_TEST_SUITE_P(equations, text_batch, ::testing::ValuesIn(k_cases),
                         [](const ::testing::TestParamInfo<equation_case>& info) {
                           std::string name;
                           // GoogleTest does not accept spaces or commas in test names: "fraction
                           // bars" becomes "fractionbars".
                           for (const char ch : std::string(info.param.name))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace
