#pragma once
#include <memory>

#include "core/model/ceq_info.h"
#include "editor/ceqn_action.h"

class ceq;

// Undo record of an inserted phantom node: the node and the block deletion that
// removed the selection it replaced (null when nothing was selected; owned).
class cinfo_do_insert_phantom : public ceq_info {
 public:
  static constexpr const char* class_name = "cinfo_do_insert_phantom";
  bool is_a(const char* name) const override { return name_is(name, class_name) || ceq_info::is_a(name); }

  ceq* node = nullptr;
  std::unique_ptr<ceqn_action> replaced;  // a caction_blockdelete
};
