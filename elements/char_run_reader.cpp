#include "elements/char_run_reader.h"

#include <algorithm>
#include <array>
#include <optional>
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
constexpr int32_t k_style_function = 1;
constexpr int32_t k_style_text = 7;

// What every node of a run takes as it is made: the nudge and level of the
// attribute block.
struct run_frame {
  mypoint nudge;
  int32_t level;
  // The box the run is made in, after its last child `tail`, when its
  // reader says; then also the styler its nodes go to, if any.
  ceq* parent;
  ceq* tail;
  row_auto_styler* styler;
};

// The list being built; deleted unless released.
class node_list {
 public:
  explicit node_list(const run_frame& frame) : frame_(frame) {}
  ~node_list() {
    if (first_ && frame_.parent) {
      // Made in place: the row is given back as it was.
      if (frame_.tail) frame_.tail->next = nullptr;
      else frame_.parent->child = nullptr;
      first_->prev = nullptr;
    }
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
    n->nudge = frame_.nudge;
    n->level = frame_.level;
    n->parent = frame_.parent;
    if (last_) {
      n->prev = last_;
      last_->next = n;
      // Its styles were set after it was added: it is final now.
      if (frame_.styler) frame_.styler->add(last_);
    } else {
      first_ = n;
      if (frame_.parent) {
        n->prev = frame_.tail;
        if (frame_.tail) frame_.tail->next = n;
        else frame_.parent->child = n;
      }
    }
    last_ = n;
    return n;
  }
  ceq* last() const { return last_; }
  ceq* release() {
    if (frame_.styler && last_) frame_.styler->add(last_);
    ceq* f = first_;
    first_ = last_ = nullptr;
    return f;
  }

 private:
  run_frame frame_;
  ceq* first_ = nullptr;
  ceq* last_ = nullptr;
};

bool is_ascii_letter(int32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int32_t c) { return c >= '0' && c <= '9'; }

// The block's values beyond nudge and level; the face clears the style.
void apply_block(ceq* n, const ceq_attrib& a, const ceqn_import_mgr& reader) {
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

// Bytes of a plain run by the automatic style they take.
enum byte_class : uint8_t { class_other, class_digit, class_letter, class_operator, class_text, class_count };
constexpr auto k_byte_classes = [] {
  std::array<uint8_t, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = class_digit;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = t[c + 'a' - 'A'] = class_letter;
  // "+" and "=" become operator symbols; "<" and ">" stay bytes.
  t['+'] = t['='] = t['<'] = t['>'] = class_operator;
  t[45] = t[150] = t[151] = class_text;
  return t;
}();

// The automatic style of each byte class, by the user's number switch
// (bit 0) and variable switch (bit 1).
constexpr int32_t k_class_styles[4][class_count] = {
    {0, 0, 0, 10, k_style_text},
    {0, 6, 0, 10, k_style_text},
    {0, 0, 2, 10, k_style_text},
    {0, 6, 2, 10, k_style_text},
};

// How the nodes of one run are styled: the block's style, or the automatic
// style of each byte class under the user's switches.
struct run_style {
  bool has_style;
  int32_t style;      // the block's
  bool function;      // function names take the function style
  bool seek_functions;
  // A run whose block gives its face (upright text from a producer) is one
  // word: a name only when its letters spell one name whole, so that "exp"
  // in "expected" or the halves of "argmin" are no names.
  bool whole_word;
  const int32_t* by_class;

  run_style(const ceq_attrib& a, const user_settings& us)
      : has_style((a.present & ceq_flag_style) != 0),
        style(a.style),
        function(us.AutoStyle_Function != 0),
        seek_functions(!has_style && (a.face & k_char_mask) == 0),
        whole_word(seek_functions && (a.present & ceq_flag_face_flags) != 0),
        by_class(k_class_styles[(us.AutoStyle_Number != 0 ? 1 : 0) | (us.AutoStyle_Variable != 0 ? 2 : 0)]) {}

  // A plain code: a byte, or a special code of 256 and above (the dashes
  // among them take the text style).
  int32_t of_code(int32_t code) const {
    if (code < 256) return by_class[k_byte_classes[static_cast<size_t>(code)]];
    return code == 301 || code == 464 || code == 465 ? k_style_text : 0;
  }
};

// Letters spelling a built-in function name: one group in the function style.
void read_function_name(node_list& list, std::string_view name, const function_match& fm, const run_style& rs) {
  for (char c : name) {
    ceq* n = list.add(celem_char::plain, static_cast<uint8_t>(c));
    if (rs.function) {
      n->style = k_style_function;
      static_cast<cinfo_char*>(n->info)->function_index = fm.index;
    } else {
      n->style = rs.by_class[class_letter];
    }
  }
}

// "\C": bytes; a byte below 5 and the next make one special code; "+" and
// "=" become the operator symbols; letters spelling a built-in function name
// form one group.
void read_text(node_list& list, std::string_view arg, const run_style& rs) {
  const auto max_len = static_cast<size_t>(ceqn_table::function_max_length());
  size_t i = 0;
  while (i < arg.size()) {
    if (rs.seek_functions && (!rs.whole_word || i == 0)) {
      const function_match fm = match_function_prefix(arg.substr(i, max_len));
      if (fm.found && fm.length > 0 && (!rs.whole_word || static_cast<size_t>(fm.length) == arg.size())) {
        const auto length = std::min(static_cast<size_t>(fm.length), arg.size() - i);
        read_function_name(list, arg.substr(i, length), fm, rs);
        i += length;
        continue;
      }
    }
    const auto b = static_cast<uint8_t>(arg[i++]);
    int32_t variant = celem_char::plain;
    int32_t code = b;
    if (b < 5) {
      if (i < arg.size()) code = b * 256 + static_cast<uint8_t>(arg[i++]);
    } else if (b == '+' || b == '=') {
      variant = celem_char::symbol;
      code = b == '+' ? 378 : 187;
    }
    ceq* n = list.add(variant, code);
    n->style = rs.has_style ? rs.style : rs.of_code(b < 5 ? code : b);
  }
}

int32_t symbol_style(int32_t id) {
  if (celem_char::is_capital_greek(id)) return 4;
  if (celem_char::is_small_greek(id)) return 3;
  if (id == 187 || id == 291 || id == 378) return 10;
  return 0;
}

// One argument of a run of the given variant.
void read_argument(node_list& list, std::string_view arg, const run_style& rs, int32_t variant) {
  switch (variant) {
    case celem_char::plain: read_text(list, arg, rs); break;
    case celem_char::unicode_run: {
      if (arg.empty()) break;
      // A character of the code page is a plain one; any other keeps its
      // code point. A number that is no character reads as "?".
      const int32_t cp = parse_int(arg);
      const bool character = cp > 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
      const int32_t code = !character ? k_question_mark
                           : cp <= 0xFFFF ? unicode_to_cp1252(static_cast<uint16_t>(cp))
                                          : cp;
      ceq* n = code <= 255 ? list.add(celem_char::plain, code) : list.add(celem_char::unicode, cp);
      n->style = rs.has_style ? rs.style : k_style_text;
      break;
    }
    case celem_char::wide:
      for (size_t i = 0; i + 1 < arg.size(); i += 2) {
        const auto hi = static_cast<uint8_t>(arg[i]);
        const auto lo = static_cast<uint8_t>(arg[i + 1]);
        ceq* n = list.add(celem_char::wide, hi * 256 + lo);
        if (rs.has_style) n->style = rs.style;
        else if (is_digit(lo) && rs.by_class[class_digit] != 0) n->style = 6;
        else if (is_ascii_letter(lo) && rs.by_class[class_letter] != 0) n->style = 2;
        else n->style = k_style_text;
      }
      break;
    case celem_char::symbol: {
      if (arg.empty()) break;
      const int32_t id = parse_int(arg);
      if (id >= 0 && id < ceqn_table::get_symbol(-1).id) {
        list.add(celem_char::symbol, id)->style = rs.has_style ? rs.style : symbol_style(id);
      } else {
        list.add(celem_char::plain, k_question_mark)->style = rs.has_style ? rs.style : 0;
      }
      break;
    }
    default: break;
  }
}

// The nodes of a list that needs the full reading (several arguments, escapes).
void read_listed_run(ceqn_import_mgr& reader, node_list& list, const run_style& rs, int32_t variant) {
  ceqn_args args;
  reader.read_arguments('(', ')', args);
  for (std::string_view arg : args) read_argument(list, arg, rs, variant);
}

// A run set in the function style as a whole ("\C[,,,1](log)"): when its
// letters spell one built-in name they take that name's index, else -1. The
// writer ends such a run where one name ends and the next begins, so the
// index tells the layout where two names meet ("sin cos"), while an operator
// name the table splits ("argmin") stays one.
void mark_named_run(ceq* first) {
  std::string letters;
  for (const ceq* n = first; n; n = n->next) {
    if (n->value < 0 || n->value > 255) {
      letters.clear();
      break;
    }
    letters += static_cast<char>(n->value);
  }
  const function_match fm = match_function_prefix(letters);
  const int32_t index = fm.found && static_cast<size_t>(fm.length) == letters.size() ? fm.index : -1;
  for (ceq* n = first; n; n = n->next) static_cast<cinfo_char*>(n->info)->function_index = index;
}

// What a run without an attribute block takes.
const ceq_attrib k_no_block;

}  // namespace

ceq* char_run_reader::read(ceqn_import_mgr& reader, int32_t level, int32_t variant) {
  if (variant < celem_char::plain || variant > celem_char::unicode_run) return nullptr;
  try {
    reader.skip_blanks();
    // Most runs have no block: no record to fill for them.
    std::optional<ceq_attrib> block;
    if (reader.next_is('['))
      reader.read_attributes(block.emplace(), variant == celem_char::symbol ? k_symbol_mask : k_char_mask);
    const ceq_attrib& a = block ? *block : k_no_block;
    if (variant == celem_char::single_byte) {
      ceqn_args ignored;
      reader.read_arguments('(', ')', ignored);
      return nullptr;
    }
    // A run without a block is final as its nodes are made: the row's
    // styler may have them then.
    const run_frame frame{mypoint(a.nudge_x, a.nudge_y), (a.present & ceq_flag_level) ? a.level : level,
                          reader.row_parent(), reader.row_tail(), a.present == 0 ? reader.row_styler() : nullptr};
    node_list list(frame);
    const run_style rs(a, get_user_settings());
    if (std::string_view only; reader.read_plain_argument('(', ')', only)) {
      read_argument(list, only, rs, variant);
    } else {
      read_listed_run(reader, list, rs, variant);
    }
    ceq* last = list.last();
    ceq* first = list.release();
    if (frame.parent && first) reader.row_run_made(first, last, frame.styler != nullptr);
    if (a.present != 0) {
      for (ceq* n = first; n; n = n->next) apply_block(n, a, reader);
    }
    if (rs.has_style && rs.style == k_style_function && variant == celem_char::plain) mark_named_run(first);
    return first;
  } catch (const vq_error& e) {
    rethrow_number_as_text(e);
  }
}
