// Automatic styles and function-name recognition.
#include "core/layout/auto_styles.h"

#include <algorithm>
#include <string>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_table.h"
#include "core/model/char_function_index.h"
#include "core/model/cinfo_char.h"
#include "core/services/user_settings.h"
#include "elements/celem_char.h"

namespace {

// Style rows chosen here (index = size group x 11 + row; only the row is set).
enum style_row_index : int32_t {
  style_math = 0,
  style_function = 1,
  style_variable = 2,
  style_small_greek = 3,
  style_capital_greek = 4,
  style_vector = 5,
  style_number = 6,
  style_text = 7,
  style_operator = 10,
};
constexpr int32_t k_user_fixed_style = 0x20;
constexpr int32_t k_over_arrow_template = 44;
constexpr int32_t k_variant_plain = 0;
constexpr int32_t k_variant_symbol = 2;
// Room for the longest built-in function name.
constexpr size_t k_longest_function_name = 16;

constexpr uint32_t k_format_flags = ceq_flag_level | ceq_flag_style | ceq_flag_spacing_class |
                                    ceq_flag_face | ceq_flag_size | ceq_flag_face_flags |
                                    ceq_flag_format;

// Plain codes that take the text style: '-', the en and em dashes of the code
// page and the editor's dash codes.
constexpr int32_t k_text_codes[] = {45, 150, 151, 301, 464, 465};
// Symbols that take the operator style: "\equal", "\minus", "\plus".
constexpr int32_t k_operator_symbols[] = {187, 291, 378};

struct switches {
  bool function;
  bool variable;
  bool number;
};

switches current_switches() {
  const user_settings& s = get_user_settings();
  return {s.AutoStyle_Function != 0, s.AutoStyle_Variable != 0, s.AutoStyle_Number != 0};
}

bool has_format(const ceq* n) { return (n->flags & k_format_flags) != 0; }

bool is_char(const ceq* n, int32_t variant) {
  return n && n->kind == ceq_kind_char && n->subtype == variant;
}

// Codes of 256 and above are special characters (dashes and the like), never
// letters or digits.
bool is_ascii_letter(int32_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}
bool is_ascii_digit(int32_t code) { return code >= '0' && code <= '9'; }

bool is_plain_letter(const ceq* n) {
  return is_char(n, k_variant_plain) && is_ascii_letter(n->value) && !has_format(n);
}

cinfo_char* char_info(const ceq* n) { return node_info_as<cinfo_char>(n); }

void set_function_index(ceq* n, int32_t index) {
  if (cinfo_char* ci = char_info(n)) ci->function_index = index;
}

bool has_accents(const ceq* n) {
  const cinfo_char* ci = char_info(n);
  return ci && ci->accents;
}

void mark_for_layout(ceq* n) {
  n->flags = (n->flags | ceq_flag_needs_layout) & ~static_cast<uint32_t>(ceq_flag_drawn);
}

bool is_marked(const ceq* n) {
  return (n->flags & (ceq_flag_needs_layout | ceq_flag_drawn)) == ceq_flag_needs_layout;
}

bool under_over_arrow(const ceq* n) {
  const ceq* gp = n->parent ? n->parent->parent : nullptr;
  return gp && gp->kind == ceq_kind_template && gp->subtype == k_over_arrow_template;
}

bool is_upper(int32_t code) { return code >= 'A' && code <= 'Z'; }

// Gives n nodes from `n` the function style and the name's index; returns the
// node after them.
ceq* style_function_run(ceq* n, const function_match& m) {
  for (int32_t i = 0; i < m.length && n; ++i, n = n->next) {
    n->style = style_function;
    set_function_index(n, m.index);
    mark_for_layout(n);
  }
  return n;
}

// The letter rule of the typing pass for one letter outside a function name.
void style_letter(ceq* n, const switches& sw) {
  if (under_over_arrow(n) && is_upper(n->value)) {
    n->flags |= ceq_flag_style;
    n->style = style_vector;
    return;
  }
  n->style = sw.variable ? style_variable : style_math;
  mark_for_layout(n);
  set_function_index(n, -1);
}

template <std::size_t N>
bool contains(const int32_t (&list)[N], int32_t v) {
  for (int32_t x : list) {
    if (x == v) return true;
  }
  return false;
}

// Style of a node that is not a plain letter or digit; nothing is marked.
void style_other(ceq* n) {
  if (is_char(n, k_variant_plain) && contains(k_text_codes, n->value)) {
    n->style = style_text;
  } else if (is_char(n, k_variant_plain) && (n->value == '<' || n->value == '>')) {
    n->style = style_operator;
  } else if (is_char(n, k_variant_symbol)) {
    if (contains(k_operator_symbols, n->value)) {
      n->style = style_operator;
    } else if (celem_char::is_small_greek(n->value)) {
      n->style = style_small_greek;
    } else if (celem_char::is_capital_greek(n->value)) {
      n->style = style_capital_greek;
    } else {
      n->style = style_math;
    }
  } else if (is_char(n, 1) || is_char(n, 3)) {
    n->style = style_text;
  } else if (!(n->style & k_user_fixed_style)) {
    n->style = style_math;
  }
}

}  // namespace

function_match match_function_prefix_of_candidate(std::string_view text) {
  function_match result;
  const auto first = static_cast<uint8_t>(text[0]);
  size_t pos = 0;
  bool matched_once = false;
  for (int32_t j = ceqn_table::get_function_first_index(first);
       j < ceqn_table::function_count && pos < text.size(); ++j) {
    const std::string_view nm = ceqn_table::function_name(j);
    if (nm.empty() || nm[0] != text[0] || pos >= nm.size()) break;
    bool differs = false;
    for (; pos < nm.size() && pos < text.size(); ++pos) {
      if (text[pos] != nm[pos]) {
        differs = true;
        break;
      }
    }
    if (differs) {
      pos = 0;
      continue;
    }
    if (pos != nm.size()) continue;
    const auto len = static_cast<int32_t>(nm.size());
    if (!matched_once) {
      matched_once = true;
      const bool capital = nm[0] >= 'A' && nm[0] <= 'Z';
      const bool small_follows = text.size() > nm.size() && text[nm.size()] >= 'a' &&
                                 text[nm.size()] <= 'z';
      if (!(capital && small_follows)) result = {true, j, len};
    } else if (len > result.length) {
      result = {true, j, len};
    }
  }
  return result;
}

namespace {

// False when no function name can start at the node: its first two letters
// settle that for most runs. Callers ask this before match_function_name,
// whose answer for such a node would be "not found" anyway; the test here
// stays inline, where the full answer goes through memory.
// The test for a node known to be a plain letter without a format.
bool may_follow_in_function_name(const ceq* n) {
  const ceq* second = n->next;
  return is_plain_letter(second) &&
         ceqn_table::function_name_starts(static_cast<uint8_t>(n->value), static_cast<uint8_t>(second->value));
}

bool may_start_function_run(const ceq* n) { return is_plain_letter(n) && may_follow_in_function_name(n); }

}  // namespace

function_match match_function_name(const ceq* node) {
  char text[k_longest_function_name];
  size_t length = 0;
  const size_t max_len = std::min(static_cast<size_t>(ceqn_table::function_max_length()), sizeof text);
  for (const ceq* n = node; n && length < max_len; n = n->next) {
    if (!is_plain_letter(n)) break;
    text[length++] = static_cast<char>(n->value & 0xFF);
    if (has_accents(n)) break;
  }
  if (length == 0) return {};
  return match_function_prefix(std::string_view(text, length));
}

namespace {

// One step of the automatic styles over a row: styles the node, or the
// function name starting at it; returns the node after them and sets `count`
// to how many it styled.
ceq* style_step(ceq* n, const switches& sw, int64_t& count) {
  count = 1;
  if (has_format(n)) return n->next;
  const bool letter = is_char(n, k_variant_plain) && is_ascii_letter(n->value);
  const bool digit = is_char(n, k_variant_plain) && is_ascii_digit(n->value);
  if (!letter && !digit) {
    style_other(n);
    return n->next;
  }
  if (n->style & k_user_fixed_style) {
    n->flags |= ceq_flag_style;
    return n->next;
  }
  // A plain letter without a format here: only its follower is left to test.
  if (sw.function && letter && may_follow_in_function_name(n)) {
    const function_match m = match_function_name(n);
    if (m.found) {
      ceq* after = style_function_run(n, m);
      count = 0;
      for (const ceq* k = n; k != after; k = k->next) ++count;
      return after;
    }
  }
  if (is_upper(n->value) && under_over_arrow(n)) {
    n->flags |= ceq_flag_style;
    n->style = style_vector;
    mark_for_layout(n);
  } else {
    if (letter) {
      n->style = sw.variable ? style_variable : style_math;
    } else {
      n->style = sw.number ? style_number : style_math;
    }
    mark_for_layout(n);
    set_function_index(n, -1);
  }
  return n->next;
}

}  // namespace

ceq* apply_auto_styles(ceq* box) {
  if (!box) return nullptr;
  const switches sw = current_switches();
  int64_t count = 0;
  for (ceq* n = box->child; n;) n = style_step(n, sw, count);
  return box->child;
}

row_auto_styler::row_auto_styler() {
  const switches sw = current_switches();
  function_ = sw.function;
  variable_ = sw.variable;
  number_ = sw.number;
  // A name is read letter by letter from its first, and its first letter
  // asks for the one after it.
  lag_ = std::max<int64_t>(ceqn_table::function_max_length(), 2);
}

void row_auto_styler::advance(int64_t keep) {
  const switches sw{function_, variable_, number_};
  while (cursor_ && given_ > keep) {
    int64_t count = 0;
    cursor_ = style_step(cursor_, sw, count);
    given_ -= count;
  }
  if (!cursor_) given_ = 0;
}

namespace {

// How far the typing pass walks back over letters before it looks for the
// nearest place where a name or a single letter of the row begins. Names are
// at most 10 letters long, so what lies further back than that keeps its
// styles: the walk stays short however long the run (a pasted text is typed
// in letter by letter, before any layout).
constexpr int32_t k_walk_back_limit = 24;

// Whether a name or a single letter of the row's present styles begins at the
// plain letter n.
bool starts_token(const ceq* n) {
  const int32_t index = function_index_of(n);
  if (index == -1 || n->style != style_function) return true;
  const ceq* p = n->prev;
  if (!is_plain_letter(p) || p->style != style_function || function_index_of(p) != index) return true;
  // Inside a row of one name written again and again: no name repeats a
  // shorter word, so the name is spelled from n only where a copy begins.
  const ceq* q = n;
  for (const char ch : ceqn_table::function_name(index)) {
    if (!is_plain_letter(q) || static_cast<char>(q->value & 0xFF) != ch) return false;
    q = q->next;
  }
  return true;
}

// Back from the plain letter n to the nearest token start, marking the letters passed.
ceq* back_to_token_start(ceq* n) {
  while (!starts_token(n) && is_plain_letter(n->prev)) {
    n = n->prev;
    mark_for_layout(n);
  }
  return n;
}

bool continues_name(const ceq* n, int32_t index) {
  return is_plain_letter(n) && n->style == style_function && function_index_of(n) == index;
}

// Back from n over the letters before it that carry the same name, marking
// each; a long row of one name repeated is left at the start of a copy.
ceq* back_over_name(ceq* n) {
  const int32_t index = function_index_of(n);
  for (int32_t steps = 0; continues_name(n->prev, index); ++steps) {
    if (steps == k_walk_back_limit) return back_to_token_start(n);
    n = n->prev;
    mark_for_layout(n);
  }
  return n;
}

// A letter after the changed one whose styles the pass would give it again,
// untouched since the last layout: the row from here on keeps its styles.
bool keeps_its_style(const ceq* n, const switches& sw) {
  if (is_marked(n) || (n->flags & ceq_flag_new) || function_index_of(n) != -1) return false;
  if (n->style != (sw.variable ? style_variable : style_math)) return false;
  if (under_over_arrow(n) && is_upper(n->value)) return false;
  return !(sw.function && may_start_function_run(n) && match_function_name(n).found);
}

}  // namespace

ceq* restyle_run(ceq* box, ceq* node) {
  if (!node) node = box ? box->child : nullptr;
  if (!node) return nullptr;
  const switches sw = current_switches();
  const auto max_back = ceqn_table::function_max_length();
  const ceq* const changed = node;

  bool walked_far = false;
  if (node->flags & ceq_flag_new) {
    for (int32_t steps = 0; is_plain_letter(node->prev) && (node->prev->flags & ceq_flag_new); ++steps) {
      if (steps == k_walk_back_limit) {
        walked_far = true;
        break;
      }
      node = node->prev;
      mark_for_layout(node);
    }
  } else if (node->kind == ceq_kind_char && function_index_of(node) != -1 && has_format(node)) {
    for (ceq* n = node->next; is_plain_letter(n); n = n->next) style_letter(n, sw);
  }
  if (node->kind != ceq_kind_char) return nullptr;

  ceq* start = node;
  if (walked_far) {
    // Far inside a run of new letters, each styled as it came: the styles
    // before the nearest token start stand.
    start = back_to_token_start(node);
  } else if (!has_format(node) && node->style == style_function) {
    start = back_over_name(node);
  } else {
    for (int32_t i = 0; i < max_back && is_plain_letter(start->prev) &&
                        start->prev->style != style_function;
         ++i) {
      start = start->prev;
      mark_for_layout(start);
    }
    if (is_plain_letter(start->prev) && start->prev->style == style_function) {
      start = start->prev;
      mark_for_layout(start);
      start = back_over_name(start);
    }
  }

  ceq* n = start;
  bool past_changed = false;
  while (is_plain_letter(n)) {
    if (past_changed && keeps_its_style(n, sw)) break;
    if (sw.function && may_start_function_run(n)) {
      const function_match m = match_function_name(n);
      if (m.found) {
        if (function_index_of(n) == m.index && !is_marked(n)) break;
        ceq* const after = style_function_run(n, m);
        for (const ceq* k = n; k != after; k = k->next) past_changed = past_changed || k == changed;
        n = after;
        continue;
      }
    }
    past_changed = past_changed || n == changed;
    style_letter(n, sw);
    n = n->next;
  }
  return start;
}

ceq* restyle_around(ceq* box, ceq* node) {
  if (!node) return nullptr;
  if (is_plain_letter(node)) return restyle_run(box, node);
  ceq* result = node;
  if (is_plain_letter(node->prev)) {
    if (ceq* s = restyle_run(box, node->prev)) result = s;
  }
  if (node->next) restyle_run(box, node->next);
  return result;
}
