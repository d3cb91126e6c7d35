// Font selection, single characters and the writers of the character-like
// node kinds.
#include "export/eps/eps_text.h"

#include <string_view>

#include "core/base/mystring.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_accent.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_largeop.h"
#include "elements/celem_char.h"
#include "elements/largeop_native.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_glyph_names.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"

namespace {

// Turns chains of epsf_t items into lines of PostScript appended to `out`. Each writer returns
// without output when the first item's node is of another kind; otherwise it walks the `next`
// links, writes operands followed by a BUZ0 operator, and marks that operator's group on the run
// so that the prologue includes it. Positions add up node metrics and the item's box in layout
// units and are divided by 32 only when written. The show lines name no font, so they depend on
// the select_eps_font line that stands before them in the output.
constexpr int32_t k_plain = 0;
constexpr int32_t k_symbol = 2;
constexpr uint32_t k_hyphen = 45;

std::string node_face(const ceqn& doc, const ceq* node) {
  mystring face;
  doc.get_node_font_name(node, face);
  // A null data pointer is replaced by "" so that the string is never built from null.
  return std::string(face.data() ? face.data() : "", face.length());
}

bool has_accents(const ceq* node) {
  const auto* info = node_info_as<cinfo_char>(node);
  return info && info->accents;
}

bool is_punctuation(uint32_t c) {
  // The four ASCII gaps around the digits, capitals and small letters. The blank (32) is not among
  // them, so it counts as showable text.
  return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
}

// Shown from a string: printable ASCII that is not punctuation, or one of + , - . =
bool shown_as_string(uint32_t c) {
  if (c < 32 || c >= 127) return false;
  // 'A' (65) and '+' (43) pass, while '(' (40) and '*' (42) fail and are shown by glyph name when
  // they start a run.
  return !is_punctuation(c) || c == '+' || c == ',' || c == '-' || c == '.' || c == '=';
}

void append_string_char(std::string& out, uint32_t c) {
  // The first character of a run has passed shown_as_string, but those joined to it were only
  // checked to be below 127, so parentheses, backslashes and control codes do arrive here: 40
  // becomes "\(" and 9 becomes "\011".
  if (c == '(' || c == ')' || c == '\\') {
    out.push_back('\\');
    out.push_back(static_cast<char>(c));
  } else if (c < 32 || c > 126) {
    append_octal_char(out, c & 0xFF);
  } else {
    out.push_back(static_cast<char>(c));
  }
}

void append_position(std::string& out, double x, double y) {
  // Each number brings its own leading blank, and the operator text that follows starts with one
  // too. x = 64, y = 48 gives " 2.000 1.500".
  out.push_back(' ');
  append_pt(out, x);
  out.push_back(' ');
  append_pt(out, y);
}

// The glyph name of a code ("uniXXXX" when no table names it, as viewers and
// interpreters find those glyphs by their code point), or ".notdef" with the
// error beep for a code that is no character.
std::string glyph_name_or_notdef(eps_context& run, uint32_t code) {
  std::string name = eps_text_glyph_name(code);
  if (!name.empty()) return name;
  // The beep callback may be unset. Either way a name is returned, so the glyph array stays well
  // formed and the rest of the run is still written.
  if (run.options.beep) run.options.beep();
  return ".notdef";
}

bool joins(const epsf_t* previous, const epsf_t* next) {
  // Items join only when their nodes are also direct neighbours in the document's own chain. The
  // accents of `previous` are not looked at, so an accented character can start a run but never
  // continue one. `previous` must have a node.
  return next && next->node && !has_accents(next->node) && previous->node->next == next->node;
}

const ceqn_symbol& symbol_by_name(const ceqn& doc, std::string_view name) {
  return doc.get_variant_symbol(ceqn_table::find_symbol(name));
}

}  // namespace

double eps_char_x(const epsf_t* p) {
  // The bearing is taken off because the position is that of the glyph's origin, not of its ink.
  // With extent.left 100, box.left 20 and bearing 4 the result is 116 units, written as 3.625.
  return static_cast<double>(p->node->extent.left) + p->box.left - p->node->font.bearing;
}
double eps_char_y(const epsf_t* p) {
  // The box's top, not its bottom, is added because the box acts here as an offset to the node's
  // extent.
  return static_cast<double>(p->node->extent.bottom) + p->box.top + p->node->font.ink.top + 1;
}

std::string eps_font_literal(eps_context& run, const std::string& face, int32_t flags) {
  std::string name = ps_name_text(run.font_name(face, flags));
  // The cut comes after the clean-up, which keeps the length, and does not count the slash: the
  // literal has at most 256 bytes.
  if (name.size() > k_eps_font_name_limit) name.resize(k_eps_font_name_limit);
  return "/" + name;
}

void select_eps_font(eps_context& run, std::string& out, const ceq* node) {
  if (!node) return;
  const int32_t k = node->kind;
  if (k != ceq_kind_char && k != ceq_kind_accent && k != ceq_kind_largeop && k != ceq_kind_widesymbol &&
      k != ceq_kind_integral) {
    // Nothing is written, so the font selected before stays current.
    return;
  }
  append_fixed3(out, run.doc.get_node_font_size(node));
  out += ' ';
  out += eps_font_literal(run, node_face(run.doc, node), run.doc.get_node_face_flags(node));
  out += " BUZ0sf\r";
  run.mark(eps_proc::fonts);
}

void eps_show_char(eps_context& run, std::string& out, double x, double y, uint32_t code) {
  if (code > 255) {
    // Never a longer octal escape: PostScript would read three digits and
    // then show the rest as characters.
    const char* name = eps_glyph_name(code);
    out += "[/";
    // A code without a name in the table falls back to its code point name, without the beep of
    // glyph_name_or_notdef.
    out += name ? std::string(name) : uni_glyph_name(code);
    out += "]";
    append_position(out, x, y);
    out += " BUZ0gsh\r";
    run.mark(eps_proc::glyph_show);
    return;
  }
  out.push_back('(');
  // Even printable codes go out as octal, so parentheses and backslashes need no case of their
  // own: 65 gives "(\101)".
  append_octal_char(out, code);
  out.push_back(')');
  append_position(out, x, y);
  out += " BUZ0sh\r";
  run.mark(eps_proc::show);
}

// Splits the chain into runs: a single dash, a string, or an array of glyph names. Only the
// position of a run's first item is written, so the others are placed by the show operator. With
// by_char each character is a run of its own and keeps its own position. The subtype is checked on
// the first item only.
void write_eps_plain_chars(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node || first->node->kind != ceq_kind_char || first->node->subtype != k_plain) return;
  const bool by_char = run.options.by_char;
  epsf_t* p = first;
  while (p && p->node) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    // Only the low 16 bits count, so a value stored as negative gives a code from 0x8000 up
    // instead of a huge one.
    const uint32_t c = static_cast<uint16_t>(n->value);
    const std::string face = node_face(run.doc, n);
    if (celem_char::is_dash_code(static_cast<int32_t>(c))) {
      // Dashes: a hyphen stretched over the character's ink.
      myrect r = n->extent;
      r.offset(p->box.left, p->box.top);
      // The cast through int32_t drops any fraction of the size before the stretch.
      eps_stretched_char(run, out, r, face, 0, static_cast<float>(static_cast<int32_t>(run.doc.get_node_font_size(n))),
                         k_hyphen);
      // The stretched hyphen leaves the current font scaled, so the next item's font must be
      // selected again before it is shown. After a dash at the end of the chain no such line is
      // written.
      if (p->next && p->next->node) select_eps_font(run, out, p->next->node);
      p = p->next;
      continue;
    }
    epsf_t* last = p;
    if (shown_as_string(c)) {
      out.push_back('(');
      append_string_char(out, c);
      // Joined characters need only a code below 127, so 'a', '(', 'b' become one string "(a\(b)".
      // If '(' comes first, it goes to the branch below and stands alone there, because 'a' is not
      // above 127.
      while (!by_char && joins(last, last->next) && static_cast<uint16_t>(last->next->node->value) < 127) {
        last = last->next;
        append_string_char(out, static_cast<uint16_t>(last->node->value));
      }
      out.push_back(')');
      append_position(out, eps_char_x(p), eps_char_y(p));
      out += " BUZ0sh\r";
      run.mark(eps_proc::show);
    } else {
      out += "[/" + glyph_name_or_notdef(run, c);
      // Code 127 continues neither kind of run; it can only start one here.
      while (!by_char && joins(last, last->next) && static_cast<uint16_t>(last->next->node->value) > 127) {
        last = last->next;
        out += " /" + glyph_name_or_notdef(run, static_cast<uint16_t>(last->node->value));
      }
      out.push_back(']');
      append_position(out, eps_char_x(p), eps_char_y(p));
      out += " BUZ0gsh\r";
      run.mark(eps_proc::glyph_show);
    }
    // `last` is still `p` when nothing joined, so every pass moves on by at least one item.
    p = last->next;
  }
}

void write_eps_symbol_chars(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node || first->node->kind != ceq_kind_char || first->node->subtype != k_symbol) return;
  // Taken from the whole chain before the loop: only a chain of one item can get the extra space.
  const bool alone = !first->next;
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const ceq* n = p->node;
    const uint32_t code = celem_char::symbol_glyph_code(run.doc, n);
    // Symbols in a Greek font do not count as italic here, whatever their style.
    const bool italic = (n->style == 3 || n->style == 4) && !run.doc.is_greek_font_node(n);
    if (code > 255) {
      eps_show_char(run, out, eps_char_x(p), eps_char_y(p), code);
      continue;
    }
    out.push_back('(');
    append_octal_char(out, code);
    // A lone italic symbol keeps a space after it.
    if (alone && italic) out += "\\40";
    out.push_back(')');
    append_position(out, eps_char_x(p), eps_char_y(p));
    out += " BUZ0sh\r";
    run.mark(eps_proc::show);
  }
}

namespace {

// Signs side by side, one advance apart, from the item's left and bottom.
void show_signs(eps_context& run, std::string& out, const epsf_t* p, uint32_t code, int32_t count) {
  const ceq* n = p->node;
  for (int32_t i = 0; i < count; ++i) {
    // The box gives the position by itself here; the node's extent is not added as in eps_char_x.
    // With box.left 320, bearing 0 and advance 160, three signs start at 320, 480 and 640 units,
    // which is 10, 15 and 20 points. A count of 0 writes nothing.
    eps_show_char(run, out, static_cast<double>(p->box.left) - n->font.bearing + static_cast<double>(i) * n->font.advance,
                  static_cast<double>(p->box.bottom) + n->font.ink.top + 1, code);
  }
}

}  // namespace

void write_eps_largeop(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node || first->node->kind != ceq_kind_largeop) return;
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const auto* info = node_info_as<cinfo_largeop>(p->node);
    if (!info) continue;
    // As many signs as the screen draws (the operator's sign count).
    show_signs(run, out, p, run.doc.get_variant_symbol(info->symbol).code, largeop_native::clamp_limits(info->limits));
  }
}

void write_eps_widesymbol(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node || first->node->kind != ceq_kind_widesymbol) return;
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    show_signs(run, out, p, run.doc.get_variant_symbol(p->node->subtype).code, 1);
  }
}

namespace {

// Pairs an accent type with the symbol that draws it. Types 1, 22, 23 and 24 are absent because
// write_eps_accent draws them as bars; a type found in neither place writes nothing.
struct accent_symbol {
  int32_t type;
  const char* name;
};

// clang-format off
constexpr accent_symbol k_accent_symbols[] = {
    {0, "\\not"},   {2, "\\bar"},         {3, "\\vec"},          {4, "\\tilde"},       {5, "\\prime"},
    {6, "\\doubleprime"}, {7, "\\tripleprime"}, {8, "\\dot"},   {9, "\\ddot"},        {10, "\\dddot"},
    {11, "\\check"}, {12, "\\hat"},       {13, "\\breve"},       {14, "\\acute"},      {15, "\\grave"},
    {16, "\\bprime"}, {17, "\\backslash"}, {18, "\\cross"},       {19, "\\doubleprime"}, {20, "\\idx_circdot"},
    {21, "\\degree"}, {25, "\\afrown"},    {26, "\\lrvec"},       {27, "\\rvec"},       {28, "\\rharpoonup"},
    {29, "\\lharpoonup"},
};
// clang-format on

void bar(eps_context& run, std::string& out, double l, double t, double r, double b) {
  // The operands are two opposite corners in points. append_points ends with a blank, so the
  // operator name can follow directly.
  append_points(out, {l, t, r, b});
  out += "BUZ0line\r";
  run.mark(eps_proc::line);
}

}  // namespace

void write_eps_accent(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node || first->node->kind != ceq_kind_accent) return;
  for (epsf_t* p = first; p && p->node; p = p->next) {
    prefetch_item_ahead(p);
    const auto* info = node_info_as<cinfo_accent>(p->node);
    if (!info) continue;
    const double l = p->box.left, t = p->box.top, r = p->box.right, b = p->box.bottom;
    // For the double bars the node's value is the thickness of each bar.
    const double v = p->node->value;
    switch (info->accent_type) {
      case 1:
      case 23:
        bar(run, out, l, t, r, b);
        // This goes on to the next item of the chain and skips the table search below; the `break`
        // of the default case only leaves the switch.
        continue;
      case 22:
        // Two bars along the top and bottom edges, inside the box: t = 10, b = 30, v = 4 gives 10
        // to 14 and 26 to 30. Type 24 does the same at the left and right edges.
        bar(run, out, l, t, r, t + v);
        bar(run, out, l, b - v, r, b);
        continue;
      case 24:
        bar(run, out, l, t, l + v, b);
        bar(run, out, r - v, t, r, b);
        continue;
      default:
        break;
    }
    for (const accent_symbol& a : k_accent_symbols) {
      if (a.type != info->accent_type) continue;
      eps_show_char(run, out, eps_char_x(p), eps_char_y(p), symbol_by_name(run.doc, a.name).code);
      break;
    }
  }
}
