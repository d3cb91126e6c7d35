#pragma once
// Shared behaviour of the six script templates (subtypes 15 to 20): the
// script boxes of an item that stands next to the template in the row. The
// header carries the script alignment mode (and for mode 5 the shift in
// percent); the scripts are placed against the base by script_placement.
#include <cstdint>

#include "elements/templates/ctempl.h"
#include "elements/templates/script_placement.h"

class ctempl_script : public ctempl {
 public:
  // Script boxes read from text are always box subtype 1, one script level down.
  // clang-format off
  static constexpr template_slot one_slot[] = {
      {template_slot_kind::box, 1, template_slot_level::script},
  };
  static constexpr template_slot two_slots[] = {
      {template_slot_kind::box, 1, template_slot_level::script},  // subscript
      {template_slot_kind::box, 1, template_slot_level::script},  // superscript
  };
  // clang-format on

  void layout(ceqn& doc, ceq* node) const override;
  // "(" subtype ["," mode | ",5," shift] ")" then the body; a mode or shift
  // that is not a number is malformed text.
  ceq* read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

 protected:
  constexpr ctempl_script(const ctempl_desc& desc, bool left_side, script_placement::slots which)
      : ctempl(desc), left_(left_side), which_(which) {}
  ~ctempl_script() = default;

  // A new template of the subtype: a subscript box (box subtype 1), a
  // superscript box (2) or both, at level 1, and a cinfo_align of zeros.
  static ceq* make(int32_t subtype, script_placement::slots which);

 private:
  bool left_;
  script_placement::slots which_;
};
