// Actions for characters, words, symbols, spaces, alignment marks, glyph
// leaves and font switches.
#include <string_view>

#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_char.h"
#include "elements/celem_char.h"
#include "elements/celem_hfill.h"
#include "elements/celem_mathstrut.h"
#include "elements/celem_space.h"
#include "import/tex/tex_actions.h"
#include "import/tex/tex_line_pass.h"
#include "import/tex/tex_nodes.h"
#include "import/tex/tex_reader_state.h"

namespace {

constexpr int32_t k_style_function = 1;
constexpr int32_t k_style_variable = 2;
constexpr int32_t k_style_number = 6;
constexpr int32_t k_style_text = 7;

struct sign_symbol {
  char c;
  int32_t symbol;
};
constexpr sign_symbol k_signs[] = {{'+', 378}, {'-', 291}, {'=', 187}};  // "\plus", "\minus", "\equal"

// Arrow glyphs of "\longleftarrow" .. "\longleftrightarrow" and the symbols that stand for them in a line.
struct arrow_symbol {
  int32_t glyph;
  int32_t symbol;
};
constexpr arrow_symbol k_long_arrows[] = {{29, 275}, {30, 278}, {31, 276}};

void set_function_index(ceq* node, int32_t index) {
  if (node->info && node->info->is_a(cinfo_char::class_name)) static_cast<cinfo_char*>(node->info)->function_index = index;
}

// One character of a CHAR or RUN token.
ceq* make_char(tex_reader_state& s, uint8_t c) {
  for (const sign_symbol& sign : k_signs) {
    if (c == static_cast<uint8_t>(sign.c)) {
      ceq* n = celem_char::make_node(celem_char::symbol, sign.symbol);
      if (n) tex_apply_font(s, n);
      return n;
    }
  }
  ceq* n = celem_char::make_node(celem_char::plain, c);
  if (!n) return nullptr;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) n->style = k_style_variable;
  if (c >= '0' && c <= '9') n->style = k_style_number;
  tex_apply_font(s, n);
  return n;
}

// A chain of new nodes, appended at its end in constant time.
class chain {
 public:
  chain() = default;
  ~chain() { tex_delete_list(first_); }
  chain(const chain&) = delete;
  chain& operator=(const chain&) = delete;

  // False (and the chain deleted) when the node is missing.
  bool add(ceq* node) {
    if (!node) {
      tex_delete_list(first_);
      first_ = last_ = nullptr;
      return false;
    }
    if (last_) {
      last_->next = node;
      node->prev = last_;
    } else {
      first_ = node;
    }
    last_ = node;
    work_ = tex_joined_work(work_, tex_line_work_of_node(node));
    return true;
  }
  // The chain becomes the value's: its last node, and its first, so that a
  // line made of it does not walk a long run back to find where it starts,
  // and what a line pass would have to do with it, so that a line of
  // characters is not walked for nothing.
  void release_into(tex_value& out) {
    out.node = last_;
    out.first_item = first_;
    out.line_work = work_;
    first_ = last_ = nullptr;
  }

 private:
  ceq* first_ = nullptr;
  ceq* last_ = nullptr;
  tex_line_work work_ = tex_line_work::none;
};

// Plain characters of a word, style 1, with the function index.
bool word_chars(tex_reader_state& s, std::string_view word, int32_t function, bool fixed, tex_value& out) {
  chain list;
  for (char c : word) {
    ceq* n = celem_char::make_node(celem_char::plain, static_cast<uint8_t>(c));
    if (n) {
      n->style = k_style_function;
      if (fixed) n->flags |= tex_flag_style;
      set_function_index(n, function);
      tex_apply_font(s, n);
    }
    if (!list.add(n)) return false;
  }
  list.release_into(out);
  return true;
}

ceq* with_font(tex_reader_state& s, ceq* node) {
  if (node) tex_apply_font(s, node);
  return node;
}

}  // namespace

TEX_ACTION(act_char) {
  (void)arg;
  out.node = make_char(s, v[0].text.empty() ? 0 : static_cast<uint8_t>(v[0].text[0]));
  return out.node != nullptr;
}

TEX_ACTION(act_run) {
  (void)arg;
  chain list;
  for (char c : v[0].text) {
    if (!list.add(make_char(s, static_cast<uint8_t>(c)))) return false;
  }
  list.release_into(out);
  return true;
}

TEX_ACTION(act_wide_char) {
  (void)arg;
  out.node = celem_char::make_node(celem_char::wide, v[0].number & 0xFFFF);
  if (!out.node) return false;
  out.node->style = k_style_text;
  tex_apply_font(s, out.node);
  return true;
}

TEX_ACTION(act_wide_run) {
  (void)arg;
  chain list;
  // One character per pair of bytes, first byte low (a byte left over makes none).
  for (size_t i = 0; i + 1 < v[0].text.size(); i += 2) {
    const int32_t code = static_cast<uint8_t>(v[0].text[i]) | static_cast<uint8_t>(v[0].text[i + 1]) << 8;
    ceq* c = celem_char::make_node(celem_char::wide, code);
    if (c) {
      c->style = k_style_text;
      tex_apply_font(s, c);
    }
    if (!list.add(c)) return false;
  }
  list.release_into(out);
  return true;
}

TEX_ACTION(act_function_name) {
  (void)arg;
  const int32_t index = v[0].number;
  return word_chars(s, ceqn_table::get_function(index).name.c_str(), index, false, out);
}

TEX_ACTION(act_unknown_word) {
  (void)arg;
  return word_chars(s, v[0].text, -1, true, out);
}

TEX_ACTION(act_symbol) {
  (void)arg;
  out.node = with_font(s, celem_char::make_node(celem_char::symbol, v[0].number));
  return out.node != nullptr;
}

TEX_ACTION(act_mathstrut) {
  (void)v, (void)arg;
  out.node = with_font(s, celem_mathstrut::make_node());
  return out.node != nullptr;
}

TEX_ACTION(act_space) {
  (void)v;
  out.node = with_font(s, celem_space::make_node(arg));
  return out.node != nullptr;
}

TEX_ACTION(act_qquad) {
  (void)v;
  chain list;
  if (!list.add(with_font(s, celem_space::make_node(arg))) || !list.add(with_font(s, celem_space::make_node(arg))))
    return false;
  list.release_into(out);
  return true;
}

TEX_ACTION(act_align_mark) {
  (void)v, (void)arg;
  out.node = with_font(s, tex_make_align_mark());
  return out.node != nullptr;
}

TEX_ACTION(act_hfill) {
  (void)v, (void)arg;
  out.node = with_font(s, celem_hfill::make_node());
  return out.node != nullptr;
}

TEX_ACTION(act_glyph) {
  (void)v;
  out.node = with_font(s, tex_make_glyph(arg));
  return out.node != nullptr;
}

TEX_ACTION(act_long_arrow_item) {
  (void)arg;
  ceq* glyph = tex_take(v[0]);
  int32_t symbol = 276;
  for (const arrow_symbol& a : k_long_arrows) {
    if (glyph && glyph->subtype == a.glyph) symbol = a.symbol;
  }
  delete_node_tree(glyph);
  out.node = with_font(s, celem_char::make_node(celem_char::symbol, symbol));
  return out.node != nullptr;
}

TEX_ACTION(act_font_face) {
  (void)arg;
  s.top_level().face = v[0].text;
  out.node = nullptr;
  return true;
}

TEX_ACTION(act_font_size) {
  (void)arg;
  s.top_level().size = v[0].number < 2 ? 12.0f : static_cast<float>(v[0].number);
  out.node = nullptr;
  return true;
}

TEX_ACTION(act_font_flags) {
  (void)v;
  yyenv_t& level = s.top_level();
  level.face_flags = arg == 0 ? 0 : level.face_flags | arg;
  out.node = nullptr;
  return true;
}
