/*
 * Walks two trees in step, siblings by loop and children by recursion, flagging nodes whose levels
 * differ.
 */
#include "import/tex/tex_given_levels.h"

#include "core/model/ceq.h"
#include "import/tex/tex_nodes.h"

bool tex_mark_given_levels(ceq* ours, const ceq* read_back) {
  bool marked = false;
  for (; ours && read_back; ours = ours->next, read_back = read_back->next) {
    // Ends this sibling list only; the caller continues with its own next sibling.
    if (ours->kind != read_back->kind) return marked;
    if (ours->get_size_level() != read_back->get_size_level()) {
      ours->flags |= tex_flag_level;
      marked = true;
    }
    marked |= tex_mark_given_levels(ours->child, read_back->child);
  }
  return marked;
}
