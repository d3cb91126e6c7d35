/*
 * Sets up an editor with scripted dialogs, scripted key state and layout checking, and turns what
 * a palette action left behind into a short string that can be compared with a table. For a
 * do-result, describe finds the node held by the undo record. Then walk goes through that node's
 * subtree depth first, and token writes one word for each element that is not a box. The scripted
 * objects are installed through free functions, outside the fixture, so TearDown has to reset
 * them.
 */
#include "tests/palette/palette_fixture.h"

#include <memory>

#include "editor/layout_check.h"

#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_accent.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_largeop.h"
#include "core/model/cinfo_matrix.h"
#include "editor/ceqn_do_result.h"
#include "editor/cinfo_do_append_accent.h"
#include "editor/cinfo_do_insert_char.h"
#include "editor/cinfo_do_insert_phantom.h"
#include "editor/cinfo_do_insert_symbol.h"
#include "editor/cinfo_do_insert_template.h"
#include "elements/celem_accent.h"

void PaletteTest::SetUp() {
  EditorTest::SetUp();
  // Every edit's partial layout is compared with a full one.
  reset_layout_check();
  layout_check().enabled = true;
  // The setter takes ownership and returns the installed object, so the cast only recovers its
  // scripted type. The pointer is borrowed: a test must not delete it, nor use it after TearDown
  // has reset the dialogs. The same holds for keys.
  dialogs = static_cast<scripted_edit_dialogs*>(&set_edit_dialogs(std::make_unique<scripted_edit_dialogs>()));
  keys = static_cast<vq::platform::scripted_key_state*>(
      &vq::platform::set_key_state(std::make_unique<vq::platform::scripted_key_state>()));
}

void PaletteTest::TearDown() {
  // Read the count before the reset on the next line, which starts the layout check afresh.
  EXPECT_EQ(layout_check().layout_mismatches, 0);
  reset_layout_check();
  reset_edit_dialogs();
  vq::platform::reset_key_state();
  EditorTest::TearDown();
}

void PaletteTest::fresh(std::string_view content) {
  ed = std::make_unique<ceqn_editor>();
  load(content);
  caret_to_end();
}

void PaletteTest::caret_to_end() {
  ed->block_sel = 0;
  ed->set_caret(ed->root, last_sibling(ed->root->child));
  ed->attributes_dirty = 1;
}

namespace palette_test {
namespace {

std::string limits_of(const ceq* n) {
  auto* info = dynamic_cast<const cinfo_largeop*>(n->info);
  // Info of another type gives "x-1", so a node without large-operator data shows up in the
  // comparison instead of crashing.
  return "x" + std::to_string(info ? info->limits : -1);
}

void walk(const ceq* n, std::string& out);

void token(const ceq* n, std::string& out) {
  if (!out.empty()) out += ' ';
  switch (n->kind) {
    case ceq_kind_template:
      out += "T" + std::to_string(n->subtype);
      if (auto* m = dynamic_cast<const cinfo_matrix*>(n->info)) {
        out += ":" + std::to_string(m->columns) + "x" + std::to_string(m->rows);
      }
      return;
    case ceq_kind_variable:
      out += "g" + std::to_string(n->subtype);
      if (auto* b = dynamic_cast<const cinfo_boxstyle*>(n->info)) out += "." + std::to_string(b->style);
      return;
    case ceq_kind_largeop: out += "L" + std::to_string(n->subtype) + limits_of(n); return;
    case ceq_kind_integral: out += "I" + std::to_string(n->subtype) + limits_of(n); return;
    case ceq_kind_widesymbol: out += "W" + std::to_string(n->subtype); return;
    case ceq_kind_accent: out += "a" + std::to_string(n->subtype) + "." + std::to_string(celem_accent::type_of(n)); return;
    case ceq_kind_char: {
      out += (n->subtype == 2 ? "s" : "c") + std::to_string(n->value);
      // Accents hang on the character's info in their own list, not among its children, so walk
      // would miss them. With two accents the token becomes three, such as "c120 a1.4 a2.4".
      if (auto* ci = dynamic_cast<const cinfo_char*>(n->info)) {
        for (const ceq* a = ci->accents; a; a = a->next_accent) token(a, out);
      }
      return;
    }
    default:
      out += "k" + std::to_string(n->kind) + "." + std::to_string(n->subtype) + "." + std::to_string(n->value);
      return;
  }
}

void walk(const ceq* n, std::string& out) {
  // A box writes no token, but its children are still visited, so nesting leaves no trace in the
  // text.
  const bool is_box = n->kind == ceq_kind_box || n->kind == ceq_kind_multibox || n->kind == ceq_kind_rowbox;
  if (!is_box) token(n, out);
  for (const ceq* c = n->child; c; c = c->next) walk(c, out);
}

// The node is a field of each record type, so every type is tried in turn. A missing record fails
// all the casts and gives null, which describe turns into an empty string.
const ceq* inserted(const ceqn_do_result& r) {
  if (auto* t = dynamic_cast<cinfo_do_insert_template*>(r.record())) return t->node;
  if (auto* t = dynamic_cast<cinfo_do_insert_symbol*>(r.record())) return t->node;
  if (auto* t = dynamic_cast<cinfo_do_insert_char*>(r.record())) return t->node;
  if (auto* t = dynamic_cast<cinfo_do_insert_phantom*>(r.record())) return t->node;
  return nullptr;
}

}  // namespace

std::string describe(const ceq* node) {
  std::string out;
  if (node) walk(node, out);
  return out;
}

std::string describe(const ceqn_do_result& r) {
  switch (r.kind) {
    case do_append_accent: {
      auto* a = dynamic_cast<cinfo_do_append_accent*>(r.record());
      return a ? describe(a->accent) : "?";
    }
    case do_delete_accent: return "del";
    case do_none: return "";
    default: break;
  }
  const ceq* n = inserted(r);
  std::string out = describe(n);
  // Only a plain character insertion carries the style, as in "c120/3".
  if (r.kind == do_insert_char && n) out += "/" + std::to_string(n->style);
  return out;
}

}  // namespace palette_test
