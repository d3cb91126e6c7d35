#pragma once
// Node helpers shared by the layout passes.
#include <cstdint>

#include "core/model/ceq.h"
#include "core/model/ceq_info.h"
#include "core/model/node_info_cast.h"

// The node's info record, null for a null node.
inline ceq_info* get_node_info(const ceq* node) { return node ? node->info : nullptr; }

// Flag tests shared by the layout passes.
inline bool has_flags(const ceq* node, uint32_t bits) { return node && (node->flags & bits) != 0; }
inline bool is_laid_out(const ceq* node) { return has_flags(node, ceq_flag_laid_out); }
// Laid out and not waiting for another layout.
inline bool is_clean(const ceq* node) {
  return node && (node->flags & (ceq_flag_laid_out | ceq_flag_needs_layout)) == ceq_flag_laid_out;
}
// The flags of a node that has just been laid out.
inline void mark_laid_out(ceq* node) {
  node->flags = (node->flags & ~static_cast<uint32_t>(ceq_flag_new | ceq_flag_needs_layout)) |
                ceq_flag_laid_out;
}
