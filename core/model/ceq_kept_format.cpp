/*
 * Keeps the explicit level, size and face that a layout overwrites, so the native writer can still
 * get them. The keeper snapshots flagged nodes in capture, the layout runs, and record compares
 * and stores what changed on each node. The stored_ functions return a kept value only while the
 * node still holds the computed one, so a later edit wins.
 */
#include "core/model/ceq_kept_format.h"

#include <memory>

#include "core/model/ceq.h"

namespace {

constexpr uint32_t k_kept_fields = ceq_flag_level | ceq_flag_face | ceq_flag_size;

// An integral's kept level 3 is reported as 8 and level 4 as 9; other kinds and levels pass
// through.
int32_t size_level_of(int32_t kind, int32_t level) {
  if (kind == ceq_kind_integral) {
    if (level == 3) return 8;
    if (level == 4) return 9;
  }
  return level;
}

bool kept(const ceq* node, uint32_t field) { return node->kept && (node->kept->fields & field); }

ceq_kept_format& kept_of(ceq* node) {
  if (!node->kept) node->kept = std::make_unique<ceq_kept_format>();
  return *node->kept;
}

}  // namespace

int32_t stored_size_level(const ceq* node) {
  if (kept(node, ceq_flag_level) && node->level == node->kept->computed_level)
    return size_level_of(node->kind, node->kept->level);
  return node->get_size_level();
}

float stored_font_size(const ceq* node) {
  if (kept(node, ceq_flag_size) && node->font.size == node->kept->computed_size) return node->kept->size;
  return node->font.size;
}

std::string_view stored_face(const ceq* node) {
  if (kept(node, ceq_flag_face) && node->font.face.view() == node->kept->computed_face)
    return node->kept->face;
  return node->font.face.view();
}

// Must run before the layout. Only fields whose explicit flag is set are snapshotted, so a node
// without any of them adds no entry.
void ceq_format_keeper::capture(ceq* node) {
  const uint32_t fields = node->flags & k_kept_fields;
  if (!fields) return;
  entry e{node, fields, node->level, node->font.size, {}};
  if (fields & ceq_flag_face) e.face = node->font.face.view();
  entries_.push_back(std::move(e));
}

// Example: size 12 laid out as 18 keeps 12. If the next layout turns 18 into 24, the snapshot 18
// equals computed_size, so 12 stays and only computed_size moves to 24. Had an edit set 10 in
// between, 10 would replace 12.
void ceq_format_keeper::record() {
  for (entry& e : entries_) {
    ceq* n = e.node;
    // The value before this layout is the stored one unless it is what an
    // earlier layout computed.
    if ((e.fields & ceq_flag_level) && n->level != e.level) {
      ceq_kept_format& k = kept_of(n);
      if (!(k.fields & ceq_flag_level) || e.level != k.computed_level) k.level = e.level;
      k.computed_level = n->level;
      k.fields |= ceq_flag_level;
    }
    if ((e.fields & ceq_flag_size) && n->font.size != e.size) {
      ceq_kept_format& k = kept_of(n);
      if (!(k.fields & ceq_flag_size) || e.size != k.computed_size) k.size = e.size;
      k.computed_size = n->font.size;
      k.fields |= ceq_flag_size;
    }
    if ((e.fields & ceq_flag_face) && n->font.face.view() != e.face) {
      ceq_kept_format& k = kept_of(n);
      if (!(k.fields & ceq_flag_face) || e.face != k.computed_face) k.face = e.face;
      k.computed_face = n->font.face.view();
      k.fields |= ceq_flag_face;
    }
  }
  // Entries hold plain node pointers, so captured nodes must outlive this call; clearing lets the
  // keeper serve another layout.
  entries_.clear();
}
