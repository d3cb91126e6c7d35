#include "elements/templates/script_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/layout/node_info.h"
#include "core/layout/node_measures.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_align.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/templates/ctempl.h"

namespace {

constexpr int32_t k_two_left_scripts = 18;

// Items a script looks past on its way to its base.
bool is_transparent(const ceq* n) {
  switch (n->kind) {
    case ceq_kind_mathstrut:
    case ceq_kind_align:
    case ceq_kind_tab:
    case ceq_kind_space:
    case ceq_kind_hfill:
    case ceq_kind_mathstrut_ascent:
    case ceq_kind_mathstrut_descent:
      return true;
    default:
      return is_script_template(n);
  }
}

// First child of a script box, or the box when it is empty.
const ceq* inner(const ceq* s) { return s->child ? s->child : s; }

void shift(ceq* n, int32_t dy) { ctempl::move(n, 0, dy); }

}  // namespace

script_placement::script_placement(ceqn& doc, ceq* node, bool left_side)
    : doc_(doc), node_(node), base_(find_base(node, left_side)), left_(left_side) {
  if (const auto* info = node_info_as<const cinfo_align>(node)) {
    mode_ = info->mode;
    value_ = info->align_value;
  }
  // Modes only a damaged file can hold place the scripts automatically.
  if (mode_ < 0 || mode_ > 5) mode_ = 0;
  size_pt_ = ctempl::point_size(doc, node);
  raise_ = static_cast<int32_t>(ctempl::dev(doc, superscript_height, size_pt_));
  drop_ = static_cast<int32_t>(ctempl::dev(doc, subscript_depth, size_pt_));
  pt1_ = ctempl::one_point(doc);
  font_ = doc.to_device(size_pt_);
  ctempl::measure_font(doc, node, doc.get_node_face_flags(node));
}

ceq* script_placement::find_base(ceq* node, bool left_side) {
  if (!node) return nullptr;
  ceq* b = left_side ? node->next : node->prev;
  while (b && is_transparent(b)) b = left_side ? b->next : b->prev;
  return b;
}

int32_t script_placement::mid(ceq* n) const { return doc_.get_node_center_y(n); }

script_placement::rule script_placement::rule_of() const {
  switch (mode_) {
    case 1: return rule::character;
    case 2: return rule::forced;
    case 3: return rule::edge;
    case 4: return rule::centre;
    case 5: return rule::shift;
    default:
      // Any base that is not a character (a template, a box, an operator)
      // is measured by its ink like a template.
      return base_->kind == ceq_kind_char ? rule::character : rule::tmpl;
  }
}

int32_t script_placement::character_offset(const ceq* s, bool below) const {
  return below ? base_->baseline - s->baseline + drop_ : base_->baseline - s->baseline - raise_;
}

int32_t script_placement::offset(rule r, const ceq* s, bool below) const {
  const ceq* b = base_;
  const myrect& e = b->extent;
  switch (r) {
    case rule::character:
      return character_offset(s, below);
    case rule::tmpl: {
      const auto adjust_sub = static_cast<int32_t>(ctempl::dev(doc_, template_subscript_adjust, size_pt_));
      const auto adjust_sup = static_cast<int32_t>(ctempl::dev(doc_, template_superscript_adjust, size_pt_));
      const int32_t t = below ? e.bottom + b->box.top - s->baseline + adjust_sub
                              : e.top - s->baseline - adjust_sup;
      // Close enough to the character position: that one wins.
      const int32_t tc = character_offset(s, below);
      const auto tolerance = static_cast<int32_t>(ctempl::dev(doc_, script_align_tolerance, size_pt_));
      return std::abs(t - tc) < tolerance ? tc : t;
    }
    case rule::forced:
      return below ? e.bottom + b->box.top - s->baseline +
                         round_to_int(ctempl::dev(doc_, template_subscript_adjust, size_pt_))
                   : e.top - s->baseline -
                         round_to_int(ctempl::dev(doc_, template_superscript_adjust, size_pt_));
    case rule::edge: {
      // The script's ink edge level with the base's.
      const ceq* x = inner(s);
      return below ? e.bottom - (x->extent.bottom - x->baseline) - s->baseline
                   : e.top + (x->baseline - x->extent.top) - s->baseline;
    }
    case rule::centre: {
      // The middle of the script's ink on the base's edge.
      const ceq* x = inner(s);
      const int32_t c = (x->baseline - x->extent.top) / 2 - (x->extent.bottom - x->baseline) / 2;
      return (below ? e.bottom : e.top) + c - s->baseline;
    }
    case rule::shift: {
      // The script's baseline `value` percent of the size outside the base's ink.
      const float v = font_ * static_cast<float>(value_) / 100.0f;
      return below ? -static_cast<int32_t>(static_cast<float>(s->baseline - e.bottom) - v)
                   : -static_cast<int32_t>(v + static_cast<float>(s->baseline - e.top));
    }
  }
  return 0;
}

// A subscript never ends above the middle of its base.
void script_placement::clamp_bottom(ceq* s) const {
  const int32_t m = mid(base_);
  if (m > s->box.bottom) shift(s, m - s->box.bottom);
}

// A superscript never starts below the middle of its base.
void script_placement::clamp_top(ceq* s) const {
  const int32_t m = mid(base_);
  if (m < s->box.top) shift(s, m - s->box.top);
}

void script_placement::clamp_middle(ceq* s, bool below) const {
  const int32_t half = s->extent.height() / 2;
  const int32_t m = mid(base_);
  const int32_t d = below ? m - half - s->box.top : s->box.top + half - m;
  if (d > 0) shift(s, below ? d : -d);
}

void script_placement::finish(ceq* top_script, bool normalise) {
  int32_t n = 0;
  if (normalise) {
    n = -top_script->box.top;
    for (ceq* c = node_->child; c; c = c->next) shift(c, n);
  }
  update_box_from_children(node_);
  update_extent_from_children(node_);
  node_->baseline = base_->baseline + n;
}

// Baseline of a template without a base: `baseline_displacement` percent of
// the size up from the bottom of the size.
static int32_t displaced_baseline(const ceqn& doc, float font) {
  return static_cast<int32_t>(font * (100.0f - ctempl::number(doc, baseline_displacement)) / 100.0f);
}

void script_placement::no_base_single(ceq* s, bool below) {
  if (below) {
    // The row's baseline of the previous pass: the layout driver lays out
    // again until it no longer changes.
    const int32_t row_baseline = node_->parent ? node_->parent->baseline : 0;
    if (node_->parent) doc_.note_row_baseline_read(node_, row_baseline);
    shift(s, row_baseline - s->baseline + drop_);
  }
  update_box_from_children(node_);
  update_extent_from_children(node_);
  node_->baseline = below ? ctempl::center_baseline(node_, node_->box.top, node_->box.bottom)
                          : displaced_baseline(doc_, font_);
}

void script_placement::layout_single(slots which) {
  ceq* s = node_->child;
  if (!s) return;
  const bool below = which == slots::sub;
  if (!base_) {
    no_base_single(s, below);
    return;
  }
  if (left_) lay_out_base_first();
  shift(s, offset(rule_of(), s, below));
  const bool char_base = base_->kind == ceq_kind_char;
  const bool middle = left_ && ((mode_ == 0 && !char_base) || (mode_ == 2 && below));
  if (mode_ <= 2) {
    if (middle)
      clamp_middle(s, below);
    else if (below)
      clamp_bottom(s);
    else
      clamp_top(s);
  }
  // Superscripts start the template's box; a right subscript does too once
  // its mode is chosen; a left subscript never.
  const bool normalise = !below || (!left_ && mode_ != 0);
  finish(s, normalise);
}

// A left script's base follows it in the row and has not been laid out in
// this pass yet: every mode lays it out first (and the pass then leaves it),
// so the scripts never stand against what an earlier pass left. It is laid
// out whole: a partial layout keeps the content an earlier pass left, laid out
// at that pass's zoom when the full pass in progress has another.
void script_placement::lay_out_base_first() {
  doc_.relayout_full(base_);
  base_->visited = 1;
}

void script_placement::kern_pair(ceq* p, ceq* q) {
  const int32_t f = doc_.get_node_face_flags(base_) & 3;
  const float s = doc_.get_node_font_size_device(base_);
  const uint16_t code = static_cast<uint16_t>(base_->value);
  const ceqn_script_weight& w1 = ceqn_table::get_script_weight1(code);
  const ceqn_script_weight& w2 = ceqn_table::get_script_weight2(code);
  if (!left_) {
    const float sz = mode_ == 0 ? std::trunc(s) : static_cast<float>(round_to_int(s));
    ctempl::move(p, -static_cast<int32_t>(doc_.scale_by_size(sz, w1.right[f])), 0);
    ctempl::move(q, -static_cast<int32_t>(doc_.scale_by_size(sz, w2.right[f])), 0);
  } else {
    const float sz = mode_ == 0 ? s : static_cast<float>(round_to_int(s));
    ctempl::move(p, static_cast<int32_t>(doc_.scale_by_size(sz, w1.left[f])), 0);
    ctempl::move(q, static_cast<int32_t>(doc_.scale_by_size(sz, w2.left[f])), 0);
  }
}

void script_placement::layout_pair() {
  ceq* q = node_->child;          // subscript
  ceq* p = q ? q->next : nullptr;  // superscript
  if (!p) return;
  if (!base_) {
    shift(q, p->box.top + p->extent.bottom + static_cast<int32_t>(pt1_));
    update_box_from_children(node_);
    update_extent_from_children(node_);
    node_->baseline = displaced_baseline(doc_, font_);
    return;
  }
  if (left_) lay_out_base_first();
  const rule r = rule_of();
  shift(p, offset(r, p, false));
  shift(q, offset(r, q, true));
  if (mode_ <= 2) {
    const int32_t m = mid(base_);
    if (m < mid(p)) shift(p, m - mid(p));
    if (m > mid(q)) shift(q, m - mid(q));
  }
  // At least one point between the superscript's ink and the subscript's:
  // each gives way by half the shortfall.
  const float g = static_cast<float>((q->box.top + q->extent.top) - (p->box.top + p->extent.bottom));
  if (g < pt1_) {
    shift(p, static_cast<int32_t>((g - pt1_) * 0.5f));
    shift(q, static_cast<int32_t>((g - pt1_) * -0.5f));
  }
  const bool char_base = base_->kind == ceq_kind_char;
  const bool by_character = (mode_ == 0 && char_base) || mode_ == 1;
  if (mode_ == 0 && char_base && node_->subtype == k_two_left_scripts) {
    // Both prescripts end next to the base.
    const int32_t right = std::max(p->box.right, q->box.right);
    ctempl::move(p, right - p->box.right, 0);
    ctempl::move(q, right - q->box.right, 0);
  }
  if (by_character) {
    // Only a plain character carries script weights.
    if (char_base && base_->subtype == 0) kern_pair(p, q);
    const int32_t m = std::min(p->box.left, q->box.left);
    ctempl::move(p, -m, 0);
    ctempl::move(q, -m, 0);
  }
  finish(p, true);
}
