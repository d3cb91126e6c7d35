#include "elements/char_run_reader.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/base/vq_error.h"
#include "core/layout/auto_styles.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_char.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/services/code_page.h"
#include "core/services/user_settings.h"
#include "elements/celem_char.h"

namespace {

constexpr uint32_t k_char_mask = 0x1087E;
// A symbol's style comes from its block only when the block names one (the
// editor writes it for an explicitly styled symbol); otherwise by its id.
constexpr uint32_t k_symbol_mask = 0x87E;
constexpr int32_t k_question_mark = 63;
constexpr int32_t k_style_text = 7;

// The list being built; deleted unless released.
class node_list {
 public:
  node_list() = default;
  ~node_list() {
    while (first_) {
      ceq* n = first_;
      first_ = n->next;
      delete_node_tree(n);
    }
  }
  node_list(const node_list&) = delete;
  node_list& operator=(const node_list&) = delete;

  ceq* add(int32_t variant, int32_t code) {
    ceq* n = celem_char::make_node(variant, code);
    if (!n) throw_vq_error(vq_err_out_of_memory);
    n->prev = last_;
    if (last_) last_->next = n;
    else first_ = n;
    last_ = n;
    return n;
  }
  ceq* release() {
    ceq* f = first_;
    first_ = last_ = nullptr;
    return f;
  }

 private:
  ceq* first_ = nullptr;
  ceq* last_ = nullptr;
};

bool is_ascii_letter(int32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int32_t c) { return c >= '0' && c <= '9'; }

// The attribute values every node of the run takes.
void apply_attributes(ceq* n, const ceq_attrib& a, int32_t level, const ceqn_import_mgr& reader) {
  n->nudge.set(a.nudge_x, a.nudge_y);
  n->level = (a.present & ceq_flag_level) ? a.level : level;
  if (a.present & ceq_flag_spacing_class) n->spacing_class = a.spacing_class;
  if (a.present & ceq_flag_face) {
    if (const std::string* face = reader.font_name(a.font_index)) {
      n->font.face.assign_bytes(face->data(), static_cast<uint32_t>(face->size()));
    }
    n->style = 0;
  }
  if (a.present & ceq_flag_face_flags) n->font.face_flags = a.face;
  if ((a.present & ceq_flag_size) && a.size > 0) n->font.size = a.size;
  if (a.present & ceq_flag_color) n->color = a.color;
  n->flags |= a.present;
}

int32_t text_style(const user_settings& us, int32_t code, bool operator_byte, bool function_group) {
  if (function_group && us.AutoStyle_Function) return 1;
  if (is_digit(code) && us.AutoStyle_Number) return 6;
  if (operator_byte || code == '<' || code == '>') return 10;
  if (code == 45 || code == 208 || code == 209 || code == 301 || code == 464 || code == 465) return 7;
  if (is_ascii_letter(code) && us.AutoStyle_Variable) return 2;
  return 0;
}

// "\C": bytes; a byte below 5 and the next make one special code; "+" and
// "=" become the operator symbols; letters spelling a built-in function name
// form one group.
void read_text(node_list& list, std::string_view arg, const ceq_attrib& a, bool seek_functions,
               const user_settings& us) {
  const auto max_len = static_cast<size_t>(ceqn_table::function_max_length());
  size_t i = 0;
  while (i < arg.size()) {
    function_match fm;
    if (seek_functions) fm = match_function_prefix(std::string_view(arg).substr(i, max_len));
    const size_t group_end = fm.found && fm.length > 0 ? i + static_cast<size_t>(fm.length) : i + 1;
    while (i < group_end && i < arg.size()) {
      const auto b = static_cast<uint8_t>(arg[i++]);
      int32_t variant = celem_char::plain;
      int32_t code = b;
      bool op = false;
      if (b < 5) {
        if (i < arg.size()) code = b * 256 + static_cast<uint8_t>(arg[i++]);
      } else if (b == '+' || b == '=') {
        variant = celem_char::symbol;
        code = b == '+' ? 378 : 187;
        op = true;
      }
      ceq* n = list.add(variant, code);
      if (!(a.present & ceq_flag_style)) {
        n->style = text_style(us, variant == celem_char::plain ? code : b, op, fm.found);
        if (fm.found && n->style == 1) static_cast<cinfo_char*>(n->info)->function_index = fm.index;
      } else {
        n->style = a.style;
      }
    }
  }
}

int32_t symbol_style(int32_t id) {
  if (celem_char::is_capital_greek(id)) return 4;
  if (celem_char::is_small_greek(id)) return 3;
  if (id == 187 || id == 291 || id == 378) return 10;
  return 0;
}

void read_run(node_list& list, const ceqn_args& args, const ceq_attrib& a, int32_t variant) {
  const bool has_style = (a.present & ceq_flag_style) != 0;
  const bool seek_functions = (a.face & k_char_mask) == 0;
  const user_settings& us = get_user_settings();
  for (std::string_view arg : args) {
    switch (variant) {
      case celem_char::plain: read_text(list, arg, a, seek_functions, us); break;
      case celem_char::unicode_run: {
        if (arg.empty()) break;
        // A code point outside 16 bits has no character here: "?" as for 0.
        const int32_t cp = parse_int(arg);
        const uint16_t code = cp > 0 && cp <= 0xFFFF ? unicode_to_cp1252(static_cast<uint16_t>(cp)) : 0;
        ceq* n = list.add(celem_char::plain, code != 0 ? code : k_question_mark);
        n->style = has_style ? a.style : k_style_text;
        break;
      }
      case celem_char::wide:
        for (size_t i = 0; i + 1 < arg.size(); i += 2) {
          const auto hi = static_cast<uint8_t>(arg[i]);
          const auto lo = static_cast<uint8_t>(arg[i + 1]);
          ceq* n = list.add(celem_char::wide, hi * 256 + lo);
          if (has_style) n->style = a.style;
          else if (is_digit(lo) && us.AutoStyle_Number) n->style = 6;
          else if (is_ascii_letter(lo) && us.AutoStyle_Variable) n->style = 2;
          else n->style = k_style_text;
        }
        break;
      case celem_char::symbol: {
        if (arg.empty()) break;
        const int32_t id = parse_int(arg);
        if (id >= 0 && id < ceqn_table::get_symbol(-1).id) {
          list.add(celem_char::symbol, id)->style = has_style ? a.style : symbol_style(id);
        } else {
          list.add(celem_char::plain, k_question_mark)->style = has_style ? a.style : 0;
        }
        break;
      }
      default: break;
    }
  }
}

}  // namespace

ceq* char_run_reader::read(ceqn_import_mgr& reader, int32_t level, int32_t variant) {
  if (variant < celem_char::plain || variant > celem_char::unicode_run) return nullptr;
  try {
    reader.skip_blanks();
    ceq_attrib a;
    reader.read_attributes(a, variant == celem_char::symbol ? k_symbol_mask : k_char_mask);
    ceqn_args args;
    reader.read_arguments('(', ')', args);
    if (variant == celem_char::single_byte) return nullptr;
    node_list list;
    read_run(list, args, a, variant);
    ceq* first = list.release();
    for (ceq* n = first; n; n = n->next) apply_attributes(n, a, level, reader);
    return first;
  } catch (const vq_error& e) {
    if (e.code() == vq_err_malformed_number) throw_vq_error(vq_err_malformed_text);
    throw;
  }
}
