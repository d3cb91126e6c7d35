// The selection writer: the selected part of one box, a whole multi-line box,
// or pieces of several lines of a multi-line box.
#include "core/layout/row_tail.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_font_dictionary.h"
#include "core/native/native_format.h"
#include "core/native/native_selection.h"
#include "core/native/native_write.h"

namespace {

// Level 0x2, colour 0x800, the four frame bits 0x3C0000 and frame colour 0x400000.
constexpr uint32_t k_box_mask = 0x7C0802;

// Writes `first` .. `last` inclusive (nothing when first is null).
void write_range(ceqn& doc, mystring& out, ceq* first, ceq* last) {
  // A null last runs to the end of the sibling list. Otherwise last must be first or a later
  // sibling, or the walk goes on to the list's end.
  for (ceq* n = first; n;) n = ceqn_export_mgr::write_node(doc, out, n, last);
}

void open_box(ceqn& doc, mystring& out, const ceq* box) {
  native_put(out, "\\B");
  ceqn_export_mgr::write_attributes(doc, out, box, k_box_mask);
  native_put(out, '{');
}

// Part of one box between two after-nodes (null: the box's start).
void write_box_part(ceqn& doc, mystring& out, ceq* box, ceq* a, ceq* b) {
  open_box(doc, out, box);
  // With both ends at the box's start the whole box is written, not an empty one.
  if (!a && !b) {
    write_range(doc, out, box->child, nullptr);
  } else if (!a || !b) {
    write_range(doc, out, box->child, a ? a : b);
  } else if (placed_box(a).left != placed_box(b).left) {
    // The ends may come in either order, so the one further left counts as the earlier, and
    // writing starts behind it: in x, y, z with a = z and b = x, y and z are written. Equal left
    // edges leave the box empty.
    ceq* earlier = placed_box(a).left < placed_box(b).left ? a : b;
    ceq* later = earlier == a ? b : a;
    write_range(doc, out, earlier->next, later);
  }
  native_put(out, '}');
}

void write_lines(ceqn& doc, mystring& out, const native_selection& s) {
  // Both boxes must be lines of the same list, as the loops below walk from the upper one to the
  // lower by next. On equal tops the start box counts as the upper.
  bool start_is_upper = s.start_box->box.top <= s.end_box->box.top;
  ceq* first = start_is_upper ? s.start_box : s.end_box;
  ceq* last = start_is_upper ? s.end_box : s.start_box;
  ceq* first_after = start_is_upper ? s.start_after : s.end_after;
  ceq* last_after = start_is_upper ? s.end_after : s.start_after;
  // Counts the boxes that will be written: the first line if it has children, the last if its end
  // lies behind some node, and every line between. The conditions must match those of the writing
  // steps below.
  int pieces = (first->child ? 1 : 0) + (last_after ? 1 : 0);
  for (ceq* l = first->next; l && l != last; l = l->next) ++pieces;
  ceq* multibox = first->parent;
  // A single piece goes out as a plain box, without a multi-line box around it.
  bool wrap = pieces >= 2 && multibox;
  if (wrap) ceqn_export_mgr::open_multibox(doc, out, multibox);
  if (first->child) {
    open_box(doc, out, first);
    write_range(doc, out, first_after ? first_after->next : first->child, nullptr);
    native_put(out, '}');
  }
  // Passing the line as its own end makes the call write that line alone.
  for (ceq* l = first->next; l && l != last; l = l->next) ceqn_export_mgr::write_node(doc, out, l, l);
  if (last_after) {
    open_box(doc, out, last);
    write_range(doc, out, last->child, last_after);
    native_put(out, '}');
  }
  if (pieces == 0) native_put(out, "\\B{}");
  if (wrap) native_put(out, '}');
}

}  // namespace

bool ceqn_export_mgr::write_selection(ceqn& doc, const native_selection& s, mystring& out) {
  if (s.state == 0 || !s.start_box || !s.end_box) return false;
  if (s.state == 1 && s.current_box && s.current_box->parent &&
      (s.current_box->parent->kind == ceq_kind_template || s.current_box->parent->kind == ceq_kind_char))
    return false;
  if (s.start_box == s.end_box && !s.start_box->child) return false;

  // Font indices start afresh for this text, and content comes before the settings so that its
  // faces are interned by then.
  writer_font_dictionary().clear();
  mystring content;
  native_put(content, native_token::content);
  native_put(content, k_native_eol);
  native_put(content, '{');
  native_put(content, k_native_eol);
  if (s.start_box->kind == ceq_kind_multibox)
    write_node(doc, content, s.start_box, s.start_box);
  else if (s.start_box == s.end_box)
    write_box_part(doc, content, s.start_box, s.start_after, s.end_after);
  else
    write_lines(doc, content, s);
  native_put(content, k_native_eol);
  native_put(content, '}');
  native_put(content, k_native_eol);

  // The caller's text is replaced only here; the refusals above leave it as it was.
  out.clear();
  write_information(doc, out);
  write_setting(doc, out);
  out.append(content);
  writer_font_dictionary().clear();
  return true;
}
