#include "core/model/ceqn_nudge_list.h"

#include <unordered_set>
#include <vector>

#include "core/model/ceq.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"
#include "core/model/node_info_cast.h"
#include "core/model/nudged_nodes.h"

namespace {

bool is_nudged(const ceq* n) { return n->nudge.x != 0 || n->nudge.y != 0; }

}  // namespace

// Records go with their kinds of node: asking the kind first spares the class
// test on every node of the tree, which runs after each edit.
void collect_nudged_carried(ceq* node, std::vector<ceq*>& out) {
  if (is_nudged(node)) out.push_back(node);
  switch (node->kind) {
    case ceq_kind_char:
      if (auto* c = node_info_as<cinfo_char>(node)) {
        for (ceq* a = c->accents; a; a = a->next_accent) {
          if (is_nudged(a)) out.push_back(a);
        }
      }
      break;
    case ceq_kind_template:
      if (auto* m = node_info_as<cinfo_matrix>(node)) {
        for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
          for (ceq* g : {m->get_row_line_glyph(i), m->get_column_line_glyph(i)}) {
            if (g && is_nudged(g)) out.push_back(g);
          }
        }
      }
      break;
    default:
      break;
  }
}

void collect_nudged_nodes(ceq* node, std::vector<ceq*>& out) {
  collect_nudged_carried(node, out);
  if (node->kind == ceq_kind_vphantom || node->kind == ceq_kind_hphantom) {
    if (auto* p = node_info_as<cinfo_phantom>(node); p && p->content) collect_nudged_nodes(p->content, out);
  }
  for (ceq* c = node->child; c; c = c->next) collect_nudged_nodes(c, out);
}

ceqn_nudge_list::ceqn_nudge_list() : myclasshashtable<ceq_nudge>(false, true) {
  head.next = &tail;
  tail.prev = &head;
}

ceqn_nudge_list::~ceqn_nudge_list() {
  // The table deletes the records; the sentinels must not point at them.
  clear();
  head.next = &tail;
  tail.prev = &head;
}

bool ceqn_nudge_list::contains(const ceq* node) const { return node && find(node, nullptr); }

void ceqn_nudge_list::add(ceq* node) {
  if (!node || contains(node)) return;
  auto* r = new ceq_nudge(node);
  put(node, r);
  r->prev = &head;
  r->next = head.next;
  head.next->prev = r;
  head.next = r;
}

bool ceqn_nudge_list::remove(ceq* node) {
  ceq_nudge* r = nullptr;
  if (!node || !find(node, &r) || !r) return false;
  r->prev->next = r->next;
  r->next->prev = r->prev;
  return myclasshashtable<ceq_nudge>::remove(node);
}

void ceqn_nudge_list::follow_tree_if_changed(ceq* root) {
  if (!in_step_with(root)) follow_tree(root);
}

void ceqn_nudge_list::follow_tree(ceq* root) {
  std::vector<ceq*> nudged;
  if (root) collect_nudged_nodes(root, nudged);
  keep_in_step(root);
  // Most trees have no nudge and most lists no record: nothing to follow.
  if (nudged.empty() && count() == 0 && first() == nullptr) return;
  const std::unordered_set<const ceq*> live(nudged.begin(), nudged.end());
  // Only addresses are compared: a record's node is never read here.
  std::vector<ceq*> kept;  // newest first
  for (ceq_nudge* r = first(); r; r = after(r)) {
    if (live.count(r->node)) kept.push_back(r->node);
  }
  clear();
  head.next = &tail;
  tail.prev = &head;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) add(*it);
  const std::unordered_set<const ceq*> old(kept.begin(), kept.end());
  for (ceq* n : nudged) {
    if (!old.count(n)) add(n);
  }
}
