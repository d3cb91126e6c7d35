#pragma once
// The pictures of the palettes, drawn by the equation engine: each cell shows
// exactly what a click on it inserts into an empty equation (templates with
// their empty slots), laid out in the program's own fonts, fitted and centred
// in the cell. A mark that needs a character before the caret (an accent, a
// stroke) is shown on a placeholder letter. A cell whose item opens a dialog
// shows an ellipsis; a cell without an item stays empty. Pictures are made on
// first use and kept.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/dc/cairo_dc.h"
#include "platform/dc/color.h"
#include "ui/palettes/palette_geometry.h"
#include "ui/palettes/palette_groups.h"

class ceqn_editor;

// Draws an editor's equation fitted and centred into the area (x, y, w, h) of a
// picture, at most at three times its size (the editor's zoom changes).
void draw_fitted_equation(vq::platform::cairo_dc& picture, ceqn_editor& ed, std::int32_t x, std::int32_t y,
                          std::int32_t w, std::int32_t h);

// What a cell of a group holds.
enum class cell_content { empty, item, dialog };

class palette_pictures {
 public:
  explicit palette_pictures(vq_colorref background) : background_(background) {}

  // The picture of one item, w x h device pixels.
  std::unique_ptr<vq::platform::cairo_dc> item_picture(palette_kind kind, std::int32_t group, std::int32_t item,
                                                       std::int32_t w, std::int32_t h) const;
  // The zoom at which an item's equation fills a cell of w x h (at most 300 %),
  // and the equation's native text; nothing for a cell without an item.
  struct fitted {
    std::int32_t zoom = 100;
    std::string native_text;
  };
  static std::optional<fitted> fit(palette_kind kind, std::int32_t group, std::int32_t item, std::int32_t w,
                                   std::int32_t h);
  // What a click on the item does, without drawing.
  static cell_content content_of(palette_kind kind, std::int32_t group, std::int32_t item);

  // A group's pop-up picture for a geometry (cached by kind, group, mode and size).
  const vq::platform::cairo_dc& group_picture(const palette_geometry& g, palette_kind kind, std::int32_t group);
  // A group's button: the picture of its first item in a button of the geometry.
  const vq::platform::cairo_dc& button_picture(const palette_geometry& g, palette_kind kind, std::int32_t group);
  void clear() { cache_.clear(); }

  // The grid of a group in a geometry's mode.
  static std::pair<std::int32_t, std::int32_t> grid_of(const palette_geometry& g, palette_kind kind,
                                                       std::int32_t group);

 private:
  using key = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
  vq_colorref background_;
  std::map<key, std::unique_ptr<vq::platform::cairo_dc>> cache_;
};
