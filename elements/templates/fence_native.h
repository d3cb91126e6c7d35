#pragma once
// Native text of the fence templates' header: "(" subtype "," mode
// ["," steps] ")", where mode is the fence alignment mode and steps the
// signed number of fence-size steps (written only when not 0).
#include <cstdint>
#include <span>

#include "core/model/ceqn_element.h"
#include "elements/template_native.h"

class ceq;
class ceqn;
class ceqn_import_mgr;
class mystring;

class fence_native {
 public:
  // Reads the body after the header. With `need_mode` a header without the
  // mode is refused (2); a mode or step count that is no number throws 5.
  // The node gets a cinfo_align holding mode and steps (align 0); steps
  // beyond -10..+10 are held there.
  static ceq* read(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level, int32_t subtype,
                   bool need_mode, std::span<const template_slot> slots);
  // Header, "{", the children, "}"; returns the node's next sibling.
  static ceq* write(ceqn& doc, mystring& out, ceq* node);
};
