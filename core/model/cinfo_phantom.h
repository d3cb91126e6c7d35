#pragma once
#include "core/model/ceq_info.h"

class ceq;

// Phantoms (kinds 12, 13): the content subtree, deleted by delete_node_tree.
class cinfo_phantom final : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_phantom";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }

  ceq* content = nullptr;
};
