#include "core/native/native_element_reader.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/base/vq_error.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_stretch.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/keyword_index.h"
#include "core/services/message_box.h"
#include "elements/celem_align.h"
#include "elements/celem_tab.h"
#include "elements/celem_box.h"
#include "elements/char_run_reader.h"

namespace {

enum class token_action { element, box, chars, templ, variable };

struct token_row {
  std::string_view keyword;
  token_action action;
  int32_t kind;     // node kind whose class reads the element
  int32_t variant;  // character variant for "\C", "\u", "\W", "\S"
};

// clang-format off
constexpr token_row k_token_rows[] = {
    {"\\B",   token_action::box,      ceq_kind_box,               0},
    {"\\M",   token_action::element,  ceq_kind_multibox,          0},
    {"\\R",   token_action::element,  ceq_kind_rowbox,            0},
    {"\\T",   token_action::templ,    ceq_kind_template,          0},
    {"\\V",   token_action::variable, ceq_kind_variable,          0},
    {"\\C",   token_action::chars,    ceq_kind_char,              0},  // plain run
    {"\\u",   token_action::chars,    ceq_kind_char,              4},  // code points
    {"\\W",   token_action::chars,    ceq_kind_char,              3},  // double-byte codes
    {"\\S",   token_action::chars,    ceq_kind_char,              2},  // symbol ids
    {"\\A",   token_action::element,  ceq_kind_accent,            0},
    {"\\L",   token_action::element,  ceq_kind_largeop,           0},
    {"\\VS",  token_action::element,  ceq_kind_widesymbol,        0},
    {"\\I",   token_action::element,  ceq_kind_integral,          0},
    {"\\MS",  token_action::element,  ceq_kind_mathstrut,         0},
    {"\\VP",  token_action::element,  ceq_kind_vphantom,          0},
    {"\\HP",  token_action::element,  ceq_kind_hphantom,          0},
    {"\\SP",  token_action::element,  ceq_kind_space,             0},
    {"\\HF",  token_action::element,  ceq_kind_hfill,             0},
    {"\\MSA", token_action::element,  ceq_kind_mathstrut_ascent,  0},
    {"\\MSD", token_action::element,  ceq_kind_mathstrut_descent, 0},
    {"\\MSH", token_action::element,  ceq_kind_mathstrut_h,       0},
    {"\\LS",  token_action::element,  ceq_kind_linespace,         0},
};
// clang-format on

constexpr keyword_index k_tokens(k_token_rows);

// The one-letter keywords (nearly every element of a text) by their letter.
constexpr auto k_one_letter_tokens = [] {
  std::array<const token_row*, 128> t{};
  for (const token_row& row : k_token_rows)
    if (row.keyword.size() == 2) t[static_cast<uint8_t>(row.keyword[1]) & 127] = &row;
  return t;
}();

// `keyword` is a backslash and the letters after it, as the lexer reads it.
const token_row* find_token(std::string_view keyword) {
  if (keyword.size() == 2) return k_one_letter_tokens[static_cast<uint8_t>(keyword[1]) & 127];
  return k_tokens.find(keyword);
}

int32_t subtype_of(const ceqn_args& args) {
  try {
    return parse_int(args[0]);
  } catch (const vq_error& e) {
    rethrow_number_as_text(e);
  }
}

ceq* read_by_class(ceqn_import_mgr& reader, const token_row& row, int32_t level) {
  switch (row.action) {
    case token_action::templ:
      return reader.read_template(level);
    case token_action::variable:
      return reader.read_variable(level);
    case token_action::box:
      return celem_box::read_box(reader, 0, level);
    case token_action::chars:
      return char_run_reader::read(reader, level, row.variant);
    case token_action::element:
      if (const ceqn_element* element = get_kind_element(row.kind))
        return element->read_element(reader, level);
      break;
  }
  // A kind whose class is not available: keep the structure, make nothing.
  reader.skip_element_args();
  return nullptr;
}

}  // namespace

ceq* native_element_reader::read_element(ceqn_import_mgr& reader, int32_t level) {
  if (reader.depth_ >= ceqn_import_mgr::k_max_depth) throw_vq_error(vq_err_too_deep);
  ++reader.depth_;
  struct leave {
    int32_t& depth;
    ~leave() { --depth; }
  } guard{reader.depth_};
  reader.skip_blanks();
  switch (reader.peek()) {
    case '#':
      reader.get();
      return celem_tab::make_node(level);
    case '&':
      reader.get();
      return celem_align::make_node(level);
    case '|':
      reader.get();
      if (const ceqn_element* strut = get_kind_element(ceq_kind_mathstrut))
        return strut->read_element(reader, level);
      return nullptr;
    case '\\':
      break;
    default:
      reader.get();  // a stray byte makes no node
      return nullptr;
  }
  const token_row* row = find_token(reader.lex_.keyword_here());
  if (!row) {
    reader.skip_element_args();
    return nullptr;
  }
  reader.element_starts(row->kind);
  return read_by_class(reader, *row, level);
}

ceq* native_element_reader::read_template(ceqn_import_mgr& reader, int32_t level) {
  ceq_attrib attr;
  reader.read_attributes(attr, ceq_flag_level | ceq_flag_color);
  ceqn_args args;
  reader.read_arguments('(', ')', args);
  int32_t subtype = subtype_of(args);
  const ceqn_element* element =
      static_cast<uint32_t>(subtype) < static_cast<uint32_t>(k_template_count)
          ? get_template_element(subtype)
          : nullptr;
  if (!element) {
    // Unknown or not built: its body is skipped whole, so reading stays in step.
    reader.skip_group('{', '}');
    return nullptr;
  }
  ceq_ptr node;
  try {
    node.reset(element->read_native(reader, args, level));
  } catch (const vq_error& e) {
    rethrow_number_as_text(e);
  }
  if (!node) return nullptr;
  node->nudge = mypoint(attr.nudge_x, attr.nudge_y);
  bool has_level = (attr.present & ceq_flag_level) != 0;
  node->level = has_level ? attr.level : level;
  node->set_flags(ceq_flag_level, has_level);
  bool has_color = (attr.present & ceq_flag_color) != 0;
  node->color = has_color ? attr.color : 0;
  node->set_flags(ceq_flag_color, has_color);
  return node.release();
}

ceq* native_element_reader::read_variable(ceqn_import_mgr& reader, int32_t level) {
  ceq_attrib attr;
  reader.read_attributes(attr, 0x400862);
  ceqn_args args;
  reader.read_arguments('(', ')', args);
  int32_t subtype = subtype_of(args);
  const bool supported = static_cast<uint32_t>(subtype) < static_cast<uint32_t>(k_unknown_glyph_subtype - 1);
  if (!supported && !reader.unsupported_glyph_told_) {
    // One message for the whole text, however many such glyphs it holds.
    reader.unsupported_glyph_told_ = true;
    show_message_printf("%s",
                        "Found a Variable template that is not supported in this version. "
                        "Please use a newer version.");
  }
  // A glyph of a newer version becomes the unknown glyph, which stands in for
  // it in the layout and keeps what the text said, to write it back.
  const ceqn_element* element =
      get_variable_element(supported ? subtype : k_unknown_glyph_subtype);
  if (!element) throw_vq_error(vq_err_malformed_text);
  ceq_ptr node;
  try {
    node.reset(element->read_native(reader, args, level));
  } catch (const vq_error& e) {
    rethrow_number_as_text(e);
  }
  if (!node) throw_vq_error(vq_err_malformed_text);
  if (!supported) {
    auto* kept = node_info_as<cinfo_stretch>(node.get());
    if (!kept) throw_vq_error(vq_err_malformed_text);
    for (std::string_view arg : args) kept->kept_arguments.emplace_back(arg);
  }
  // An alias subtype (60, 61) shares its original's class, which builds its
  // own subtype: keep the one the text named so it is written back as read.
  if (node->subtype == variable_alias_of(subtype) && subtype != node->subtype)
    node->subtype = subtype;
  node->nudge = mypoint(attr.nudge_x, attr.nudge_y);
  node->level = (attr.present & ceq_flag_level) ? attr.level : level;
  uint32_t present = attr.present;
  if (present & ceq_flag_face_flags) {
    node->font.face_flags = attr.face & myfont::face_bold;
    if (!(attr.face & myfont::face_bold)) present &= ~static_cast<uint32_t>(ceq_flag_face_flags);
  }
  if ((attr.present & ceq_flag_size) && attr.size > 0) node->font.size = attr.size;
  if (attr.present & ceq_flag_color) node->color = attr.color;
  if (attr.present & ceq_flag_frame_color) node->frame_color = attr.frame_color;
  node->flags |= present;
  return node.release();
}

namespace {

// Fields a block may set; any after them are read and ignored.
constexpr size_t k_block_fields = 11;

// A field that indexes a table must lie in 0..max.
int32_t checked(int32_t value, int32_t max) {
  if (value < 0 || value > max) throw_vq_error(vq_err_malformed_text);
  return value;
}

// Fields that hold one integer, by index: the flag that admits the field,
// where its value goes and, for an index into a table, the largest value.
struct int_field {
  uint32_t flag;
  int32_t ceq_attrib::*member;
  int32_t max;  // -1: any value
};
constexpr int_field k_int_fields[] = {
    {0, nullptr, -1},
    {0, nullptr, -1},
    {ceq_flag_level, &ceq_attrib::level, k_max_size_level},
    {ceq_flag_style, &ceq_attrib::style, k_max_style},
    {ceq_flag_spacing_class, &ceq_attrib::spacing_class, k_max_spacing_class},
    {ceq_flag_face, &ceq_attrib::font_index, -1},
    {0, nullptr, -1},
    {0, nullptr, -1},
    {ceq_flag_color, &ceq_attrib::color, -1},
};

// Field i of a block (0-based: the text numbers them from 1), when it is
// not blank. A field outside `accepted` is not read.
void take_field(size_t i, std::string_view text, ceq_attrib& out, uint32_t accepted) {
  // A nudge from outside is held to the range the editor keeps.
  const auto nudge = [&] { return std::clamp(parse_int(text), -ceq_nudge_limit, ceq_nudge_limit); };
  switch (i) {
    case 0: out.nudge_x = nudge(); break;
    case 1: out.nudge_y = nudge(); break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 8: {
      const int_field& f = k_int_fields[i];
      if (accepted & f.flag) {
        const int32_t v = parse_int(text);
        out.*f.member = f.max < 0 ? v : checked(v, f.max);
        out.present |= f.flag;
      }
      break;
    }
    case 6:
      if (accepted & ceq_flag_size) {
        out.size = parse_float(text);
        out.present |= ceq_flag_size;
      }
      break;
    case 7:
      if (accepted & ceq_flag_face_flags) {
        // Written doubled so that 1 can mean plain: bits 0x2..0x20 are face bits 1..0x10.
        out.face = (parse_int(text) >> 1) & 0x1F;
        out.present |= ceq_flag_face_flags;
      }
      break;
    case 9:
      if (accepted & 0x3C0000) {
        const int32_t v = parse_int(text);
        static constexpr uint32_t k_side_bits[4] = {0, ceq_flag_frame_line_1, ceq_flag_frame_line_2,
                                                    ceq_flag_frame_line_1 | ceq_flag_frame_line_2};
        out.present |= k_side_bits[v & 3] & accepted;
        if ((v & 0xC) == 4) out.present |= ceq_flag_frame_4 & accepted;
        if ((v & 0xC) == 8) out.present |= ceq_flag_frame_8 & accepted;
      }
      break;
    case 10:
      if (accepted & ceq_flag_frame_color) {
        const int32_t v = parse_int(text);
        if (v >= 2) {
          out.frame_color = v;
          out.present |= ceq_flag_frame_color;
        }
      }
      break;
    default: break;
  }
}

void take_given_field(size_t i, std::string_view text, ceq_attrib& out, uint32_t accepted) {
  if (!text.empty() && !is_blank_text(text)) take_field(i, text, out, accepted);
}

// A block with escapes or nested brackets: the full reading of its list.
void take_listed_fields(ceqn_import_mgr& reader, ceq_attrib& out, uint32_t accepted) {
  ceqn_args args;
  reader.read_arguments('[', ']', args);
  for (size_t i = 0; i < k_block_fields && i < args.size(); ++i) take_given_field(i, args[i], out, accepted);
}

}  // namespace

void native_element_reader::read_attribute_block(ceqn_import_mgr& reader, ceq_attrib& out,
                                                 uint32_t accepted) {
  try {
    // The caller has cleared `out` and seen the "[". Nearly every block is
    // plain numbers and commas: its fields are split off the text as views.
    std::string_view list;
    if (!reader.lex_.read_plain_list('[', ']', list)) {
      take_listed_fields(reader, out, accepted);
      return;
    }
    split_plain_list(list, k_block_fields,
                     [&](size_t i, std::string_view text) { take_given_field(i, text, out, accepted); });
  } catch (const vq_error& e) {
    rethrow_number_as_text(e);
  }
}
