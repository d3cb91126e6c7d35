// Size levels of script boxes and operator signs, and the size-level pass.
#include "core/layout/auto_styles.h"
#include "core/layout/node_info.h"
#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_phantom.h"
#include "elements/celem_box.h"

// Maps a box's size level to that of its scripts or operator signs, and moves a node to a new
// level. The move resets the node's own format, then hands the level on by kind to box content,
// lines, template parts, accents or phantom content, and finishes with the automatic styles.
int32_t next_script_level(int32_t level) {
  switch (level) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 10;
    case 3: return 4;
    case 8: return 9;
    default: return level;
  }
}

int32_t operator_level_for(int32_t level) {
  switch (level) {
    case 0: return 3;
    case 1:
    case 2: return 4;
    default: return level;
  }
}

void ceqn::set_size_level(ceq* node, int32_t level) {
  if (!node) return;
  node->reset_format(level);
  switch (node->kind) {
    case ceq_kind_box:
      celem_box::instance.set_size_level(node, level);
      break;
    case ceq_kind_multibox:
      for (ceq* line = node->child; line; line = line->next) {
        if (line->kind == ceq_kind_box) celem_box::instance.set_size_level(line, level);
      }
      break;
    case ceq_kind_template:
      if (const ceqn_element* e = get_template_element(node->subtype)) {
        e->set_size_level(node, level);
      }
      break;
    case ceq_kind_char: {
      auto* ci = node_info_as<cinfo_char>(node);
      if (!ci) return;
      for (ceq* a = ci->accents; a; a = a->next_accent) a->reset_format(level);
      break;
    }
    case ceq_kind_vphantom:
    case ceq_kind_hphantom: {
      auto* ph = node_info_as<cinfo_phantom>(node);
      if (!ph || !ph->content) return;
      // Content that carries its own level keeps it, and its format is not reset.
      if (!has_flags(ph->content, ceq_flag_level)) {
        ph->content->reset_format(level);
        celem_box::instance.set_size_level(ph->content, level);
      }
      break;
    }
    default:
      break;
  }
  // Has to follow the reset, which clears any style without bit 0x20. The early returns above, for
  // a missing info record or phantom content, skip it.
  apply_auto_styles(node);
}
