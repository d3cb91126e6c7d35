#include "ui/palettes/palette_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/ceqn_do.h"
#include "editor/ceqn_editor.h"
#include "editor/edit_dialogs.h"
#include "editor/scripted_edit_dialogs.h"
#include "platform/notifier.h"
#include "platform/recording_notifier.h"
#include "tests/support/picture_pixels.h"
#include "tests/support/test_env.h"
#include "ui/palettes/clip_cards.h"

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

// The tool's margin: a cell shows what ink reaches past the root's extent.
constexpr std::int32_t k_margin = 4;

// The render tool's picture of what a cell of w x h inserts, at the zoom that
// fits the cell, with the frames of empty slots and the marks the palette
// shows, on the palette's colour.
std::optional<vq::test::tool_picture> cell_reference(palette_kind kind, std::int32_t group, std::int32_t item,
                                                     std::int32_t w, std::int32_t h, vq_colorref ground) {
  const auto fitted = palette_pictures::fit(kind, group, item, w, h);
  if (!fitted) return std::nullopt;
  return vq::test::render_tool_picture(fitted->native_text, fitted->zoom, k_margin, true, true, ground);
}

// How a picture area differs from the tool's picture centred in it.
vq::test::picture_match cell_match(const vq::test::picture& cell, const vq::test::tool_picture& tool,
                                   vq_colorref ground) {
  const vq::test::rgb_pixel outside{vq::platform::red_of(ground), vq::platform::green_of(ground),
                                    vq::platform::blue_of(ground)};
  const std::int32_t w = tool.pixels.width - 2 * k_margin, h = tool.pixels.height - 2 * k_margin;
  return vq::test::compare_with(cell, tool.pixels, (cell.width - w) / 2 - k_margin, (cell.height - h) / 2 - k_margin,
                                0, outside);
}

// (Roots with an index are left out while the engine's index placement depends on
// the previous layout: a fresh layout from the text then differs by a few pixels.)
struct cell_row {
  palette_kind kind;
  std::int32_t group, item;
};
const cell_row k_cells[] = {{palette_kind::template_items, 1, 0}, {palette_kind::template_items, 5, 0},
                            {palette_kind::template_items, 0, 0}, {palette_kind::symbol_items, 0, 3},
                            {palette_kind::symbol_items, 2, 10}};

// A cell's picture is the render tool's picture of what the cell inserts, at the
// zoom that fits the cell, centred in it.
TEST(PalettePictures, CellsShowWhatTheyInsert) {
  palette_pictures pictures(k_white);
  constexpr int w = 48, h = 54;
  for (const cell_row& r : k_cells) {
    SCOPED_TRACE(std::to_string(r.group) + "/" + std::to_string(r.item));
    const auto tool = cell_reference(r.kind, r.group, r.item, w, h, k_white);
    ASSERT_TRUE(tool);
    const auto picture = pictures.item_picture(r.kind, r.group, r.item, w, h);
    const vq::test::picture_match m = cell_match(vq::test::picture_of(*picture), *tool, k_white);
    EXPECT_LT(m.expected_brightness, 0.99);  // ink to compare
    EXPECT_EQ(m.differing, 0) << m.describe();
  }
}

// A group's pop-up picture is copied together from its items' pictures: each
// cell shows the render tool's picture of its item, on the palette's colour.
TEST(PalettePictures, GroupPicturesShowEachItemAsItInserts) {
  constexpr vq_colorref ground = vq::platform::rgb(212, 208, 200);
  palette_pictures pictures(ground);
  palette_geometry g;
  for (const cell_row& r : k_cells) {
    SCOPED_TRACE(std::to_string(r.group) + "/" + std::to_string(r.item));
    const vq::test::picture group = vq::test::picture_of(pictures.group_picture(g, r.kind, r.group));
    const auto [columns, rows] = palette_pictures::grid_of(g, r.kind, r.group);
    ASSERT_GT(columns, 0);
    const pal_rect c = g.picture_cell(r.item % columns, r.item / columns);
    const auto tool = cell_reference(r.kind, r.group, r.item, c.right - c.left, c.bottom - c.top, ground);
    ASSERT_TRUE(tool);
    const vq::test::picture_match m =
        cell_match(vq::test::crop(group, c.left, c.top, c.right - c.left, c.bottom - c.top), *tool, ground);
    EXPECT_EQ(m.differing, 0) << m.describe();
  }
}

// The zoom a card shows a clip at, as the test states it: three times the
// normal size, or as much less as brings the clip's ink (the render tool's
// picture of it at three times, without a margin) into the card's picture area.
constexpr std::int32_t k_card_zoom = 300;
std::optional<std::int32_t> stated_card_zoom(const std::string& text) {
  const auto full = vq::test::render_tool_picture(text, k_card_zoom, 0, true, true);
  if (!full) return std::nullopt;
  const double w = full->pixels.width, h = full->pixels.height;
  if (w <= k_card_picture_width && h <= k_card_picture_height) return k_card_zoom;
  return static_cast<std::int32_t>(k_card_zoom * std::min(k_card_picture_width / w, k_card_picture_height / h));
}

// A clip's card shows the render tool's picture of the clip centred in its
// picture area, at the card's zoom (three times the normal size, smaller to
// fit): a small clip at three times, the larger ones made smaller.
TEST(ClipCards, CardsShowTheClipAsTheRenderToolDrawsIt) {
  std::vector<std::pair<std::string, std::string>> clips = {
      {"x squared", "\\INFORMATION{\\CREATOR(Velmorant Pro Win v8.42)\\VERSION(5, 7, 0)}\\SETTING{}"
                    "\\CONTENT{\\B{\\C(x)\\T(17){\\B{\\C(2)}}}}"}};
  for (const char* name : {"sum_row.vqf", "nested_scripts.vqf", "quadratic_formula.vqf", "matrix_parens.vqf"}) {
    clips.emplace_back(name, vq::test::read_file(vq::test::data_dir() / "render" / name));
  }
  int at_full_zoom = 0;
  for (const auto& [name, text] : clips) {
    SCOPED_TRACE(name);
    const auto card = clip_card_picture(text);
    ASSERT_TRUE(card);
    const std::optional<std::int32_t> zoom = stated_card_zoom(text);
    ASSERT_TRUE(zoom);
    EXPECT_EQ(clip_card_zoom(text), zoom);
    at_full_zoom += *zoom == k_card_zoom ? 1 : 0;
    const auto tool = vq::test::render_tool_picture(text, *zoom, k_margin, true, true);
    ASSERT_TRUE(tool);
    const vq::test::picture area = vq::test::crop(vq::test::picture_of(*card), k_card_picture_left,
                                                  k_card_picture_top, k_card_picture_width, k_card_picture_height);
    const vq::test::picture_match m = cell_match(area, *tool, k_white);
    EXPECT_LT(m.expected_brightness, 0.99);
    EXPECT_EQ(m.differing, 0) << m.describe();
  }
  EXPECT_EQ(at_full_zoom, 1);
}

}  // namespace
