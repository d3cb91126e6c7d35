#pragma once
// One conversion within a node budget: a tree that would pass it stops the
// conversion, which fails with error 19 at `location` (and the refusal noted for
// the command that tells the user). The reader made inside `read` is gone by then.
#include "convert/tree/report/conversion_report.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "core/base/node_budget.h"

// Parts a conversion's tree may take. It takes up to two for one node of the
// editor's (an empty overset: its template, the two slots and their empty
// rows), so with the editor's own budget an equation the editor holds could be
// neither written nor read back from what was written. The editor's budget
// still binds where the converted text becomes an equation.
inline constexpr int64_t k_conversion_tree_parts = 3 * k_node_budget;

template <class Read>
bool within_node_budget(const char* location, Read&& read, int64_t nodes = k_conversion_tree_parts) {
  node_budget_scope budget(nodes);
  try {
    return read();
  } catch (const node_budget_spent&) {
    report_error(k_error_too_large, location);
    note_input_refusal(input_refusal::too_large);
    return false;
  }
}
