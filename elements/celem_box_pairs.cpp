// Advance of an element in its row: the character pair rules and the shared
// quantities of every pair rule.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/char_function_index.h"
#include "core/model/cinfo_char.h"
#include "core/services/layout_numbers.h"
#include "core/tables/spacing_index.h"
#include "elements/box_pair_rules.h"
#include "elements/celem_box.h"

namespace box_pairs {

namespace {

constexpr int32_t k_plus_sign = 378;   // "\plus" as typed in a script
constexpr int32_t k_minus_sign = 291;  // "\minus" as typed in a script
constexpr int32_t k_function_style = 1;
constexpr int32_t k_sub_super_template = 15;  // scripts after their base: 15 both,
constexpr int32_t k_super_template = 17;      // 16 below, 17 above

bool is_ordinary_like(int32_t cls) { return cls == 0 || cls == 9 || cls == 10; }
bool is_sign_symbol(const ceq* n) {
  return is_symbol(n) && (n->value == k_plus_sign || n->value == k_minus_sign);
}

}  // namespace

pair_ctx make_ctx(const ceqn& doc, ceq* left, ceq* right) {
  const float full = doc.get_full_size();
  const int32_t row_level = left->parent->get_size_level();
  const float s = cunit::to_points(doc.get_size(row_level), full);
  pair_ctx c{doc, left, right, s, full, doc.to_device(s), row_level != 0 && row_level != 3, 0};
  c.p = static_cast<int16_t>(spacing_at(c, prime_after_gap));
  return c;
}

int32_t spacing_at(const pair_ctx& c, int32_t index) {
  return round_to_int(c.doc.unit_to_device(c.doc.get_spacing(index), c.s));
}

int32_t gap_width(const pair_ctx& c, int32_t space_type, bool twice) {
  float w = c.doc.space_width(space_type, c.dev);
  if (c.scaled) {
    if (twice) w = static_cast<float>(round_to_int(w));
    w = w * c.s / c.full;
  }
  return round_to_int(w);
}

bool is_plain(const ceq* n) { return n && n->kind == ceq_kind_char && n->subtype == 0; }
bool is_symbol(const ceq* n) { return n && n->kind == ceq_kind_char && n->subtype == 2; }
// A character beyond the code page is spaced as a wide one: an ordinary
// character drawn from whichever face holds it.
bool is_wide(const ceq* n) { return n && n->kind == ceq_kind_char && (n->subtype == 3 || n->subtype == 5); }
bool is_char(const ceq* n) { return is_plain(n) || is_symbol(n) || is_wide(n); }
bool is_template(const ceq* n) { return n && n->kind == ceq_kind_template; }
bool is_script_level(int32_t level) { return level == 1 || level == 2 || level == 10; }

int32_t table_class(const ceq* n) {
  if (is_plain(n)) return ceqn_table::get_char_spacing_class(n->value);
  if (is_symbol(n)) return ceqn_table::get_symbol(n->value).spacing_class;
  return 0;
}

int32_t own_class(const ceq* n) {
  return (n->flags & ceq_flag_spacing_class) ? n->spacing_class : table_class(n);
}

int32_t first_in_row_unary(const ceq* n, int32_t cls) {
  return (!n->prev && cls == 3) ? 2 : cls;
}

bool has_function_style(const ceq* n) { return n && n->style == k_function_style; }

bool has_accents(const ceq* n) {
  const auto* ci = node_info_as<cinfo_char>(n);
  return ci && ci->accents;
}

bool has_accent_at(const ceq* n, int32_t slot) {
  const auto* ci = node_info_as<cinfo_char>(n);
  return ci && ci->accent_slot[slot];
}

namespace {

// True when the plain letters from `n` on (forwards) or up to `n`
// (backwards) spell `name`, all in the function style.
bool spells(const ceq* n, std::string_view name, bool forwards) {
  for (size_t i = 0; i < name.size(); ++i) {
    if (!is_plain(n) || !has_function_style(n)) return false;
    const size_t at = forwards ? i : name.size() - 1 - i;
    if (n->value != static_cast<unsigned char>(name[at])) return false;
    n = forwards ? n->next : n->prev;
  }
  return true;
}

}  // namespace

bool starts_function_name(const ceq* left, const ceq* right) {
  if (!has_function_style(left) || !has_function_style(right)) return false;
  const int32_t li = function_index_of(left);
  const int32_t ri = function_index_of(right);
  if (li != ri) return true;
  // The same name twice ("log log"): one spelled to the left ends where the
  // other begins.
  if (li < 0 || li >= ceqn_table::function_count) return false;
  const std::string_view name = ceqn_table::function_name(li);
  return spells(left, name, false) && spells(right, name, true);
}

bool carried_by_function_name(const ceq* script) {
  return is_template(script) && script->subtype >= k_sub_super_template &&
         script->subtype <= k_super_template && is_plain(script->prev) && has_function_style(script->prev);
}

bool script_exception(const ceqn& doc, int32_t level) {
  return (doc.get_option_bits() & option_no_script_gaps) && is_script_level(level);
}

int32_t function_rule(const pair_ctx& c, int32_t gap, const ceq* tested, int32_t level,
                      int32_t f_level) {
  if (!has_function_style(tested) || script_exception(c.doc, level)) return gap;
  const int32_t f = ceqn::get_gap(&c.doc, function_name, 0, f_level);
  return c.doc.space_width(f, c.dev) > c.doc.space_width(gap, c.dev) ? f : gap;
}

}  // namespace box_pairs

namespace {

using namespace box_pairs;

// How the advance of two characters is finished (tails A and B).
enum class tail { a, b, b_without_e };

struct char_rule {
  bool strut;  // a horizontal strut before L sets the advance
  tail finish;
};

int32_t width(const myrect& r) { return r.width(); }

// Classes shown by L (to its right) and R (to its left), with the gap.
struct shown {
  int32_t left;
  int32_t right;
};

// Class of R under "unary after 3/4": a binary operator after a binary
// operator or relation is a unary sign.
int32_t unary_after(const ceq* l, int32_t cls) {
  const int32_t lt = table_class(l);
  return (cls == 3 && (lt == 3 || lt == 4)) ? 2 : cls;
}

// A "\plus" or "\minus" typed into a script, at the given end of its row.
bool sign_in_script(const ceq* n, bool first) {
  return is_sign_symbol(n) && is_script_level(n->get_size_level()) &&
         (first ? !n->prev : !n->next);
}

bool is_explicit(const ceq* n) { return (n->flags & ceq_flag_spacing_class) != 0; }

int32_t left_class(const ceq* l, const ceq* r) {
  if (is_explicit(l)) return l->spacing_class;
  if (is_wide(l)) return 0;
  if (is_symbol(l) && is_plain(r) && sign_in_script(l, true)) return 0;
  int32_t lc = first_in_row_unary(l, table_class(l));
  // S-S: after a symbol operator or relation, a symbol operator is unary.
  if (is_symbol(l) && is_symbol(r) && lc == 3 && is_symbol(l->prev)) {
    const int32_t pc = table_class(l->prev);
    if (pc == 3 || pc == 4) lc = 2;
  }
  return lc;
}

int32_t right_class(const ceq* l, const ceq* r) {
  if (is_explicit(r)) return r->spacing_class;
  if (is_wide(r)) return 0;
  if (is_wide(l) || (is_symbol(l) && is_plain(r))) return table_class(r);
  if (is_plain(l) && is_symbol(r) && sign_in_script(r, false)) return 0;
  return unary_after(l, table_class(r));
}

shown classes_of(const ceqn& doc, const ceq* l, const ceq* r) {
  int32_t lc = left_class(l, r);
  int32_t rc = right_class(l, r);
  // Decimal comma: no gap between a digit and a comma.
  if (is_plain(l) && is_plain(r) && (doc.get_option_bits() & option_decimal_comma)) {
    if (lc == 10 && r->value == ',') {
      rc = 0;
    } else if (rc == 10 && l->value == ',') {
      lc = 0;
    }
  }
  return {lc, rc};
}

// The gap between two characters after the function-name rule of the pair.
int32_t char_gap(const pair_ctx& c, shown cls) {
  const ceq* l = c.left;
  const ceq* r = c.right;
  int32_t g = ceqn::get_gap(&c.doc, cls.left, cls.right, l->get_size_level());
  const int32_t lv = l->get_size_level();
  const int32_t rv = r->get_size_level();
  if (is_plain(l) && is_plain(r)) {
    if (!is_ordinary_like(cls.left) || !is_ordinary_like(cls.right)) return g;
    if (script_exception(c.doc, lv)) return g;
    const bool lf = has_function_style(l);
    const bool rf = has_function_style(r);
    // Inside a name the letters keep cell (11, 1); where one name ends and
    // the next begins ("sin cos") the space around a name applies.
    if (lf && rf && !starts_function_name(l, r)) return ceqn::get_gap(&c.doc, function_name, 1, lv);
    if (lf && rf) return function_rule(c, g, r, lv, lv);
    if (lf) return function_rule(c, g, l, lv, lv);
    if (rf) return function_rule(c, g, r, lv, lv);
    return g;
  }
  if (is_plain(l) && is_wide(r)) return function_rule(c, g, l, lv, lv);
  if (is_plain(l) && is_symbol(r)) {
    return is_ordinary_like(cls.right) ? function_rule(c, g, l, lv, lv) : g;
  }
  if (is_wide(l) && is_plain(r)) return function_rule(c, g, r, lv, lv);
  if (is_wide(l) && is_symbol(r)) return function_rule(c, g, r, rv, lv);
  if (is_symbol(l) && is_plain(r)) return function_rule(c, g, r, lv, lv);
  return g;  // W-W, S-W, S-S: no function-name rule
}

char_rule rule_of(const ceq* l, const ceq* r) {
  if (is_symbol(l) && is_wide(r)) return {false, tail::b_without_e};
  if (is_symbol(l) && is_symbol(r)) return {false, tail::b};
  if (is_wide(l)) return {true, tail::b};
  return {true, tail::a};  // P-P, P-W, P-S, S-P
}

int32_t char_pair(const pair_ctx& c) {
  ceq* l = c.left;
  ceq* r = c.right;
  const char_rule rule = rule_of(l, r);
  if (rule.strut && l->prev && l->prev->kind == ceq_kind_mathstrut_h) {
    return width(l->prev->extent);
  }
  const int32_t k = gap_width(c, char_gap(c, classes_of(c.doc, l, r)));
  const int32_t ink = width(l->box) + r->extent.left - l->extent.right;
  const int32_t d = k < 0 ? ink + k : std::max(ink, k);
  const int32_t nat = l->font.advance - l->font.bearing + r->font.bearing;
  if (!has_accents(l)) {
    if (rule.finish == tail::a && has_accent_at(r, 0)) return width(l->box) + c.p;
    return nat + d;
  }
  const int32_t e = has_accent_at(l, 1) ? c.p : 0;
  const bool plain_ink = width(l->box) == width(l->extent) && r->extent.left == 0;
  if (rule.finish == tail::a) {
    if (has_accent_at(r, 0)) return width(l->box) + c.p;
    if (plain_ink) return nat + d + e;
    return width(l->box) + r->font.bearing + e + k;
  }
  if (plain_ink) return nat + d + (rule.finish == tail::b_without_e ? 0 : e);
  if (has_accents(r)) return width(l->box) + e;
  return width(l->box) + r->font.bearing + e + k;
}

bool is_spacer_kind(int32_t kind) {
  return kind == ceq_kind_vphantom || kind == ceq_kind_align ||
         kind == ceq_kind_mathstrut_ascent || kind == ceq_kind_mathstrut_descent;
}

}  // namespace

bool celem_box::is_spacer(const ceq* node) { return node && is_spacer_kind(node->kind); }

int32_t celem_box::advance(const ceqn* doc, ceq* node) {
  if (!node || is_spacer_kind(node->kind)) return 0;
  ceq* right = node->next;
  while (right && is_spacer_kind(right->kind)) right = right->next;
  return pair_advance(doc, node, right);
}

int32_t celem_box::pair_advance(const ceqn* doc, ceq* left, ceq* right) {
  if (!doc || !left || !left->parent) return 0;
  const int32_t w = width(left->box);
  if (!right) {
    if (left->kind == ceq_kind_char && doc->get_spacing(spacing_123).value == 1.0f) {
      return std::max(w, left->font.advance - left->font.bearing);
    }
    return w;
  }
  if (left->kind == ceq_kind_space) return left->box.right - left->box.left;
  if (left->kind == ceq_kind_mathstrut_h) {
    return right->kind != ceq_kind_char ? width(left->extent) : w;
  }
  if (!is_char(left) && !is_template(left)) return w;
  const pair_ctx c = make_ctx(*doc, left, right);
  const auto one_point = doc->to_device(1.0f);
  if (is_char(left)) {
    if (is_char(right)) return char_pair(c);
    if (is_template(right)) return char_before_template(c);
    if (right->kind == ceq_kind_space) {
      return right->subtype != 0 ? w : static_cast<int32_t>(static_cast<float>(w) - one_point);
    }
    return w;
  }
  if (is_char(right)) return template_before_char(c);
  if (is_template(right)) return template_pair(c);
  // A thin space of types 30 to 39 advances by its own signed width, so the
  // template before it keeps its plain width, as a character does.
  if (right->kind == ceq_kind_space && right->subtype == 0)
    return static_cast<int32_t>(static_cast<float>(w) - one_point);
  return w;
}
