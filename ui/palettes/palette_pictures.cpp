/*
 * Makes palette pictures by running an item in a scratch editor and drawing the equation that
 * results. fit, content_of and item_picture all go through insert_item, so they agree on which
 * cells hold an item, a dialog or nothing. item_picture fills the background, inserts, then hands
 * the editor to draw_fitted_equation, which takes its zoom from fit_zoom and centres the ink.
 * group_picture and button_picture keep their results in one shared cache; the references they
 * return hold until clear() or the end of the object.
 */
#include "ui/palettes/palette_pictures.h"

#include <algorithm>
#include <cmath>

#include "core/base/mystring.h"
#include "core/model/ceq.h"
#include "core/native/ceqn_export_mgr.h"
#include "editor/ceqn_do.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "editor/edit_dialogs.h"
#include "editor/equation_image.h"
#include "platform/dc/dc.h"
#include "platform/notifier.h"

namespace {

using vq::platform::cairo_dc;

// Dialogs that only note that they were asked for; every one cancels.
struct noting_dialogs : edit_dialogs {
  // Lets insert_item tell an item that wanted a dialog from one the equation refused, since both
  // leave nothing inserted.
  bool asked = false;
  std::optional<fence_type_choice> fence_types(ceqn_editor&, bool) override { return note<fence_type_choice>(); }
  std::optional<horizontal_fence_choice> horizontal_fences(ceqn_editor&, bool) override {
    return note<horizontal_fence_choice>();
  }
  std::optional<frame_type_choice> frame_types(ceqn_editor&, int32_t, bool) override {
    return note<frame_type_choice>();
  }
  std::optional<matrix_dialog_settings> matrix(ceqn_editor&, int32_t, int32_t) override {
    return note<matrix_dialog_settings>();
  }
  bool define_shape_page(ceqn_editor&) override {
    asked = true;
    return false;
  }
  template <class T>
  std::optional<T> note() {
    asked = true;
    return std::nullopt;
  }
};

ceqn_do* group_of(const ceqn_editor& ed, palette_kind kind, std::int32_t group) {
  return kind == palette_kind::template_items ? ed.template_group(group) : ed.symbol_group(group);
}

bool is_silent(const ceqn_do& g, std::int32_t item) {
  const auto silent = g.silent_items();
  return std::find(silent.begin(), silent.end(), item) != silent.end();
}

// Marks (accents, strokes) act on the character before the caret, so in an empty
// equation they insert nothing: their cells show the mark on this placeholder letter.
constexpr std::int32_t k_placeholder_base = 'x';

bool run_item(ceqn_editor& ed, palette_kind kind, std::int32_t group, std::int32_t item) {
  return kind == palette_kind::template_items ? ed.insert_template(group, item) : ed.insert_symbol(group, item);
}

// Inserts the item into a fresh editor; which content resulted.
cell_content insert_item(ceqn_editor& ed, palette_kind kind, std::int32_t group, std::int32_t item) {
  const ceqn_do* g = group_of(ed, kind, group);
  // A pop-up grid can have more cells than the group has items; the surplus indexes end here as
  // empty cells.
  if (!g || item < 0 || item >= g->item_count() || is_silent(*g, item)) return cell_content::empty;
  // The window's own dialogs come back afterwards. An item the scratch equation refuses
  // would beep: the user sees only a picture being drawn.
  scoped_edit_dialogs noting(std::make_unique<noting_dialogs>());
  vq::platform::scoped_quiet_notifier quiet;
  bool inserted = run_item(ed, kind, group, item);
  const auto asked = [&] { return static_cast<noting_dialogs&>(noting.get()).asked; };
  // The empty equation is tried first. The placeholder is typed only after a refusal without a
  // dialog, so an item that can stand alone is shown without the letter.
  if (!inserted && !asked() && ed.type_character(k_placeholder_base)) inserted = run_item(ed, kind, group, item);
  // An item that takes marks away (every accent of a character) shows the placeholder
  // after it took away the group's first mark that the placeholder accepts.
  for (std::int32_t other = 0; !inserted && !asked() && other < g->item_count(); ++other) {
    // Each trial gets its own editor, so a refused mark leaves ed, which by now holds the
    // placeholder, untouched. The first mark accepted is repeated in ed with the item run after
    // it, and the search stops there whatever the outcome.
    ceqn_editor probe;
    if (other == item || is_silent(*g, other) || !probe.type_character(k_placeholder_base) ||
        !run_item(probe, kind, group, other)) {
      continue;
    }
    inserted = run_item(ed, kind, group, other) && run_item(ed, kind, group, item);
    break;
  }
  // Insertion is tested before the dialog note, so an item that asked for a dialog and still
  // inserted counts as an item.
  if (inserted) return cell_content::item;
  return asked() ? cell_content::dialog : cell_content::empty;
}

void draw_ellipsis(cairo_dc& dc, std::int32_t w, std::int32_t h) {
  const vq::platform::brush black = vq::platform::solid_brush(vq::platform::rgb(0, 0, 0));
  // Three square dots with one dot's width between them, at least 2 pixels each. For w = 48, d is
  // 4 and gap 8, so the dots start at x = 14, 22 and 30.
  const std::int32_t d = std::max(2, w / 12), y = h / 2, gap = d * 2;
  for (std::int32_t i = -1; i <= 1; ++i) {
    const std::int32_t x = w / 2 + i * gap - d / 2;
    dc.fill_rect({x, y - d / 2, x + d, y - d / 2 + d}, black);
  }
}

// Fits the equation into the cell, at most at three times its size.
std::int32_t fit_zoom(ceqn_editor& ed, std::int32_t w, std::int32_t h) {
  // The ink must be measured at 100 % for the ratio below to be a zoom. The editor is left at that
  // rate; applying the result is up to the caller.
  ed.set_view_rate(100);
  const myrect b = equation_ink_bounds(*ed.root);
  // The 4 pixels leave a margin of 2 on each side, and max(1, ...) avoids a division by zero when
  // there is no ink. Ink of 20 x 40 in a cell of 44 x 24 gives min(2.0, 0.5), so 50 %.
  const float fit = std::min(static_cast<float>(w - 4) / std::max(1, b.width()),
                             static_cast<float>(h - 4) / std::max(1, b.height()));
  // Rounding down keeps the ink inside the margin. At the lower bound of 10 % a very large
  // equation can still exceed the cell.
  return std::clamp(static_cast<std::int32_t>(std::floor(fit * 100.0f)), 10, 300);
}

}  // namespace

std::optional<palette_pictures::fitted> palette_pictures::fit(palette_kind kind, std::int32_t group,
                                                              std::int32_t item, std::int32_t w, std::int32_t h) {
  ceqn_editor ed;
  // A cell that opens a dialog gives nothing here, just like an empty one.
  if (insert_item(ed, kind, group, item) != cell_content::item || !ed.root) return std::nullopt;
  fitted out;
  out.zoom = fit_zoom(ed, w, h);
  mystring text;
  // The document is written while the editor is still at the 100 % set by fit_zoom; the fitted
  // zoom travels only in out.zoom.
  if (!ceqn_export_mgr::write_document(ed, text)) return std::nullopt;
  out.native_text.assign(text.c_str(), text.length());
  return out;
}

cell_content palette_pictures::content_of(palette_kind kind, std::int32_t group, std::int32_t item) {
  ceqn_editor ed;
  return insert_item(ed, kind, group, item);
}

void draw_fitted_equation(cairo_dc& picture, ceqn_editor& ed, std::int32_t x, std::int32_t y, std::int32_t w,
                          std::int32_t h) {
  if (!ed.root) return;
  ed.set_view_rate(fit_zoom(ed, w, h));
  // Measured again because the zoom has changed since fit_zoom took its bounds.
  const myrect b = equation_ink_bounds(*ed.root);
  picture.set_bk_mode(vq::platform::background_mode::transparent);
  ceqn_draw renderer;
  renderer.set_editor(&ed);
  // Subtracting b.left and b.top centres the ink itself, which need not start at 0. With w = 40,
  // ink 20 wide and b.left = -2, the origin is x + 12 and the ink begins at x + 10.
  const mypoint origin(x + (w - b.width()) / 2 - b.left, y + (h - b.height()) / 2 - b.top);
  renderer.draw_node_plain(picture, ed.root, origin, myrect(x - w, y - h, x + 2 * w, y + 2 * h));
}

std::unique_ptr<cairo_dc> palette_pictures::item_picture(palette_kind kind, std::int32_t group, std::int32_t item,
                                                         std::int32_t w, std::int32_t h) const {
  auto picture = std::make_unique<cairo_dc>(w, h);
  picture->fill_rect({0, 0, w, h}, vq::platform::solid_brush(background_));
  ceqn_editor ed;
  ed.show_empty_slots = 1;
  ed.screen_marks = 1;
  const cell_content content = insert_item(ed, kind, group, item);
  if (content == cell_content::dialog) draw_ellipsis(*picture, w, h);
  // Empty and dialog cells still return a picture, so group_picture can copy every cell without a
  // null check.
  if (content != cell_content::item || !ed.root) return picture;
  draw_fitted_equation(*picture, ed, 0, 0, w, h);
  return picture;
}

std::pair<std::int32_t, std::int32_t> palette_pictures::grid_of(const palette_geometry& g, palette_kind kind,
                                                                std::int32_t group) {
  // The group number is used directly as the row index and the span does not check it, so it must
  // be a valid row.
  const palette_group_row& row = palette_groups(kind)[static_cast<std::size_t>(group)];
  return g.mode == palette_mode::scaled ? std::pair{row.scaled_columns, row.scaled_rows}
                                        : std::pair{row.zoom_columns, row.zoom_rows};
}

const cairo_dc& palette_pictures::group_picture(const palette_geometry& g, palette_kind kind, std::int32_t group) {
  const auto [columns, rows] = grid_of(g, kind, group);
  const pal_size size = g.popup_picture_size(columns, rows);
  // The third field is 0 for a scaled pop-up, 1 for a zoom pop-up and 2 for a button, which keeps
  // pictures of equal size apart in the one map.
  const key k{static_cast<std::int32_t>(kind), group, g.mode == palette_mode::scaled ? 0 : 1, size.width,
              size.height, 0};
  // A new key yields a null pointer, which marks a picture still to be made. The reference stays
  // good while the cells are drawn, as item_picture does not touch the cache.
  auto& slot = cache_[k];
  if (slot) return *slot;
  slot = std::make_unique<cairo_dc>(size.width, size.height);
  slot->fill_rect({0, 0, size.width, size.height}, vq::platform::solid_brush(background_));
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t c = 0; c < columns; ++c) {
      const pal_rect cell = g.picture_cell(c, r);
      // Items run row by row: with 4 columns, row 1 and column 2 show item 6.
      const auto item = item_picture(kind, group, r * columns + c, cell.right - cell.left, cell.bottom - cell.top);
      slot->bit_blt(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top, *item, 0, 0);
    }
  }
  return *slot;
}

const cairo_dc& palette_pictures::button_picture(const palette_geometry& g, palette_kind kind, std::int32_t group) {
  // Only the size of the rectangle is used, so button 0 stands in for every group.
  const pal_rect b = g.button_rect(0, 100);
  const std::int32_t w = b.right - b.left - 2, h = b.bottom - b.top - 2;
  // The display mode is not in the key: the picture depends only on item and size, so modes with
  // equal button sizes share it.
  const key k{static_cast<std::int32_t>(kind), group, 2, w, h, 0};
  auto& slot = cache_[k];
  if (!slot) slot = item_picture(kind, group, 0, w, h);
  return *slot;
}
