// Pictures of an equation never show the editing aids (the marks of spaces, the
// frames of empty slots): neither the bitmaps and their picture files, nor the
// EPS preview, nor the clipboard's pictures, nor the metafile; the document
// shows them again on screen afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "app/core/clipboard/equation_clipboard_writer.h"
#include "batch/picture/metafile_formats.h"
#include "batch/picture/picture_formats.h"
#include "batch/raster/CRasterImage.h"
#include "core/model/ceq.h"
#include "core/native/native_document_io.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "export/eps/eps_geometry.h"
#include "export/eps/eps_tiff_preview.h"
#include "platform/clipboard/clipboard.h"
#include "platform/dc/cairo_dc.h"
#include "platform/fonts/font_service.h"
#include "platform/memory_profile_store.h"
#include "platform/metafile/emf_dc.h"
#include "platform/metafile/enhanced_metafile.h"
#include "platform/metafile/metafile_records.h"
#include "platform/profile_store.h"
#include "tests/batch/raster_test_images.h"
#include "tests/support/fake_services.h"
#include "tests/support/picture_pixels.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;
using vq::platform::cairo_dc;
using vq::test::distance;
using vq::test::picture;
using vq::test::picture_of;
using vq::test::picture_of_dib;
using vq::test::picture_of_file;

// Fixtures, each with one kind of editing aid: a visible space between two
// letters, and a fraction whose numerator is an empty slot.
struct fixture {
  const char* name;
  const char* content;
};
const fixture k_fixtures[] = {
    {"space", "\\C(x)\\SP(7)\\C(y)"},
    {"empty slot", "\\C(x)\\T(6){\\B{}\\B{\\C(a)}\\V(23)}"},
};

void PrintTo(const fixture& f, std::ostream* os) { *os << f.name; }

std::string native_of(const char* content) {
  return std::string("\\INFORMATION{\\CREATOR(Velmorant Pro Win v8.42)\\VERSION(5, 7, 0)}\\SETTING{}\\CONTENT{\\B{") +
         content + "}}";
}

constexpr int32_t k_zoom = 300;

class PictureAids : public ::testing::TestWithParam<fixture> {
 protected:
  void SetUp() override {
    vq::test::install_fake_services();
    vq::platform::reset_font_service();
    vq::platform::set_profile(std::make_unique<vq::platform::memory_profile_store>());
    vq::platform::get_profile().write_int("VQSetting", "ExportRate", k_zoom);
    vq::platform::get_profile().write_int("VQSetting", "CopyRate", k_zoom);
    vq::platform::reset_clipboard();
    native = native_of(GetParam().content);
    ASSERT_TRUE(read_native_document(doc, native));
    // No margins: the bitmap is the equation's own picture.
    for (int32_t s = 57; s <= 60; ++s) doc.get_spacing(s) = cunit(cunit::points, 0.0f);
    native = write_native_document(doc);
    ASSERT_EQ(doc.screen_marks, 1);
    ASSERT_EQ(doc.show_empty_slots, 1);
  }
  void TearDown() override {
    vq::platform::reset_clipboard();
    vq::platform::reset_profile();
    vq::test::reset_fake_services();
  }

  // The equation at the zoom as the screen draws it (aids on) and as a picture
  // must (aids off), on a w x h picture with the layout's (0, 0) at `origin`.
  picture drawn(bool aids, int32_t w, int32_t h, mypoint origin) {
    const int32_t zoom = doc.zoom;
    doc.screen_marks = doc.show_empty_slots = aids ? 1 : 0;
    doc.zoom = k_zoom;
    doc.relayout_full(doc.root);
    cairo_dc dc(w, h);
    dc.set_bk_mode(vq::platform::background_mode::transparent);
    ceqn_draw renderer;
    renderer.set_editor(&doc);
    renderer.draw_node_plain(dc, doc.root, origin, myrect(-w, -h, 2 * w, 2 * h));
    doc.screen_marks = doc.show_empty_slots = 1;
    doc.zoom = zoom;
    doc.relayout_full(doc.root);
    return picture_of(dc);
  }
  // The same framing as the bitmap renderer: the box and the ink out of it.
  void bitmap_references(int32_t w, int32_t h) {
    doc.zoom = k_zoom;
    doc.relayout_full(doc.root);
    const myrect& b = doc.root->box;
    const myrect& e = doc.root->extent;
    const mypoint origin(-std::min(b.left, b.left + e.left), -std::min(b.top, b.top + e.top));
    doc.zoom = 100;
    doc.relayout_full(doc.root);
    references(w, h, origin);
  }
  void references(int32_t w, int32_t h, mypoint origin) {
    with_aids = drawn(true, w, h, origin);
    without_aids = drawn(false, w, h, origin);
    marks = 0;
    for (size_t i = 0; i < with_aids.pixels.size(); ++i) marks += distance(with_aids.pixels[i], without_aids.pixels[i]) > 0;
    ASSERT_GT(marks, 0) << "the fixture shows no aid on screen";
  }
  // Every pixel where the aids would show is as the picture without them has it.
  void expect_without_aids(const picture& p, const std::string& what) {
    ASSERT_EQ(p.width, with_aids.width) << what;
    ASSERT_EQ(p.height, with_aids.height) << what;
    int32_t shown = 0;
    for (int32_t y = 0; y < p.height; ++y) {
      for (int32_t x = 0; x < p.width; ++x) {
        const int32_t on = distance(p.at(x, y), with_aids.at(x, y));
        const int32_t off = distance(p.at(x, y), without_aids.at(x, y));
        if (distance(with_aids.at(x, y), without_aids.at(x, y)) > 0 && on <= off) ++shown;
      }
    }
    EXPECT_EQ(shown, 0) << what << ": " << shown << " of " << marks << " pixels of the aids";
    // And the screen shows them again.
    EXPECT_EQ(doc.screen_marks, 1) << what;
    EXPECT_EQ(doc.show_empty_slots, 1) << what;
  }

  ceqn_editor doc;
  std::string native;
  picture with_aids, without_aids;
  int32_t marks = 0;
};

TEST_P(PictureAids, BitmapsAndPictureFiles) {
  const auto bitmap = render_equation_bitmap(doc, k_zoom);
  ASSERT_TRUE(bitmap);
  bitmap_references(bitmap->width(), bitmap->height());
  expect_without_aids(picture_of(*bitmap), "bitmap");
  const struct {
    const char* name;
    io_result (*write)(ceqn_editor&, const fs::path&);
    int32_t format;
  } files[] = {{"png", write_png_picture_file, raster_png},
               {"bmp", write_bmp_picture_file, raster_bmp},
               {"gif", write_gif_picture_file, raster_gif},
               {"jpg", write_jpeg_picture_file, raster_jpeg}};
  for (const auto& f : files) {
    const fs::path path = vq::test::temp_path(std::string("aids.") + f.name);
    ASSERT_TRUE(f.write(doc, path).succeeded()) << f.name;
    expect_without_aids(picture_of_file(path, f.format), f.name);
  }
}

TEST_P(PictureAids, ClipboardPictures) {
  equation_clipboard_writer writer;
  ASSERT_TRUE(writer.write(native, doc, clip_png | clip_bitmap));
  auto& board = vq::platform::get_clipboard();
  std::vector<uint8_t> png;
  ASSERT_TRUE(board.get_data("PNG", png));
  const fs::path path = vq::test::temp_path("clip.png");
  vq::test::write_bytes(path, png);
  const picture from_png = picture_of_file(path, raster_png);
  bitmap_references(from_png.width, from_png.height);
  expect_without_aids(from_png, "clipboard PNG");
  std::vector<uint8_t> dib;
  ASSERT_TRUE(board.get_data("CF_BITMAP", dib));
  expect_without_aids(picture_of_dib(dib), "clipboard bitmap");
}

TEST_P(PictureAids, EpsPreview) {
  const auto preview = render_eps_preview_picture(doc, k_zoom);
  ASSERT_TRUE(preview);
  const myrect box = compute_eps_bounding_box(doc);
  const double scale = k_zoom / 100.0;
  references(preview->width(), preview->height(),
             {-int32_t(box.left * scale + (box.left < 0 ? -0.5 : 0.5)),
              -int32_t(box.top * scale + (box.top < 0 ? -0.5 : 0.5))});
  expect_without_aids(picture_of(*preview), "EPS preview");
}

// The metafile records drawing calls: the aids' grey pen is never made.
bool makes_aid_pen(const vq::platform::enhanced_metafile& emf) {
  bool found = false;
  emf.enumerate([&](const vq::platform::metafile_record& r) {
    // EMR_CREATEPEN: type, size, object index, style, width (x, y), colour.
    if (r.type == vq::platform::emr::create_pen && r.bytes.size() >= 28) {
      const uint32_t color = uint32_t(r.bytes[24]) | uint32_t(r.bytes[25]) << 8 | uint32_t(r.bytes[26]) << 16;
      found = found || color == vq::platform::rgb(150, 150, 150);
    }
    return true;
  });
  return found;
}

TEST_P(PictureAids, Metafiles) {
  // The fixture's aids make that pen on a metafile drawn as the screen draws.
  {
    doc.zoom = k_zoom;
    doc.relayout_full(doc.root);
    vq::platform::emf_dc dc;
    ceqn_draw renderer;
    renderer.set_editor(&doc);
    renderer.draw_node_plain(dc, doc.root, {0, 0}, myrect(-5000, -5000, 5000, 5000));
    const auto screen = vq::platform::enhanced_metafile::from_emf(dc.finish({0, 0, 100, 100}));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(makes_aid_pen(*screen));
    doc.zoom = 100;
    doc.relayout_full(doc.root);
  }
  const auto bytes = render_equation_metafile(doc, k_zoom);
  ASSERT_TRUE(bytes);
  const auto emf = vq::platform::enhanced_metafile::from_emf(*bytes);
  ASSERT_TRUE(emf);
  EXPECT_FALSE(makes_aid_pen(*emf));
  EXPECT_EQ(doc.screen_marks, 1);
  EXPECT_EQ(doc.show_empty_slots, 1);

  equation_clipboard_writer writer;
  ASSERT_TRUE(writer.write(native, doc, clip_metafile));
  std::vector<uint8_t> copied;
  ASSERT_TRUE(vq::platform::get_clipboard().get_data("CF_ENHMETAFILE", copied));
  const auto on_clipboard = vq::platform::enhanced_metafile::from_emf(copied);
  ASSERT_TRUE(on_clipboard);
  EXPECT_FALSE(makes_aid_pen(*on_clipboard));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PictureAids, ::testing::ValuesIn(k_fixtures),
                         [](const ::testing::TestParamInfo<fixture>& info) {
                           return std::string(info.param.name) == "space" ? "Space" : "EmptySlot";
                         });

}  // namespace
