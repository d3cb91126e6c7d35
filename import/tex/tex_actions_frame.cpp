// Actions for the start and end of the input, math segments and groups (with
// the environment stack), and for lines and line breaks.
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "elements/celem_box.h"
#include "import/tex/tex_actions.h"
#include "import/tex/tex_line_pass.h"
#include "import/tex/tex_nodes.h"
#include "import/tex/tex_reader_state.h"

namespace {

// Openers remember how many levels stood once theirs was pushed; the
// closing production goes back to the level below, so a level that error
// recovery left behind inside goes with it.
void push(tex_reader_state& s, tex_value& out, yyenv_t level) {
  s.push_level(std::move(level));
  s.style_flags = 0;
  out.number = static_cast<int32_t>(s.levels.size());
}

void close(tex_reader_state& s, const tex_value& opener) {
  const auto keep = static_cast<size_t>(opener.number > 0 ? opener.number - 1 : 0);
  if (s.levels.size() > keep) s.levels.resize(keep);
}

void recovered(tex_reader_state& s) {
  s.recovery = 0;
  s.drop_lookahead = true;
}

// Appends the lines `first` .. `last` after the last line of the value's
// multi-line box (kept in the value, so that many lines append in linear time).
void append_lines(tex_value& lines, ceq* first, ceq* last) {
  ceq* mb = lines.node;
  ceq* tail = lines.last_line;
  if (tail) {
    tail->next = first;
    first->prev = tail;
  } else {
    mb->child = first;
  }
  for (ceq* n = first;; n = n->next) {
    n->parent = mb;
    if (n == last) break;
  }
  lines.last_line = last;
}

// The first line of the value's multi-line box taken off and deleted.
void drop_first_line(tex_value& lines) {
  ceq* line = lines.node->child;
  if (!line) return;
  if (lines.last_line == line) lines.last_line = nullptr;
  unlink_node(line);
  delete_node_tree(line);
}

}  // namespace

TEX_ACTION(act_none) {
  (void)s, (void)v, (void)out, (void)arg;
  return true;
}

TEX_ACTION(act_pass) {
  (void)s, (void)arg;
  out.first_item = v[0].first_item;
  out.line_work = v[0].line_work;
  out.node = tex_take(v[0]);
  out.lines_box = false;
  return true;
}

TEX_ACTION(act_token) {
  (void)s, (void)arg;
  out.number = v[0].symbol;
  return true;
}

TEX_ACTION(act_push_level) {
  (void)v, (void)arg;
  push(s, out, yyenv_t{});
  return true;
}

TEX_ACTION(act_group_open) {
  (void)v, (void)arg;
  yyenv_t level;
  if (!(s.style_flags & tex_style_math)) level.face = s.top_level().face;
  push(s, out, std::move(level));
  return true;
}

TEX_ACTION(act_input_empty) {
  (void)arg, (void)out;
  close(s, v[0]);
  delete_node_tree(s.result);
  s.result = celem_box::make_node(0, 0);
  s.finished_root = nullptr;
  return s.result != nullptr;
}

TEX_ACTION(act_input_lines) {
  (void)arg, (void)out;
  close(s, v[0]);
  int32_t depth = 0;
  ceq* r = tex_finish_root(tex_take(v[1]), depth);
  if (!r) return false;
  delete_node_tree(s.result);
  s.result = r;
  s.finished_root = r;
  s.finished_depth = depth;
  return true;
}

TEX_ACTION(act_input_error) {
  (void)arg, (void)out;
  close(s, v[0]);
  recovered(s);
  return true;
}

TEX_ACTION(act_close_empty) {
  (void)arg;
  close(s, v[0]);
  out.node = celem_box::make_node(0, 0);
  return out.node != nullptr;
}

TEX_ACTION(act_close_error) {
  (void)arg;
  close(s, v[0]);
  recovered(s);
  out.node = celem_box::make_node(0, 0);
  return out.node != nullptr;
}

TEX_ACTION(act_math_lines) {
  (void)arg;
  close(s, v[0]);
  out.line_work = v[1].line_work;
  out.node = tex_take(v[1]);
  out.lines_box = false;
  tex_mark_function_names(out.node);
  return true;
}

TEX_ACTION(act_group_lines) {
  (void)arg;
  close(s, v[0]);
  out.node = tex_ensure_marked_box(tex_take(v[1]));
  out.lines_box = false;
  return out.node != nullptr;
}

TEX_ACTION(act_lines_line) {
  (void)arg;
  tex_line_work work = tex_line_work_of(v[0]);
  out.node = tex_finish_line(s, tex_take(v[0]), v[0].first_item, work);
  out.line_work = work;
  return !s.too_deep;
}

TEX_ACTION(act_first_break) {
  (void)s, (void)v, (void)arg;
  ceq* mb = tex_make_multibox(0);
  ceq* first = celem_box::make_node(0, 0);
  ceq* second = celem_box::make_node(0, 0);
  if (!mb || !first || !second) {
    delete_node_tree(mb);
    delete_node_tree(first);
    delete_node_tree(second);
    return false;
  }
  out.node = mb;
  out.lines_box = true;
  append_lines(out, first, first);
  append_lines(out, second, second);
  return true;
}

TEX_ACTION(act_more_break) {
  (void)s, (void)arg;
  out.node = tex_take(v[0]);
  out.lines_box = true;
  out.last_line = v[0].last_line;
  ceq* line = celem_box::make_node(0, 0);
  if (!line) return false;
  append_lines(out, line, line);
  return true;
}

TEX_ACTION(act_lines_after_breaks) {
  (void)arg;
  out.node = tex_take(v[0]);
  out.lines_box = true;
  out.last_line = v[0].last_line;
  tex_line_work work = tex_line_work_of(v[1]);
  ceq* line = tex_line_box(tex_finish_line(s, tex_take(v[1]), v[1].first_item, work));
  if (!line) return false;
  drop_first_line(out);
  append_lines(out, line, line);
  return !s.too_deep;
}

TEX_ACTION(act_lines_more) {
  (void)arg;
  if (v[0].lines_box) {
    out.node = tex_take(v[0]);
    out.last_line = v[0].last_line;
  } else {
    ceq* first = tex_line_box(tex_take(v[0]));
    out.node = first ? tex_make_multibox(0) : nullptr;
    if (!out.node) {
      delete_node_tree(first);
      return false;
    }
    append_lines(out, first, first);
  }
  out.lines_box = true;
  // The breaks' own multi-line box: its first two lines stand for the line
  // before and the line after; the rest are empty lines between them.
  tex_value breaks = v[1];
  breaks.node = tex_take(v[1]);
  drop_first_line(breaks);
  drop_first_line(breaks);
  ceq* empty_first = breaks.node->child;
  if (empty_first) {
    breaks.node->child = nullptr;
    append_lines(out, empty_first, breaks.last_line);
  }
  delete_node_tree(breaks.node);
  tex_line_work work = tex_line_work_of(v[2]);
  ceq* line = tex_line_box(tex_finish_line(s, tex_take(v[2]), v[2].first_item, work));
  if (!line) return false;
  append_lines(out, line, line);
  return !s.too_deep;
}

TEX_ACTION(act_line_item) {
  (void)s, (void)arg;
  // Asked before the join, which makes a lone item part of a longer list.
  out.line_work = tex_joined_work(tex_line_work_of(v[0]), tex_line_work_of(v[1]));
  ceq* line = tex_take(v[0]);
  ceq* item = tex_take(v[1]);
  // The line's first node is kept with it, so that finishing a long line
  // does not walk it back; only this action makes a line longer.
  ceq* first = v[0].first_item ? v[0].first_item : tex_first(line ? line : item);
  tex_join(line, item);
  out.lines_box = false;
  out.node = item ? item : line;
  out.first_item = first;
  if (!out.node) {
    // A line of items that made no node stands as an empty box, which a
    // pass over the line dissolves.
    out.node = celem_box::make_node(0, 0);
    out.line_work = tex_line_work::boxes_only;
  }
  return out.node != nullptr;
}
