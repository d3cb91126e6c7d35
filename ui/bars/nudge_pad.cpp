/*
 * Turns a point on the pad's picture into editor nudges, and prepares the values and text of the
 * offset fields. A region number from 0 to 8, row by row from the top left, ties the parts
 * together: it indexes both the outlines and the moves, so the two tables must keep the same
 * order. nudge_pad_offset_in places the picture in the client area, nudge_pad_region_at finds the
 * region in picture coordinates, and run_nudge_region carries out its moves.
 */
#include "ui/bars/nudge_pad.h"

#include <array>
#include <span>

#include "core/model/ceq.h"
#include "editor/ceqn_editor.h"

namespace {

using pad_point = nudge_pad_point;

// The outlines of the eight arrows, in the picture's pixels (the reset
// button in the middle is an ellipse).
const std::array<std::array<pad_point, 6>, 9> k_outlines = {{
    {{{4, 3}, {14, 3}, {19, 8}, {8, 19}, {3, 14}, {3, 4}}},
    {{{31, 0}, {38, 7}, {38, 14}, {21, 14}, {21, 7}, {28, 0}}},
    {{{57, 4}, {57, 14}, {52, 19}, {41, 8}, {45, 3}, {56, 3}}},
    {{{0, 29}, {7, 22}, {14, 22}, {14, 39}, {7, 39}, {0, 32}}},
    {{{20, 21}, {39, 21}, {39, 40}, {20, 40}, {20, 21}, {20, 21}}},
    {{{58, 32}, {51, 39}, {44, 39}, {44, 22}, {51, 22}, {58, 29}}},
    {{{2, 56}, {2, 46}, {7, 41}, {18, 52}, {13, 57}, {3, 57}}},
    {{{28, 59}, {21, 52}, {21, 46}, {38, 46}, {38, 52}, {31, 59}}},
    {{{56, 57}, {47, 57}, {42, 52}, {53, 41}, {57, 45}, {57, 56}}},
}};

// The reset ellipse's box, right and bottom exclusive.
constexpr int k_ellipse_left = 20, k_ellipse_top = 21, k_ellipse_right = 39, k_ellipse_bottom = 40;

// Even-odd rule, tested at the pixel's centre.
bool polygon_holds(std::span<const pad_point> outline, int px, int py) {
  // The outlines have whole-number corners, so a centre at .5 is never level with one, and an edge
  // that passes the test below cannot be horizontal; the division is therefore never by zero.
  const double x = px + 0.5;
  const double y = py + 0.5;
  bool inside = false;
  // j trails i by one and starts at the last point, which closes the outline.
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const pad_point a = outline[i];
    const pad_point b = outline[j];
    if ((a.y > y) != (b.y > y)) {
      const double cross = a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
      // Counts the edges to the right of the point; an odd count means inside. For pixel (10, 10)
      // in the first outline, the slanted edge crosses at 16.5 and counts, the left edge at 3 does
      // not, so the pixel is inside.
      if (x < cross) inside = !inside;
    }
  }
  return inside;
}

bool ellipse_holds(int px, int py) {
  const double cx = (k_ellipse_left + k_ellipse_right) / 2.0;
  const double cy = (k_ellipse_top + k_ellipse_bottom) / 2.0;
  const double rx = (k_ellipse_right - k_ellipse_left) / 2.0;
  const double ry = (k_ellipse_bottom - k_ellipse_top) / 2.0;
  const double dx = (px + 0.5 - cx) / rx;
  const double dy = (py + 0.5 - cy) / ry;
  // The centre is (29.5, 30.5) and both radii are 9.5. The box's corner pixel (20, 21) comes to
  // about 1.8 and is outside.
  return dx * dx + dy * dy <= 1.0;
}

enum class move { none, left, right, up, down, reset };

// What each region does, in order.
constexpr std::array<std::array<move, 2>, 9> k_moves = {{
    {move::left, move::up},
    {move::up, move::none},
    {move::right, move::up},
    {move::left, move::none},
    {move::reset, move::none},
    {move::right, move::none},
    {move::left, move::down},
    {move::down, move::none},
    {move::right, move::down},
}};

}  // namespace

nudge_pad_offset nudge_pad_offset_in(int client_width, int client_height) {
  // A client area smaller than the picture gives a negative offset. The shift rounds it down, so
  // -3 becomes -2 where a division would give -1.
  return {(client_width - k_nudge_pad_width) >> 1, (client_height - k_nudge_pad_height) >> 1};
}

int nudge_pad_region_at(int x, int y) {
  for (int i = 0; i < static_cast<int>(k_outlines.size()); ++i) {
    // The reset region is tested as an ellipse; its entry in the outline table is only a square,
    // padded to six points. A point in the gaps between the shapes gives -1.
    const bool hit = i == k_nudge_reset_region ? ellipse_holds(x, y) : polygon_holds(k_outlines[i], x, y);
    if (hit) return i;
  }
  return -1;
}

bool run_nudge_region(ceqn_editor& editor, int region) {
  // Also takes the -1 of a missed hit, so the result of nudge_pad_region_at can be passed straight
  // in.
  if (region < 0 || region >= static_cast<int>(k_moves.size())) return false;
  // A corner arrow makes two separate editor calls, sideways first: region 0 nudges left, then up.
  for (move m : k_moves[region]) {
    switch (m) {
      case move::left: editor.nudge_left(); break;
      case move::right: editor.nudge_right(); break;
      case move::up: editor.nudge_up(); break;
      case move::down: editor.nudge_down(); break;
      case move::reset: editor.set_nudge(0, 0); break;
      case move::none: break;
    }
  }
  return true;
}

std::span<const nudge_pad_point> nudge_region_outline(int region) {
  if (region < 0 || region >= static_cast<int>(k_outlines.size())) return {};
  return k_outlines[static_cast<std::size_t>(region)];
}

nudge_values nudge_values_of(const ceqn_editor& editor) {
  nudge_values out;
  out.enabled = editor.block_sel != 0;
  // With a selection the offset comes from the item at its end, otherwise from the current item.
  // Without a node has_offset is not set here.
  const ceq* node = out.enabled ? editor.sel_end_item : editor.cur_item;
  if (node) {
    out.has_offset = true;
    out.x = node->nudge.x;
    out.y = node->nudge.y;
  }
  return out;
}

std::optional<filtered_field> filter_nudge_field(std::string_view text, std::size_t caret) {
  const std::string_view scanned = text.substr(0, k_nudge_field_scan_limit);
  filtered_field out;
  bool dropped = false;
  std::size_t kept_before_caret = 0;
  for (std::size_t i = 0; i < scanned.size(); ++i) {
    const char c = scanned[i];
    // A minus is kept only as the first kept character, so "a-5" becomes "-5" and "1-2" becomes
    // "12".
    const bool keep = (c >= '0' && c <= '9') || (c == '-' && out.text.empty());
    if (keep) {
      out.text += c;
      if (i < caret) ++kept_before_caret;
    } else {
      dropped = true;
    }
  }
  // No result means the field needs no rewriting; an empty field therefore stays empty and does
  // not turn into "0".
  if (!dropped) return std::nullopt;
  // The caret keeps its place among the kept characters: "1a2" with the caret at 2 becomes "12"
  // with the caret at 1. A caret at the end stays at the end.
  out.caret = caret >= text.size() ? out.text.size() : kept_before_caret;
  // When no character survives the field shows "0": "abc" with the caret at 1 puts it before the
  // zero, at 3 behind it.
  if (out.text.empty()) {
    out.text = "0";
    out.caret = caret >= text.size() ? 1 : 0;
  }
  return out;
}
