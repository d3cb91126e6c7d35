#pragma once
// Native text of the phantoms: "\VP" or "\HP", the attribute block (level),
// then the content box in braces: "\VP{\B{...}}". Reading gives the phantom
// its content back through its cinfo_phantom.
#include <cstdint>

class ceq;
class ceqn;
class ceqn_import_mgr;
class mystring;

class phantom_native {
 public:
  // `kind`: 12 (vertical) or 13 (horizontal).
  static ceq* make_node(int32_t kind);
  static ceq* write(ceqn& doc, mystring& out, ceq* node);
  // After the keyword. The braces must hold one box (or nothing); anything
  // else is malformed text (code 2).
  static ceq* read(ceqn_import_mgr& reader, int32_t level, int32_t kind);
};
