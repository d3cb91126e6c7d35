#pragma once
// Equation wrapper (template subtype 51): one box holding converted content;
// the TeX and MTEF importers build it around what they read.
#include "elements/templates/ctempl_single.h"

class ctempl_equation final : public ctempl_single {
 public:
  static const ctempl_equation instance;

  // A template whose box (subtype 0, level 0) holds `content` and its
  // following siblings (an empty box for null). Null when memory runs out;
  // the content then stays with the caller.
  static ceq* make_node(ceq* content);

 private:
  ctempl_equation();
};
