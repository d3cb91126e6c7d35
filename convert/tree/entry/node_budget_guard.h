#pragma once
// One conversion within the node budget (`nodes`, the editor's own unless a
// reader says otherwise): a tree that would pass it stops the
// conversion, which fails with error 19 at `location` (and the refusal noted for
// the command that tells the user). The reader made inside `read` is gone by then.
#include "convert/tree/report/conversion_report.h"
#include "core/base/equation_limits.h"
#include "core/base/input_refusal.h"
#include "core/base/node_budget.h"

template <class Read>
bool within_node_budget(const char* location, Read&& read, int64_t nodes = k_node_budget) {
  node_budget_scope budget(nodes);
  try {
    return read();
  } catch (const node_budget_spent&) {
    report_error(k_error_too_large, location);
    note_input_refusal(input_refusal::too_large);
    return false;
  }
}
