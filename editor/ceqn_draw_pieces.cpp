// Stretchy delimiters drawn from font pieces, and the rectangle fit by height.
#include <algorithm>

#include "core/base/mychar.h"
#include "core/base/myrect.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/layout_numbers.h"
#include "editor/ceqn_draw.h"
#include "platform/dc/dc.h"

namespace {

using vq::platform::dc;

// Extenders one gap may take: a bound for tiny or degenerate extenders.
constexpr int32_t k_max_extenders = 4096;

// One piece measured for drawing (device units, 100 percent).
mychar piece_of(const ceqn& doc, const ceq* node, int32_t symbol_id) {
  // Face, flags, size and code are all set before measure(), which works out ink, bearing and
  // advance from them; every placement below rests on those numbers.
  const ceqn_symbol& sym = doc.get_variant_symbol(symbol_id);
  mychar c;
  c.face = doc.get_font_name(sym.font_slot);
  // Only the bold flag of the node's font is carried over to the piece.
  c.face_flags = node->font.face_flags & myfont::face_bold;
  c.set_size(doc.get_node_font_size_device(node), false);
  c.code = sym.code;
  c.measure(100.0f);
  return c;
}

// Ink is measured upwards from the baseline, so its bottom field is the upper edge. With up 10 and
// low -2 the ink is 12 high and reaches 2 below the baseline.
int32_t up(const mychar& c) { return c.ink.bottom; }
int32_t low(const mychar& c) { return c.ink.top; }

void put(dc& d, const mychar& c, int32_t x, int32_t baseline) {
  ceqn_draw::draw_char(d, c, x, baseline, c.code);
}

// Extenders down from g0 to g1 (vertical): repeated with one point of
// overlap while more than one is needed, then one flush with g1.
void fill_vertical(dc& d, const mychar& ext, int32_t x, int32_t g0, int32_t g1, float one) {
  // Each step is the height above the baseline less the overlap. With up 10, low 0, one 1 and a
  // gap from 0 to 25, pieces start at 0 and 9, and the last covers 15 to 25.
  const float step = static_cast<float>(up(ext)) - one;
  // A step of zero or less skips the loop, leaving just the final piece. A step below one may be
  // truncated away so that g0 stands still; then the count ends the loop.
  for (int32_t n = 0; step > 0 && n < k_max_extenders && ext.ink.height() < g1 - g0; ++n) {
    put(d, ext, x, g0 + up(ext));
    g0 = static_cast<int32_t>(static_cast<float>(g0) + step);
  }
  // Drawn even when the gap is shorter than the extender, whose ink then reaches back over the
  // piece before it.
  put(d, ext, x, g1 + low(ext));
}

// Extenders rightwards from g0 to g1 (horizontal), as fill_vertical.
void fill_horizontal(dc& d, const mychar& ext, int32_t g0, int32_t g1, int32_t y, float one) {
  // Measured from the left edge of the ink to the next pen position, less the overlap.
  const float step = static_cast<float>(ext.advance - ext.bearing) - one;
  for (int32_t n = 0; step > 0 && n < k_max_extenders && ext.ink.width() < g1 - g0; ++n) {
    put(d, ext, g0 - ext.bearing, y);
    g0 = static_cast<int32_t>(static_cast<float>(g0) + step);
  }
  put(d, ext, g1 - ext.bearing - ext.ink.width(), y);
}

// Transparent background for the pieces, restored afterwards.
class transparent_text {
 public:
  explicit transparent_text(dc& d) : d_(d), previous_(d.set_bk_mode(vq::platform::background_mode::transparent)) {}
  ~transparent_text() { d_.set_bk_mode(previous_); }
  // A copy would restore the mode a second time, and too early.
  transparent_text(const transparent_text&) = delete;
  transparent_text& operator=(const transparent_text&) = delete;

 private:
  dc& d_;
  vq::platform::background_mode previous_;
};

auto trunc_f = [](float v) { return static_cast<int32_t>(v); };

}  // namespace

void ceqn_draw::draw_char_in_rect_by_height(dc& d, const myfont& font, const myrect& rect,
                                            uint16_t code) {
  // The size is changed in a copy, so the caller's font keeps its own.
  myfont by_height(font);
  by_height.size = static_cast<float>(rect.height());
  draw_char_in_rect(d, by_height, rect, code);
}

void ceqn_draw::draw_vertical_pieces(dc& d, const ceqn& doc, const ceq* node, int32_t top,
                                     int32_t ext, int32_t bottom) {
  if (!node) return;
  const mychar t = piece_of(doc, node, top);
  const mychar e = piece_of(doc, node, ext);
  const mychar b = piece_of(doc, node, bottom);
  const myrect& box = node->box;
  const float one = doc.to_device(1.0f);
  // All pieces share one pen position so that their stems line up. With bearings 3 and 1 and the
  // box at 20, x is 19 and the leftmost ink starts at 20.
  const int32_t x = box.left - std::min(t.bearing, b.bearing);
  // Neighbouring pieces overlap, and an opaque background would wipe out ink already drawn.
  transparent_text keep(d);
  put(d, t, x, box.top + up(t));
  put(d, b, x, box.bottom + low(b));
  // The gap reaches one point into both ends. With box.top 100, up 30 and one 2.5, it starts at
  // 127.
  fill_vertical(d, e, x, trunc_f(box.top + up(t) - one), trunc_f(box.bottom - b.ink.height() + one), one);
}

// The extender comes last here, but second in the three-piece version.
void ceqn_draw::draw_vertical_pieces4(dc& d, const ceqn& doc, const ceq* node, int32_t top,
                                      int32_t mid, int32_t bottom, int32_t ext) {
  if (!node) return;
  const mychar t = piece_of(doc, node, top);
  const mychar m = piece_of(doc, node, mid);
  const mychar b = piece_of(doc, node, bottom);
  const mychar e = piece_of(doc, node, ext);
  const myrect& box = node->box;
  const int32_t h = box.height();
  const float one = doc.to_device(1.0f);
  const int32_t x = box.left - std::min(m.bearing, b.bearing);
  transparent_text keep(d);
  put(d, t, x, box.top + up(t));
  // The middle's ink centred in the box, rounded half up.
  put(d, m, x, box.top + round_to_int((m.ink.height() + h) * 0.5) + low(m));
  put(d, b, x, box.bottom + low(b));
  // The halves are cut down while the middle is rounded: with h 101 and a middle 20 high, its ink
  // starts at 41 and this gap ends at 40 plus the overlap.
  fill_vertical(d, e, x, trunc_f(box.top + up(t) - one),
                trunc_f(box.top + (h - m.ink.height()) / 2 + one), one);
  fill_vertical(d, e, x, trunc_f(box.top + (m.ink.height() + h) / 2 - one),
                trunc_f(box.bottom - b.ink.height() + one), one);
}

void ceqn_draw::draw_horizontal_pieces(dc& d, const ceqn& doc, const ceq* node, int32_t left,
                                       int32_t ext, int32_t right) {
  if (!node) return;
  const mychar l = piece_of(doc, node, left);
  const mychar e = piece_of(doc, node, ext);
  const mychar r = piece_of(doc, node, right);
  const myrect& box = node->box;
  const int32_t y = box.top + node->baseline;
  const float one = doc.to_device(1.0f);
  transparent_text keep(d);
  put(d, l, box.left - l.bearing, y);
  // Subtracting bearing and ink width puts the right edge of the ink on the box edge: 200 - 2 - 10
  // gives pen 188 and ink from 190 to 200.
  const int32_t right_x = box.right - r.bearing - r.ink.width();
  put(d, r, right_x, y);
  fill_horizontal(d, e, trunc_f(l.advance + box.left - l.bearing - one), trunc_f(right_x + one), y, one);
}

void ceqn_draw::draw_horizontal_pieces4(dc& d, const ceqn& doc, const ceq* node, int32_t left,
                                        int32_t mid, int32_t right, int32_t ext) {
  if (!node) return;
  const mychar l = piece_of(doc, node, left);
  const mychar m = piece_of(doc, node, mid);
  const mychar r = piece_of(doc, node, right);
  const mychar e = piece_of(doc, node, ext);
  const myrect& box = node->box;
  const int32_t y = box.top + node->baseline;
  const float one = doc.to_device(1.0f);
  transparent_text keep(d);
  put(d, l, box.left - l.bearing, y);
  // Centres the ink rather than the advance, hence the bearing taken off.
  const int32_t mid_x = box.left + box.width() / 2 - m.ink.width() / 2 - m.bearing;
  put(d, m, mid_x, y);
  const int32_t right_x = box.right - r.bearing - r.ink.width();
  put(d, r, right_x, y);
  fill_horizontal(d, e, trunc_f(l.advance + box.left - l.bearing - one), trunc_f(mid_x + one), y, one);
  // The second gap starts from the middle's advance, one point back, and ends one point past the
  // right piece's pen position.
  fill_horizontal(d, e, trunc_f(mid_x + m.advance - one), trunc_f(right_x + one), y, one);
}
