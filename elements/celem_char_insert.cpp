// Characters typed or picked from a palette, put in at the caret with undo.
#include <memory>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/services/user_settings.h"
#include "core/tables/ceqn_symbol.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_char.h"
#include "elements/insert_at_caret.h"

namespace {

constexpr int32_t k_max_plain_code = 0x4FF;
constexpr int32_t k_max_style = 37;

bool is_ascii_letter(int32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Style a plain character takes when the caret carries no explicit style:
// first matching row wins.
int32_t auto_style_of(int32_t code) {
  const user_settings& s = get_user_settings();
  if (is_ascii_letter(code) && s.AutoStyle_Variable) return 2;
  if (code >= '0' && code <= '9' && s.AutoStyle_Number) return 6;
  switch (code) {
    case 45: case 150: case 151: case 301: case 464: case 465: return 7;  // dashes
    default: break;
  }
  const int32_t low = code & 0xFF;
  if (low == '<' || low == '>') return 10;
  return code < 128 ? 0 : 7;
}

// Style and flags of the new node from the variant and the caret's flags f.
void style_node(const ceqn_editor& e, ceq* n, int32_t variant, uint32_t f) {
  const bool face_set = (f & (ceq_flag_face | ceq_flag_face_flags)) != 0;
  const bool style_set = (f & ceq_flag_style) != 0;
  switch (variant) {
    case celem_char::plain:
      if (face_set) {
        // Typed next to text in an explicit face, the character keeps that
        // face, as a wide character does.
        n->style = 0;
        n->flags = f & ~uint32_t{ceq_flag_style};
        return;
      }
      if (style_set) {
        n->style = e.cur_style;
        n->flags = f;
      } else {
        n->style = auto_style_of(n->value);
        n->flags = f & ~uint32_t{ceq_flag_style};
      }
      return;
    case celem_char::wide:
      if (face_set) {
        n->style = 0;
        n->flags = f & ~uint32_t{ceq_flag_style};
      } else if (style_set) {
        n->style = e.cur_style;
        n->flags = f;
      } else {
        n->style = 7;
        n->flags = f & ~uint32_t{ceq_flag_style};
      }
      return;
    default: {  // symbol
      const int32_t id = n->value;
      n->style = celem_char::is_capital_greek(id) ? 4
                 : celem_char::is_small_greek(id) ? 3
                 : (id == 187 || id == 291 || id == 378) ? 10
                                                         : 0;
      if (!face_set && style_set) {
        n->style = e.cur_style;
        n->flags = f;
      }
      return;
    }
  }
}

}  // namespace

bool celem_char::insert_at_cursor(ceqn_editor& e, ceqn_do_result& result, int32_t variant, int32_t code) {
  if (variant != plain && variant != symbol && variant != wide) return false;
  // An id outside the table would be saved as "\unknown" and lose the symbol.
  if (variant == symbol && (code < 0 || code >= k_unknown_symbol)) return false;
  // Codes the native text cannot carry back: a plain code travels as one
  // byte or as a pair whose high byte is below 5, a wide code as two bytes.
  if (variant == plain && (code < 0 || code > k_max_plain_code)) return false;
  if (variant == wide && (code < 0 || code > 0xFFFF)) return false;
  if (!e.cur_box || !e.root) return false;
  if (e.attributes_dirty) e.update_current_attributes();

  ceq* n = make_node(variant, code);
  if (!n) return false;
  const uint32_t f = e.cur_flags;
  style_node(e, n, variant, f);
  if (f & ceq_flag_size) n->flags = f & ~uint32_t{ceq_flag_level};
  n->level = e.cur_size_level;
  n->color = e.cur_color;
  if ((f & ceq_flag_face) && !e.cur_font_name.empty() && (variant != symbol || n->style == 0)) {
    n->font.face = e.cur_font_name;
  }
  if (f & ceq_flag_face_flags) n->font.face_flags = e.cur_face;
  if ((f & ceq_flag_size) && e.cur_font_size > 0.0f) n->font.size = e.cur_font_size;
  // An explicit-face flag without a face name of its own would lay the
  // character out in no face.
  if (n->font.face.empty()) n->flags &= ~uint32_t{ceq_flag_face};
  // Never laid out yet, whatever flags the caret lent it.
  n->flags = (n->flags & ~uint32_t{ceq_flag_laid_out}) | ceq_flags_initial;

  std::unique_ptr<ceqn_action> removed;
  if (!take_block_selection(e, removed)) {
    delete_node_tree(n);
    return false;
  }
  link_at_caret(e, n);
  if (variant == symbol) {
    result.set_insert_symbol(n, std::move(removed));
  } else {
    result.set_insert_char(n, std::move(removed));
  }
  return true;
}

bool celem_char::insert_styled(ceqn_editor& e, ceqn_do_result& result, int32_t code, int32_t style) {
  // Style indices run to 37 (33..37 the fixed faces); the style tables are
  // indexed without checks.
  if (style < 0 || style > k_max_style) return false;
  if (!insert_at_cursor(e, result, plain, code)) return false;
  ceq* n = e.cur_item;
  n->font.face_flags = 0;
  n->style = style;
  n->flags = (n->flags & ~uint32_t{ceq_flag_face_flags}) | ceq_flag_style;
  return true;
}
