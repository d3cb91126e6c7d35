#pragma once
#include "core/base/myobj.h"

// Base of a node's info records (and of the editor's undo records). A record
// belongs to its node and is deleted with it; `equals` is always false.
class ceq_info : public myobj {
 public:
  static constexpr const char* class_name = "ceq_info";

  ~ceq_info() override = default;
  bool is_a(const char* name) const override;
  bool equals(const myobj* other) const override;
};
