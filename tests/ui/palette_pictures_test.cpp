#include "ui/palettes/palette_pictures.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "editor/ceqn_do.h"
#include "editor/ceqn_editor.h"
#include "editor/edit_dialogs.h"
#include "editor/scripted_edit_dialogs.h"
#include "platform/notifier.h"
#include "platform/recording_notifier.h"
#include "tests/support/test_env.h"

namespace {

constexpr vq_colorref k_white = vq::platform::rgb(255, 255, 255);

TEST(PalettePictures, CellContents) {
  EXPECT_EQ(palette_pictures::content_of(palette_kind::template_items, 1, 0), cell_content::item);
  EXPECT_EQ(palette_pictures::content_of(palette_kind::symbol_items, 0, 0), cell_content::item);
  EXPECT_EQ(palette_pictures::content_of(palette_kind::template_items, 10, 27), cell_content::dialog);
  EXPECT_EQ(palette_pictures::content_of(palette_kind::template_items, 10, 20), cell_content::empty);
  EXPECT_EQ(palette_pictures::content_of(palette_kind::symbol_items, 0, 500), cell_content::empty);
}

// Drawing a cell never answers a dialog for real, and leaves the dialogs installed
// before (the window's) in place.
TEST(PalettePictures, DrawingKeepsTheInstalledDialogs) {
  auto& scripted = static_cast<scripted_edit_dialogs&>(set_edit_dialogs(std::make_unique<scripted_edit_dialogs>()));
  EXPECT_EQ(palette_pictures::content_of(palette_kind::template_items, 15, 41), cell_content::dialog);
  EXPECT_EQ(&get_edit_dialogs(), &scripted);
  EXPECT_EQ(scripted.shape_opened, 0);
  reset_edit_dialogs();
}

// Drawing an item that an empty equation refuses (an accent needs a character) says
// nothing to the user: a paint never beeps or shows a box.
TEST(PalettePictures, DrawingIsSilent) {
  auto& notes = static_cast<vq::platform::recording_notifier&>(
      vq::platform::set_notifier(std::make_unique<vq::platform::recording_notifier>()));
  palette_pictures pictures(k_white);
  pictures.item_picture(palette_kind::template_items, 3, 0, 48, 54);
  pictures.item_picture(palette_kind::template_items, 4, 0, 48, 54);
  EXPECT_TRUE(notes.entries().empty());
  EXPECT_EQ(&vq::platform::get_notifier(), &notes);  // the notifier before is back
  vq::platform::reset_notifier();
}

// No cell of a palette that holds an item is blank: marks that need a character
// before the caret (accents, strokes) are shown on a placeholder letter.
TEST(PalettePictures, EveryItemCellHasInk) {
  palette_pictures pictures(k_white);
  ceqn_editor ed;
  constexpr int w = 48, h = 54;
  for (const palette_kind kind : {palette_kind::template_items, palette_kind::symbol_items}) {
    for (std::int32_t group = 0; group < 18; ++group) {
      const ceqn_do* g = kind == palette_kind::template_items ? ed.template_group(group) : ed.symbol_group(group);
      ASSERT_NE(g, nullptr);
      const auto silent = g->silent_items();
      for (std::int32_t item = 0; item < g->item_count(); ++item) {
        if (std::find(silent.begin(), silent.end(), item) != silent.end()) continue;
        // The overbar group's grid leaves cells 20-26 without an item.
        if (kind == palette_kind::template_items && group == 10 && item >= 20 && item <= 26) continue;
        SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " " + std::to_string(group) + "/" + std::to_string(item));
        EXPECT_NE(palette_pictures::content_of(kind, group, item), cell_content::empty);
        const auto picture = pictures.item_picture(kind, group, item, w, h);
        int ink = 0;
        for (int y = 0; y < h; ++y) {
          for (int x = 0; x < w; ++x) ink += picture->pixel(x, y) != k_white ? 1 : 0;
        }
        EXPECT_GT(ink, 3);
      }
    }
  }
}

// A cell's picture is the render tool's picture of what the cell inserts, at the
// zoom that fits the cell, centred in it.
TEST(PalettePictures, CellsShowWhatTheyInsert) {
  struct row {
    palette_kind kind;
    std::int32_t group, item;
  };
  // (Roots with an index are left out while the engine's index placement depends on
  // the previous layout: a fresh layout from the text then differs by a few pixels.)
  const row rows[] = {{palette_kind::template_items, 1, 0}, {palette_kind::template_items, 5, 0},
                      {palette_kind::template_items, 0, 0}, {palette_kind::symbol_items, 0, 3},
                      {palette_kind::symbol_items, 2, 10}};
  palette_pictures pictures(k_white);
  constexpr int w = 48, h = 54;
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.group) + "/" + std::to_string(r.item));
    const auto fitted = palette_pictures::fit(r.kind, r.group, r.item, w, h);
    ASSERT_TRUE(fitted);
    const auto picture = pictures.item_picture(r.kind, r.group, r.item, w, h);
    const std::filesystem::path vqf = vq::test::sandbox_dir() / "tmp" / "cell.vqf";
    const std::filesystem::path png = vq::test::sandbox_dir() / "tmp" / "cell.png";
    std::ofstream(vqf, std::ios::binary) << fitted->native_text;
    const std::string command = std::string(VQ_RENDER_TOOL) + " --slots --margin 0 --zoom " +
                                std::to_string(fitted->zoom) + " " + vqf.string() + " " + png.string() + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    cairo_surface_t* expected = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(expected), CAIRO_STATUS_SUCCESS);
    const int ew = cairo_image_surface_get_width(expected), eh = cairo_image_surface_get_height(expected);
    const unsigned char* data = cairo_image_surface_get_data(expected);
    const int stride = cairo_image_surface_get_stride(expected);
    int different = 0, ink = 0;
    for (int y = 0; y < eh; ++y) {
      for (int x = 0; x < ew; ++x) {
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFFu;
        const vq_colorref c = vq::platform::rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        if (c != k_white) ++ink;
        if (picture->pixel((w - ew) / 2 + x, (h - eh) / 2 + y) != c) ++different;
      }
    }
    cairo_surface_destroy(expected);
    EXPECT_GT(ink, 20);
    EXPECT_EQ(different, 0);
  }
}

}  // namespace
