// Caret and block selection: drawn by inverting pixels (not-xor) directly on
// the window, never into the images, so a second draw erases them.
#include <algorithm>
#include <vector>

#include "core/layout/row_tail.h"
#include "core/model/ceq.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/dc.h"

namespace {

using vq::platform::dc;
using vq::platform::irect;
using vq::platform::region;

// `box` is in absolute units, while the extent's top and bottom count from the box's top: a box
// top of 100 with an extent from -5 to 20 covers 95 to 120.
struct rect_pair {
  myrect box;
  myrect extent;
};

// Siblings of a box ordered left to right; `item` null means the box start.
ceq* after(const ceq* box, ceq* item) { return item ? item->next : box->child; }

// Null for a box without children, which `range` below accepts.
ceq* last_child(const ceq* box) {
  ceq* c = box->child;
  while (c && c->next) c = c->next;
  return c;
}

}  // namespace

// Tries the cases from narrow to wide: a single slot or accent, a whole multibox, a range within
// one box, then several lines. Selection items mark positions, not members: the selection starts
// behind the first item and ends with the last one, and a null item stands for the start of its
// box.
region ceqn_draw::selection_region() const {
  region out;
  if (!editor_ || !editor_->block_sel) return out;
  const myrect& v = view_.visible;
  const int32_t vw = v.width(), vh = v.height();
  // The inner max keeps the upper bound from falling below 0, since std::clamp needs its bounds in
  // order.
  const auto clampi = [](int32_t x, int32_t hi) { return std::clamp(x, 0, std::max(hi, 0)); };
  const auto add = [&](const rect_pair& r) {
    irect s{r.box.left, r.box.top + r.extent.top, r.box.right, r.box.top + r.extent.bottom};
    // From absolute document units to units of the view.
    const int32_t dx = -editor_->scroll_origin.x - v.left, dy = -editor_->scroll_origin.y - v.top;
    s = {clampi(s.left + dx, vw), clampi(s.top + dy, vh), clampi(s.right + dx, vw),
         clampi(s.bottom + dy, vh)};
    // A rectangle wholly outside the view collapses in the clamping and is dropped: in a view 400
    // wide, 420 to 450 becomes 400 to 400.
    if (!s.empty()) out.unite(region(s));
  };
  const auto node_rects = [&](const ceq* n) {
    rect_pair r;
    editor_->get_absolute_rects_nudged(n, r.box, r.extent);
    return r;
  };
  const auto whole = [&](const ceq* n) {
    rect_pair r;
    if (!n->parent) {
      editor_->get_document_rects(r.box, r.extent);
    } else {
      r = node_rects(n);
    }
    // A node without children gets one more unit above and below.
    if (!n->child) {
      r.extent.top -= 1;
      r.extent.bottom += 1;
    }
    return r;
  };
  const auto range = [&](const ceq* first, const ceq* last) {
    // Callers may pass the null that `after` gives behind the last child; nothing is selected
    // then.
    if (!first || !last) return;
    rect_pair r;
    editor_->get_range_rects(first, last, r.box, r.extent);
    add(r);
  };

  ceq* item = editor_->cur_item;
  if (item && item->parent &&
      (item->parent->kind == ceq_kind_template || item->parent->kind == ceq_kind_char)) {
    // A whole slot or an accent: never thinner than 4 pixels at 100 %.
    rect_pair r = node_rects(item);
    const double scale = editor_->zoom / 100.0;
    irect s{r.box.left, r.box.top + r.extent.top, r.box.right, r.box.top + r.extent.bottom};
    // The size is judged as at 100 % but widened in device units: at zoom 200 a width of 6 counts
    // as 3, so it grows by one on each side to 8.
    if (scale > 0 && (s.right - s.left) / scale < 4) {
      r.box.left -= 1;
      r.box.right += 1;
    }
    if (scale > 0 && (s.bottom - s.top) / scale < 4) {
      r.extent.top -= 1;
      r.extent.bottom += 1;
    }
    add(r);
    return out;
  }
  const ceq* start = editor_->sel_start_box;
  const ceq* end = editor_->sel_end_box;
  if (!start || !end) return out;
  if (start->kind == ceq_kind_multibox) {
    add(whole(start));
    return out;
  }
  if (start == end) {
    ceq* a = editor_->sel_start_item;
    ceq* b = editor_->sel_end_item;
    if ((a || b) && start->child) {
      // The selection may have been made from right to left. The order is taken from `placed_box`,
      // not from the plain box.
      if (a && b && placed_box(b).left < placed_box(a).left) std::swap(a, b);
      if (a && b) {
        // With children A B C D, items B and D select C and D; the same item twice selects
        // nothing.
        if (a != b) range(after(start, a), b);
      } else {
        // One end is the start of the box, so the range runs from the first child through the
        // other item.
        range(start->child, a ? a : b);
      }
      return out;
    }
    add(whole(start));
    return out;
  }
  // Lines of a multi-line box, top to bottom.
  ceq* first_item = editor_->sel_start_item;
  ceq* last_item = editor_->sel_end_item;
  // Lines and items must be swapped together, as each item belongs to its own line.
  if (end->box.top < start->box.top) {
    std::swap(start, end);
    std::swap(first_item, last_item);
  }
  range(after(start, first_item), last_child(start));
  for (const ceq* line = start->next; line && line != end; line = line->next) {
    // An empty line has no range to measure, so its whole box is shown as selected.
    if (line->child) {
      range(line->child, last_child(line));
    } else {
      add(whole(line));
    }
  }
  // A null item means that the selection stops at the start of the last line and takes nothing
  // from it.
  if (last_item) range(end->child, last_item);
  return out;
}

// Tracks only the DC that `blit_to_dc` last filled; for any other DC the next copy is whole
// anyway.
void ceqn_draw::note_inverted(const dc& d, const irect& area) {
  if (&d == shown_on_) inverted_ = vq::platform::united(inverted_, area);
}

void ceqn_draw::draw_selection_region(dc& d) {
  if (!editor_->block_sel) return;
  region r = selection_region();
  if (!r.empty()) note_inverted(d, r.bounds());
  // Not-xor with colour 0 turns each colour bit over: 255 becomes 0, and the same fill again gives
  // 255.
  const vq::platform::mix_mode old = d.set_mix_mode(vq::platform::mix_mode::not_xor);
  if (!r.empty()) d.fill_region(r, vq::platform::solid_brush(0));
  d.set_mix_mode(old);
  // Kept so that `hide_cursor` inverts exactly this area, even if the selection has changed by
  // then.
  editor_->selection_region = std::move(r);
}

bool ceqn_draw::cursor_line_shown() const { return show_cursor_option && get_user_settings().show_cursor; }

void ceqn_draw::toggle_caret(dc& d) {
  const int32_t z = editor_->zoom;
  // The pen is 1 wide below zoom 300, 2 from 300 to 799 and 3 from 800.
  const int32_t w = z < 300 ? 1 : (z < 800 ? 2 : 3);
  const myrect& a = editor_->caret_box_rect;
  const myrect& e = editor_->caret_box_extent;
  const int32_t sx = editor_->scroll_origin.x, sy = editor_->scroll_origin.y;
  const vq::platform::mix_mode old = d.set_mix_mode(vq::platform::mix_mode::not_xor);
  {
    vq::platform::selected_pen p(d, vq::platform::solid_pen(0, w));
    if (cursor_line_shown()) {
      d.move_to(a.left + e.left - sx, a.top + e.bottom - sy);
      d.line_to(a.right - sx, a.top + e.bottom - sy);
    }
    const int32_t x = a.left + e.left + editor_->caret_offset - sx;
    d.move_to(x, a.top + e.top - sy);
    // Stops a pen width above the bottom line: pixels under both strokes would be inverted twice
    // and look untouched.
    d.line_to(x, a.top + e.bottom - sy - w);
    // Both lines, with the pen's width on every side.
    note_inverted(d, {std::min(a.left + e.left - sx, x) - w, a.top + e.top - sy - w,
                      std::max(a.right - sx, x) + w + 1, a.top + e.bottom - sy + w + 1});
  }
  d.set_mix_mode(old);
}

void ceqn_draw::hide_cursor(dc* d) {
  if (!d || !editor_) return;
  if (editor_->block_sel) {
    editor_->selection_shown = 0;
    // Erases the stored region, not a newly computed one, and drops it so that it cannot be
    // inverted a second time.
    if (editor_->selection_region) {
      const vq::platform::mix_mode old = d->set_mix_mode(vq::platform::mix_mode::not_xor);
      if (!editor_->selection_region->empty()) {
        d->fill_region(*editor_->selection_region, vq::platform::solid_brush(0));
        note_inverted(*d, editor_->selection_region->bounds());
      }
      d->set_mix_mode(old);
      editor_->selection_region.reset();
    }
    return;
  }
  // `caret_drawn` tells whether the caret's pixels are inverted right now, `caret_shown` whether
  // it may blink. In the dark half of a blink only the second is set, and toggling would then
  // paint the caret instead of erasing it.
  if (editor_->caret_drawn) {
    toggle_caret(*d);
    editor_->caret_drawn = 0;
  }
  editor_->caret_shown = 0;
}

void ceqn_draw::show_cursor(dc* d) {
  if (!d || !editor_) return;
  if (editor_->block_sel) {
    // A repeated call must not invert again, as that would erase the selection.
    if (!editor_->selection_shown) draw_selection_region(*d);
    editor_->selection_shown = 1;
    return;
  }
  editor_->selection_region.reset();  // its pixels were redrawn by now
  if (!editor_->caret_drawn) {
    toggle_caret(*d);
    editor_->caret_drawn = 1;
  }
  editor_->caret_shown = 1;
}

void ceqn_draw::blink_caret(dc* d, uint32_t now_ms) {
  if (!d || !editor_ || editor_->block_sel) return;
  // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x200 gives 768
  // ms.
  const bool due = now_ms - last_blink_ms_ >= blink_interval_ms;
  if (cursor_line_shown()) {
    if (editor_->caret_shown && due) {
      toggle_caret(*d);
      editor_->caret_drawn = editor_->caret_drawn ? 0 : 1;
      last_blink_ms_ = now_ms;
    }
  } else if (editor_->caret_drawn && due) {
    // With the option off the caret is only taken away here; it returns with the next
    // `show_cursor`.
    toggle_caret(*d);
    editor_->caret_drawn = 0;
  }
}

void ceqn_draw::blit_to_dc(dc* d) {
  if (!d || !current_) return;
  const int32_t w = view_.visible.width(), h = view_.visible.height();
  const auto white = vq::platform::solid_brush(vq::platform::rgb(255, 255, 255));
  if (d == shown_on_ && unshown_) {
    // The window holds the last picture: a keystroke changes a few glyphs.
    const irect area = vq::platform::united(*unshown_, inverted_);
    const int32_t left = std::max(area.left, 0), top = std::max(area.top, 0);
    const int32_t right = std::min(area.right, w), bottom = std::min(area.bottom, h);
    // A caret line may reach into the margin strips.
    if (area.left < 0 || area.top < 0) {
      d->fill_rect({-3, -3, w - 3, 0}, white);
      d->fill_rect({-3, -3, 0, h - 3}, white);
    }
    // Source and target use the same coordinates: an area from (-2, 10) to (40, 60) copies 40 x 50
    // units at (0, 10).
    if (right > left && bottom > top) d->bit_blt(left, top, right - left, bottom - top, *current_, left, top);
  } else {
    d->fill_rect({-3, -3, w - 3, 0}, white);
    d->fill_rect({-3, -3, 0, h - 3}, white);
    d->bit_blt(0, 0, w, h, *current_, 0, 0);
  }
  shown_on_ = d;
  // An empty rectangle means that nothing is waiting to be copied, whereas nullopt would force a
  // whole copy.
  unshown_ = irect{};
  inverted_ = irect{};
}

void ceqn_draw::blit_at(dc* d, int32_t x, int32_t y) {
  if (!d || !current_) return;
  d->bit_blt(x, y, view_.visible.width(), view_.visible.height(), *current_, 0, 0);
  // A copy at another place may overwrite the picture shown there, so the next `blit_to_dc` must
  // copy all of it.
  if (d == shown_on_ && (x != 0 || y != 0)) shown_on_ = nullptr;
}
