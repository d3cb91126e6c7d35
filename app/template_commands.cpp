/*
 * Fills the command table with pairs of callbacks: a handler that changes the equation and a state
 * function that gives enabled, checked and menu text. A handler finds its target near the caret,
 * reads the present values from the node's cinfo_align, asks a dialog or works out the next value,
 * passes it to the editor port and then has the host repaint. In the add_ methods only the state
 * functions test for a block selection, so the state has to be asked before a handler is run. The
 * closures keep this, so the object must outlive the table's use of them.
 */
#include "app/template_commands.h"

#include <array>
#include <tuple>

#include "app/command_ids.h"
#include "app/document_host.h"
#include "app/editor_port.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_align.h"
#include "editor/ceqn_editor.h"
#include "platform/number_format.h"

namespace {

// clang-format off
constexpr std::array<std::int32_t, 4> k_fences{0, 1, 2, 5};
// Fence subtype 5 is left out here, so it can be aligned and resized but not given another type.
constexpr std::array<std::int32_t, 3> k_typed_fences{0, 1, 2};
constexpr std::array<std::int32_t, 21> k_vertical{6, 7, 8, 9, 10, 11, 12, 13, 14, 45, 46, 43, 44, 54, 55, 60, 3, 4, 57, 61, 62};
constexpr std::array<std::int32_t, 10> k_largeops{30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
constexpr std::array<std::int32_t, 6> k_scripts{15, 16, 17, 18, 19, 20};
// A subset of k_largeops: an integral answers to the operator alignment commands as well as to the
// height toggle.
constexpr std::array<std::int32_t, 5> k_integrals{30, 31, 32, 33, 34};
constexpr std::array<std::int32_t, 14> k_limits{31, 32, 33, 34, 36, 37, 38, 39, 25, 26, 24, 28, 29, 27};
// These four subtypes are also in k_vertical, so one template can take both a root alignment and a
// horizontal fence height.
constexpr std::array<std::int32_t, 4> k_horizontal{45, 46, 3, 4};
// A subset of k_limits: these holders get the menu text that offers Sub-Super, the remaining ones
// the text for Under-Over.
constexpr std::array<std::int32_t, 7> k_to_sub_super{27, 28, 29, 33, 34, 38, 39};
// clang-format on

constexpr std::uint32_t k_uniform_align = 0x80;
// Bits found in a line's flags, telling which rule it has. They are not the type codes of the next
// line, which are what add_box_line takes; the state functions read the bits and the handlers send
// the codes.
constexpr std::uint32_t k_rule_this_box = 0x100000, k_rule_widest = 0x200000;
constexpr std::int32_t k_rule_none = 0, k_type_this_box = 4, k_type_widest = 8;

// Gives null both for a null node and for a node whose info is of another type, so the three
// getters below fall back to 0. For a fence's height level that 0 reads as automatic.
cinfo_align* align_of(ceq* t) { return t ? dynamic_cast<cinfo_align*>(t->info) : nullptr; }
std::int32_t first_value(ceq* t) { return align_of(t) ? align_of(t)->mode : 0; }
std::int32_t second_value(ceq* t) { return align_of(t) ? align_of(t)->align : 0; }
std::int32_t third_value(ceq* t) { return align_of(t) ? align_of(t)->align_value : 0; }

bool contains(std::span<const std::int32_t> list, std::int32_t v) {
  for (const std::int32_t x : list) {
    if (x == v) return true;
  }
  return false;
}

bool is_box(const ceq* n) { return n && n->kind == ceq_kind_box; }
// Accepts null and answers false, which lets the state functions ask about a line that may not
// exist.
bool has_rule(const ceq* line) { return line && (line->flags & (k_rule_this_box | k_rule_widest)) != 0; }

ceq* ancestor_of_kind(ceq* n, std::initializer_list<std::int32_t> kinds) {
  const std::vector<std::int32_t> k(kinds);
  return find_ancestor_of_kind(n, k.data(), static_cast<std::int32_t>(k.size()));
}

}  // namespace

std::span<const std::int32_t> template_commands::fences() { return k_fences; }
std::span<const std::int32_t> template_commands::typed_fences() { return k_typed_fences; }
std::span<const std::int32_t> template_commands::vertical_templates() { return k_vertical; }
std::span<const std::int32_t> template_commands::large_operators() { return k_largeops; }
std::span<const std::int32_t> template_commands::script_boxes() { return k_scripts; }
std::span<const std::int32_t> template_commands::integrals_with_glyph() { return k_integrals; }
std::span<const std::int32_t> template_commands::limit_holders() { return k_limits; }
std::span<const std::int32_t> template_commands::horizontal_fences() { return k_horizontal; }

// The family is a list of subtypes; the search itself, from the start node outward, is left to
// find_template_ancestor_in.
ceq* template_commands::enclosing(const ceqn_editor& ed, std::span<const std::int32_t> family) {
  ceq* start = ed.cur_item ? ed.cur_item : ed.cur_box;
  return find_template_ancestor_in(start, family.data(), static_cast<std::int32_t>(family.size()));
}

// The port's editor is dereferenced without a test, so handlers and state functions may run only
// while an editor exists.
ceqn_editor& template_commands::ed() const { return *port_.editor(); }
bool template_commands::block() const { return ed().block_sel != 0; }

void template_commands::add_to(command_table& t) {
  add_alignments(t);
  add_fences(t);
  add_templates(t);
  add_matrices(t);
  add_lines(t);
}

// --- Operations of the dialogs ---------------------------------------------------

void template_commands::ApplyFenceAlignment(std::int32_t alignment) {
  // Unlike the table's handlers, this repeats the block selection test itself, because dialogs
  // call it directly. The caret is hidden before the tree changes and the refresh comes last; keep
  // that order.
  if (block() || !around(k_fences) || !host_.has_first_view()) return;
  host_.hide_caret();
  port_.apply_fence_align(alignment);
  host_.refresh();
}

void template_commands::ApplyRootAlignment(std::int32_t alignment) {
  if (block() || !around(k_vertical) || !host_.has_first_view()) return;
  host_.hide_caret();
  port_.apply_root_align(alignment);
  host_.refresh();
}

void template_commands::ApplyLargeOpAlignment(std::int32_t alignment) {
  if (block() || !around(k_largeops) || !host_.has_first_view()) return;
  host_.hide_caret();
  port_.apply_largeop_align(alignment);
  host_.refresh();
}

void template_commands::ApplyFenceHeight(std::int32_t level) {
  ceq* fence = around(k_fences);
  // A level outside -10..10 is dropped, not clamped: 11 leaves the fence at its old height. The
  // fence is looked up once and handed to the port, so the port need not search for it.
  if (level < -10 || level > 10 || !fence) return;
  host_.hide_caret();
  port_.apply_fence_height(fence, level);
  host_.refresh();
}

void template_commands::ApplyHorizontalFenceHeight(std::int32_t level) {
  ceq* fence = around(k_horizontal);
  if (level < -10 || level > 10 || !fence) return;
  host_.hide_caret();
  port_.apply_fence_height(fence, level);
  host_.refresh();
}

// --- Multi-line and row alignment -------------------------------------------------

void template_commands::add_alignments(command_table& t) {
  // id, horizontal value, repaint locally (else refresh)
  static constexpr std::array<std::tuple<std::int32_t, std::int32_t, bool>, 7> horizontal{{
      {cmd::align_left, 0, true}, {cmd::align_center, 1, true}, {cmd::align_right, 2, false},
      {cmd::align_at_relation, 3, false}, {cmd::align_all_at_relation, 4, false},
      {cmd::align_at_period, 5, false}, {cmd::align_at_comma, 6, false}}};
  // The init captures copy h and local into each closure, so every command keeps the values of its
  // own row after the loop has moved on.
  for (const auto& [id, h, local] : horizontal) {
    t.add(id, [this, h = h, local = local] {
      if (!host_.has_first_view()) return;
      host_.hide_caret();
      // The first argument selects the direction: 1 applies the horizontal value, 2 in the loop
      // further down applies the vertical one, and the value that is not meant is passed as 0.
      // Align right thus becomes (1, 2, 0) and align bottom (2, 0, 2).
      port_.apply_align(1, h, 0);
      // The local commands scroll to the cursor before the zoom refresh; the others leave
      // everything to the full refresh.
      if (local) {
        port_.run(editor_op::scroll_to_cursor);
        host_.zoom_refresh();
      } else {
        host_.refresh();
      }
    }, [this, h = h] {
      const bool in_lines = ancestor_of_kind(ed().cur_box, {ceq_kind_multibox, ceq_kind_rowbox}) != nullptr;
      // The check mark needs the uniform bit as well as the matching value. Without that bit no
      // alignment is shown as checked, whatever cur_align_a holds.
      return command_state{in_lines, (ed().cur_uniform & k_uniform_align) && ed().cur_align_a == h, {}};
    });
  }
  static constexpr std::array<std::tuple<std::int32_t, std::int32_t, bool>, 3> vertical{{
      {cmd::align_base, 0, false}, {cmd::align_top, 1, false}, {cmd::align_bottom, 2, true}}};
  for (const auto& [id, v, local] : vertical) {
    t.add(id, [this, v = v, local = local] {
      // Here only align_bottom is local, so only it needs a view and hides the caret; base and top
      // are applied even when there is no view.
      if (local && !host_.has_first_view()) return;
      if (local) host_.hide_caret();
      port_.apply_align(2, 0, v);
      if (local) {
        port_.run(editor_op::scroll_to_cursor);
        host_.zoom_refresh();
      } else {
        host_.refresh();
      }
    }, [this, v = v] {
      // Vertical alignment needs a row box around the current box; a multi-line box, which is
      // enough for the horizontal commands, does not enable it.
      const bool in_row = ancestor_of_kind(ed().cur_box, {ceq_kind_rowbox}) != nullptr;
      return command_state{in_row, (ed().cur_uniform & k_uniform_align) && ed().cur_align_b == v, {}};
    });
  }
}

// --- Fences -------------------------------------------------------------------

void template_commands::add_fences(command_table& t) {
  const auto with_fence = [this] { return command_state{!block() && around(k_fences), false, {}}; };
  t.add(cmd::fence_alignment, [this] {
    ceq* fence = around(k_fences);
    if (!fence) return;
    // An empty result from the dialog changes nothing. The view is tested after the dialog has
    // closed, just before it is needed.
    if (const auto a = host_.dialogs().fence_alignment(first_value(fence)); a && host_.has_first_view()) {
      host_.hide_caret();
      port_.apply_fence_align(*a);
      host_.refresh();
    }
  }, with_fence);
  t.add(cmd::fence_alignment_rotate, [this] {
    ceq* fence = around(k_fences);
    if (!fence) return;
    const std::int32_t a = first_value(fence);
    // Steps through 0 to 5 and wraps: 4 becomes 5, and 5 or anything larger becomes 0.
    port_.apply_fence_align(a >= 5 ? 0 : a + 1);
    host_.refresh();
  }, with_fence);
  t.add(cmd::adjust_fence_height, [this] {
    ceq* fence = around(k_fences);
    if (!fence || !host_.has_first_view()) return;
    host_.hide_caret();
    // No value comes back from this dialog; it gets the present level and the fence itself, and
    // the refresh follows however it ends.
    host_.dialogs().adjust_fence_height(third_value(fence), fence);
    host_.refresh();
  }, with_fence);
  // Increase, decrease and reset of the height level (-10..10, 0 automatic).
  const auto step = [this](auto next) {
    // Shared body of the three height commands; next maps the present level to the new one. The
    // result is not checked against -10..10 here: the range is kept by the state functions, which
    // disable increase at 10 and decrease at -10.
    ceq* fence = around(k_fences);
    if (!fence) return;
    if (host_.has_first_view()) host_.hide_caret();
    port_.apply_fence_height(fence, next(third_value(fence)));
    host_.refresh();
  };
  t.add(cmd::increase_fence_height, [step] { step([](std::int32_t l) { return l + 1; }); }, [this] {
    ceq* f = around(k_fences);
    return command_state{!block() && f && third_value(f) < 10, false, {}};
  });
  t.add(cmd::decrease_fence_height, [step] { step([](std::int32_t l) { return l - 1; }); }, [this] {
    ceq* f = around(k_fences);
    return command_state{!block() && f && third_value(f) > -10, false, {}};
  });
  t.add(cmd::reset_fence_height, [step] { step([](std::int32_t) { return 0; }); }, [this] {
    ceq* f = around(k_fences);
    const std::int32_t level = f ? third_value(f) : 0;
    // The plus sign is asked for only when the level is not zero, since %+d would print 0 as "+0".
    // Level 3 gives "Reset Fence Height [+3]", level 0 gives "[0]" and a disabled command.
    const char* format = level != 0 ? "%s [%+d]" : "%s [%d]";
    return command_state{!block() && f && level != 0, false,
                         vq::platform::format_printf(format, "Reset Fence Height", level)};
  });
  t.add(cmd::change_fence_type, [this] {
    if (!around(k_typed_fences) || !host_.has_first_view()) return;
    host_.hide_caret();
    if (const auto codes = host_.dialogs().fence_types()) {
      port_.change_fence_type(codes->first, codes->second);
      host_.refresh();
    }
  }, [this] { return command_state{!block() && around(k_typed_fences), false, {}}; });
}

// --- Stacked templates, operators, scripts, integrals and limits ------------------

void template_commands::add_templates(command_table& t) {
  // Builds a state function for one family. The span is copied but not the list behind it, so the
  // family must be an array with static storage: the state function is called long after
  // add_templates has returned.
  const auto enabled_in = [this](std::span<const std::int32_t> family) {
    return [this, family] { return command_state{!block() && around(family), false, {}}; };
  };
  t.add(cmd::template_alignment, [this] {
    ceq* tpl = around(k_vertical);
    if (!tpl) return;
    if (const auto a = host_.dialogs().template_alignment(second_value(tpl)); a && host_.has_first_view()) {
      host_.hide_caret();
      port_.apply_root_align(*a);
      host_.refresh();
    }
  }, enabled_in(k_vertical));
  t.add(cmd::template_alignment_rotate, [this] {
    ceq* tpl = around(k_vertical);
    if (!tpl) return;
    const std::int32_t a = second_value(tpl);
    // Cycles 0, 1, 2 and back to 0; an unexpected value also goes to 0.
    port_.apply_root_align(a == 0 ? 1 : a == 1 ? 2 : 0);
    host_.refresh();
  }, enabled_in(k_vertical));
  t.add(cmd::largeop_alignment, [this] {
    ceq* op = around(k_largeops);
    if (!op) return;
    // This dialog returns a plain number, not an optional one, so its answer is applied whenever
    // there is a view.
    const std::int32_t a = host_.dialogs().largeop_alignment(second_value(op));
    if (!host_.has_first_view()) return;
    host_.hide_caret();
    port_.apply_largeop_align(a);
    host_.refresh();
  }, enabled_in(k_largeops));
  t.add(cmd::largeop_alignment_rotate, [this] {
    ceq* op = around(k_largeops);
    if (!op) return;
    // Switches between 0 and 1; a value other than 1 becomes 1.
    port_.apply_largeop_align(second_value(op) == 1 ? 0 : 1);
    host_.refresh();
  }, enabled_in(k_largeops));
  t.add(cmd::script_alignment, [this] {
    ceq* box = around(k_scripts);
    if (!box) return;
    const std::int32_t level = ed().cur_size_level;
    // Turns the editor's size level into the dialog's size class: level 2 gives 1, level 10 gives
    // 2 and any other level gives 0.
    const std::int32_t size_class = level == 2 ? 1 : level == 10 ? 2 : 0;
    if (const auto r = host_.dialogs().script_alignment(size_class, first_value(box), third_value(box))) {
      port_.apply_scriptbox_align(r->first, r->second);
    }
    host_.refresh();
  }, enabled_in(k_scripts));
  t.add(cmd::script_alignment_rotate, [this] {
    ceq* box = around(k_scripts);
    if (!box) return;
    const std::int32_t a = first_value(box);
    // Cycles 0 to 5: 0 becomes 1, 1 to 4 go up by one and 5 returns to 0. A value outside that
    // range restarts at 1. The third value is passed back unchanged so that rotating the alignment
    // does not lose it.
    port_.apply_scriptbox_align(a >= 1 && a <= 4 ? a + 1 : a == 5 ? 0 : 1, third_value(box));
    host_.refresh();
  }, enabled_in(k_scripts));
  t.add(cmd::change_integral_height, [this] {
    port_.run(editor_op::toggle_variable_integral);
    host_.refresh();
  }, [this] {
    ceq* integral = around(k_integrals);
    bool stretchy = false;
    // One child of the variable kind is enough to count the integral as stretchy. The menu text
    // names what the command will turn it into, so a stretchy integral offers the fixed height.
    for (ceq* c = integral ? integral->child : nullptr; c; c = c->next) stretchy |= c->kind == ceq_kind_variable;
    return command_state{!block() && integral, false,
                         stretchy ? "Change to Fixed Height Integral" : "Change to Variable Height Integral"};
  });
  t.add(cmd::change_limit_position, [this] {
    port_.run(editor_op::toggle_limit_position);
    host_.refresh();
  }, [this] {
    ceq* holder = around(k_limits);
    // Holders in k_to_sub_super are offered Sub-Super; with no holder the text falls to Under-Over
    // and the command is disabled.
    const bool to_sub_super = holder && contains(k_to_sub_super, holder->subtype);
    return command_state{!block() && holder, false,
                         to_sub_super ? "Change Limit Position to Sub-Super" : "Change Limit Position to Under-Over"};
  });
}

// --- Matrices -----------------------------------------------------------------

void template_commands::add_matrices(command_table& t) {
  t.add(cmd::add_matrix, [this] {
    port_.insert_template(13, 11);
    host_.refresh();
  }, [this] { return command_state{!block(), false, {}}; });
  // Static, so the lambdas below can use it without capturing it and the span made from it stays
  // valid when they run.
  static constexpr std::array<std::int32_t, 1> matrix{ceq_subtype_matrix};
  t.add(cmd::change_matrix, [this] {
    ceq* old_matrix = around(matrix);
    if (!old_matrix) return;
    if (ceq* fresh = host_.dialogs().matrix(old_matrix)) {
      // The new matrix belongs to this handler until change_matrix accepts it. When that returns
      // false the tree is deleted here, or it would leak; after success it must not be touched.
      if (!port_.change_matrix(old_matrix, fresh)) delete_node_tree(fresh);
    }
    host_.refresh();
  }, [this] { return command_state{!block() && around(matrix), false, {}}; });
  const auto in_cell = [this] {
    // A box directly before the caret counts as the cell, otherwise the current box does. A matrix
    // further up is not enough: the box's own parent must be a row box, so that a box nested
    // deeper inside a cell does not enable the row and column commands.
    ceq* cell = is_box(ed().cur_item) ? ed().cur_item : ed().cur_box;
    const bool ok = cell && cell->parent && cell->parent->kind == ceq_kind_rowbox &&
                    find_template_ancestor(cell, ceq_subtype_matrix);
    return command_state{!block() && ok, false, {}};
  };
  // The second number selects rows (1) or columns (2), the third is 1 to insert before the cell
  // and 0 to insert after it: add_column_left sends (2, 1). The delete commands use the same 1 and
  // 2.
  static constexpr std::array<std::tuple<std::int32_t, std::int32_t, std::int32_t>, 4> adds{{
      {cmd::add_row_above, 1, 1}, {cmd::add_row_below, 1, 0}, {cmd::add_column_right, 2, 0},
      {cmd::add_column_left, 2, 1}}};
  for (const auto& [id, which, before] : adds) {
    t.add(id, [this, w = which, b = before] {
      port_.add_matrix_lines(w, b);
      host_.refresh();
    }, in_cell);
  }
  t.add(cmd::delete_row, [this] {
    port_.delete_matrix_lines(1);
    host_.refresh();
  }, in_cell);
  t.add(cmd::delete_column, [this] {
    port_.delete_matrix_lines(2);
    host_.refresh();
  }, in_cell);
}

// --- Rules between lines and line spacing -----------------------------------------

std::int32_t template_commands::rule_type_for(const ceq* line) const {
  // A line that has either rule gets 0, which makes the main command a toggle. Otherwise lines of
  // a multi-line box with right alignment (value 2, as in the alignment table) get the rule of
  // this box, and all others the widest one. The line must not be null.
  if (has_rule(line)) return k_rule_none;
  const bool right_aligned_lines = line->parent && line->parent->kind == ceq_kind_multibox && ed().cur_align_a == 2;
  return right_aligned_lines ? k_type_this_box : k_type_widest;
}

void template_commands::add_lines(command_table& t) {
  const auto upper_line = [this](bool above) -> ceq* {
    ceq* box = ed().cur_box;
    if (!is_box(box)) return nullptr;
    if (above) return is_box(box->prev) ? box->prev : nullptr;
    return is_box(box->next) ? box : nullptr;
  };
  // Asked only by the state functions; the handlers look no further than upper_line.
  const auto in_lines = [this] {
    ceq* box = ed().cur_box;
    return is_box(box) && box->parent && box->parent->kind == ceq_kind_multibox;
  };
  for (const bool above : {true, false}) {
    const std::int32_t main_id = above ? cmd::line_above : cmd::line_below;
    const std::int32_t this_box = above ? cmd::line_above_this_box : cmd::line_below_this_box;
    const std::int32_t widest = above ? cmd::line_above_max_box : cmd::line_below_max_box;
    t.add(main_id, [this, upper_line, above] {
      if (ceq* line = upper_line(above)) {
        port_.add_box_line(line, rule_type_for(line));
        host_.refresh();
      }
    }, [upper_line, in_lines, above] {
      ceq* line = in_lines() ? upper_line(above) : nullptr;
      // The wording follows rule_type_for: a line with a rule is offered Delete because the
      // handler will then send 0. A null line gives the Add text on a disabled command.
      const char* text = above ? (has_rule(line) ? "Delete Line Above" : "Add Line Above")
                               : (has_rule(line) ? "Delete Line Below" : "Add Line Below");
      return command_state{line != nullptr, false, text};
    });
    // Each tuple pairs the code sent to add_box_line with the flag bit that shows the check mark;
    // the two must describe the same rule.
    for (const auto& [id, type, bit] : {std::tuple{this_box, k_type_this_box, k_rule_this_box},
                                        std::tuple{widest, k_type_widest, k_rule_widest}}) {
      t.add(id, [this, upper_line, above, type = type] {
        if (ceq* line = upper_line(above)) {
          // The fixed type is sent even when the line already has a rule; unlike the main command,
          // this one never sends 0 itself.
          port_.add_box_line(line, type);
          host_.refresh();
        }
      }, [upper_line, in_lines, above, bit = bit] {
        ceq* line = in_lines() ? upper_line(above) : nullptr;
        return command_state{line != nullptr, line && (line->flags & bit) != 0, {}};
      });
    }
  }
  t.add(cmd::line_spacing, [this] {
    // Needs only a current box, not a multi-line parent. The dialog returns nothing to apply, so a
    // refresh is all that is left to do.
    if (!is_box(ed().cur_box) || !host_.has_first_view()) return;
    host_.hide_caret();
    host_.dialogs().line_spacing();
    host_.refresh();
  }, [this] { return command_state{is_box(ed().cur_box), false, {}}; });
}
