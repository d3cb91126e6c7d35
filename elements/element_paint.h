#pragma once
// Colours and scoped drawing state shared by the element draw routines.
#include <cstdint>
#include <initializer_list>

#include "platform/dc/dc.h"

class ceqn;

// Screen colour of a colour id through the display filter (grey when the
// user asks for it); `fallback` when the document has no such colour.
vq_colorref element_color(const ceqn& doc, int32_t color_id, vq_colorref fallback);

// Sets the text colour of a node's colour id and restores the previous one.
class element_text_color {
 public:
  element_text_color(vq::platform::dc& dc, const ceqn& doc, int32_t color_id);
  ~element_text_color() { dc_.set_text_color(previous_); }
  element_text_color(const element_text_color&) = delete;
  element_text_color& operator=(const element_text_color&) = delete;

 private:
  vq::platform::dc& dc_;
  vq_colorref previous_;
};

// Grey of the screen marks of invisible elements (never filtered to grey:
// it already is), and the red of negative spaces.
inline constexpr vq_colorref k_mark_grey = vq::platform::rgb(150, 150, 150);
inline constexpr vq_colorref k_mark_red = vq::platform::rgb(255, 0, 0);

// The node's extent moved to the origin of its box: where its mark is drawn.
struct mark_rect {
  int32_t l, t, r, b;
};
class ceq;
mark_rect mark_rect_of(const ceq* node);

// One stroke through the points (move to the first, lines to the others).
void stroke(vq::platform::dc& dc, std::initializer_list<vq::platform::ipoint> points);

// Mark of a strut that stands on one side of the baseline: its height as a
// line at the left edge of the extent with one-point serifs either side.
void draw_edge_strut_mark(vq::platform::dc& dc, const ceqn& doc, const ceq* node);
