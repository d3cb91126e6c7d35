/*
 * Walks an equation's node tree and appends its Plain TeX to one string. A box passes its children
 * to write_run_group, which splits the siblings by explicit attribute bits; write_run then takes
 * stretches with equal attributes, and write_node writes single nodes, coming back to the box
 * writers for nested content. Text must be appended strictly in reading order, because write_char
 * looks at the last byte already written to decide whether a space is needed. The sibling walkers
 * return the first node they did not write, and their callers continue from there.
 */
#include "export/tex/plain_tex_writer.h"

#include <array>
#include <vector>

#include "core/base/mystring.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_accent.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_phantom.h"
#include "core/services/code_page.h"
#include "core/tables/tex_keywords.h"
#include "editor/ceqn_editor.h"
#include "export/tex/plain_tex_words.h"

namespace {

bool g_bracket_root = false;

// These bits mark which attributes a node sets explicitly. Face and size have no TeX word here:
// they only separate groups and cause braces. The math style bit lies outside group_bits, so boxes
// write a word for it but siblings are not split by it.
constexpr uint32_t k_math_style = 0x1;
constexpr uint32_t k_level = 0x2;
constexpr uint32_t k_class = 0x8;
constexpr uint32_t k_face = 0x10;
constexpr uint32_t k_size = 0x20;
constexpr uint32_t k_font_style = 0x40;

// A null node has no bits, so a missing parent or reference compares as one that sets nothing
// explicitly.
uint32_t bits(const ceq* n) { return n ? n->flags & (plain_tex_writer::group_bits | k_math_style) : 0; }

bool same_font(const ceq* a, const ceq* b) {
  return strings_equal(a->font.face, b->font.face) && a->font.face_flags == b->font.face_flags &&
         a->font.size == b->font.size;
}

bool same_attributes(const ceq* a, const ceq* b) {
  return a->level == b->level && a->spacing_class == b->spacing_class && same_font(a, b);
}

bool is_letter(int32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Characters written as text bytes: plain, wide, and those beyond the code page
// (a "?": plain TeX text is Windows-1252).
bool is_plain_char(const ceq* n) {
  // Null is accepted because callers pass n->prev, which is null at the start of a box.
  return n && n->kind == ceq_kind_char && (n->subtype == 0 || n->subtype == 3 || n->subtype == 5);
}

// Both ends of the subtype range are inclusive, and null is no template, so neighbours can be
// passed unchecked.
bool is_template(const ceq* n, int32_t from, int32_t to) {
  return n && n->kind == ceq_kind_template && n->subtype >= from && n->subtype <= to;
}

const ceq* first_accent(const ceq* n) {
  const auto* info = node_info_as<cinfo_char>(n);
  return info ? info->accents : nullptr;
}

bool is_right_accent(const ceq* a) { return a->subtype == 1; }
bool is_over_accent(const ceq* a) { return a->subtype == 0 || a->subtype == 2 || a->subtype == 4; }
int32_t accent_type(const ceq* a) {
  const auto* info = node_info_as<cinfo_accent>(a);
  // Without accent info the type is -1, for which the accent tables give an empty word.
  return info ? info->accent_type : -1;
}

// A function-style letter: a plain letter in style 1.
bool is_function_letter(const ceq* n) {
  return n && n->kind == ceq_kind_char && n->subtype == 0 && n->style == 1 && is_letter(n->value);
}

}  // namespace

bool plain_tex_bracket_root() { return g_bracket_root; }
void set_plain_tex_bracket_root(bool on) { g_bracket_root = on; }

plain_tex_writer::plain_tex_writer(const ceqn& doc, std::string& out, bool bracket_root)
    : doc_(doc), out_(out), bracket_root_(bracket_root) {}

void write_plain_tex(std::string& out, const ceqn& doc) {
  if (!doc.root) return;
  // The writer takes the bracket setting at construction, so changing the global later does not
  // affect a writer already at work.
  plain_tex_writer w(doc, out, plain_tex_bracket_root());
  out += "$$";
  if (doc.root->kind == ceq_kind_multibox) {
    w.write_multibox(doc.root, true, false);
  } else {
    w.write_box(doc.root, true, false);
  }
  out += "$$";
}

void write_plain_tex(mystring* out, ceqn_editor* editor) {
  if (!out || !editor) return;
  std::string text;
  write_plain_tex(text, *editor);
  out->append_bytes(text.data(), static_cast<uint32_t>(text.size()));
}

// Words and brace follow the same idea: an attribute counts only where the box sets it explicitly
// and it differs from what the parent already establishes. For example, an explicit level 1 under
// a parent of level 0 without an explicit level gives "\scriptstyle{". The result tells the caller
// to write the closing brace after the content.
bool plain_tex_writer::write_box_commands(const ceq* b, bool top, bool braces) {
  const uint32_t f = bits(b);
  const ceq* p = b->parent;
  const uint32_t pf = bits(p);
  bool k = braces || !p || top;
  if (p) {
    k = k || ((f & k_math_style) && !(pf & k_math_style)) ||
        ((f & k_level) && !(pf & k_level) && b->level != p->level) ||
        ((f & k_class) && !(pf & k_class) && b->spacing_class != p->spacing_class) ||
        ((f & k_face) && (!(pf & k_face) || !strings_equal(b->font.face, p->font.face))) ||
        ((f & k_size) && (!(pf & k_size) || b->font.size != p->font.size)) ||
        ((f & k_font_style) && !(pf & k_font_style) && (b->font.face_flags & 3) != (p->font.face_flags & 3));
  }
  if (p && !top) {
    if ((f & k_math_style) && !(pf & k_math_style)) out_ += "\\mathstyle";
    if ((f & k_level) && !(pf & k_level) && b->level != p->level) out_ += tex_level_word(b->level);
    if ((f & k_class) && !(pf & k_class) && b->spacing_class != p->spacing_class) {
      out_ += tex_class_word(b->spacing_class);
    }
    // Level and class words precede the brace and apply to the whole group. The font word goes
    // inside it, since a font switch in TeX lasts until the enclosing group ends.
    if (k) out_ += '{';
    if ((f & k_font_style) && !((pf & k_font_style) && (b->font.face_flags & 3) == (p->font.face_flags & 3))) {
      out_ += tex_font_style_word(b->font.face_flags);
    }
  } else {
    // A top-level or parentless box has nothing to inherit from, so each explicit attribute is
    // written without comparison, and the brace is always opened.
    if (f & k_math_style) out_ += "\\mathstyle";
    if (f & k_level) out_ += tex_level_word(b->level);
    if (f & k_class) out_ += tex_class_word(b->spacing_class);
    if (k) out_ += '{';
    if (f & k_font_style) out_ += tex_font_style_word(b->font.face_flags);
  }
  return k;
}

void plain_tex_writer::write_box(const ceq* b, bool top, bool braces) {
  if (!b) return;
  const uint32_t f = bits(b);
  if ((f & group_bits) == 0) {
    if (braces) out_ += '{';
    write_run_group(b->child, nullptr, 0, b);
    if (braces) out_ += '}';
    return;
  }
  const bool k = write_box_commands(b, top, braces);
  // The box's own bits and the box itself go along as group and reference, so children that merely
  // repeat its attributes do not get the words again.
  write_run_group(b->child, nullptr, f & group_bits, b);
  if (k) out_ += '}';
}

void plain_tex_writer::write_multibox(const ceq* m, bool top, bool braces) {
  if (!m) return;
  out_ += '\r';
  bool style_brace = false;
  if (bits(m) & group_bits) {
    // Braces are not requested here because the alignment word or the plain brace below opens its
    // own group; style_brace records only the attribute group, which closes last.
    style_brace = write_box_commands(m, top, false);
    out_ += '\r';
  }
  // The alignment is the second byte of the subtype: 0x0200 gives 2 and so "\eqright{".
  const int32_t align = (m->subtype >> 8) & 0xFF;
  if (align == 1) {
    out_ += "\\eqcenter{";
  } else if (align == 2) {
    out_ += "\\eqright{";
  } else if (braces) {
    out_ += "{\r";
  }
  for (const ceq* line = m->child; line; line = line->next) {
    write_box(line, false, true);
    out_ += "\\cr\r";
  }
  // This test must mirror the opening branches above, or the braces no longer balance.
  if (align == 1 || align == 2 || braces) out_ += "\r}";
  if (style_brace) out_ += "\r}";
}

// Nodes of other kinds write nothing, not even an empty pair of braces.
void plain_tex_writer::write_child_box(const ceq* n) {
  if (!n) return;
  if (n->kind == ceq_kind_multibox) {
    write_multibox(n, false, true);
  } else if (n->kind == ceq_kind_box) {
    write_box(n, false, true);
  }
}

// Each pass handles nodes that have exactly the bits of the group and recurses for nodes with
// more. With group 0 and siblings A (0x8), B (0x8 and 0x40) and C (none), A starts a call for 0x8,
// B a further one for 0x48, and C returns control to the outer call. Groups do not nest in the
// output: B gets its class and font words in full, after A's brace has closed.
const ceq* plain_tex_writer::write_run_group(const ceq* n, const ceq* stop, uint32_t group, const ceq* reference) {
  const ceq* end = stop ? stop->next : nullptr;
  const uint32_t c = group & group_bits;
  const uint32_t other = group_bits & ~group;
  while (n && n != end) {
    if ((bits(n) & group) != c) return n;
    while (n && n != end && (bits(n) & group) == c && !(bits(n) & other)) {
      // Same bits and same values as the reference box: the words written for the box already
      // cover this run.
      if (c == (bits(reference) & group) && same_attributes(n, reference)) {
        n = write_run(n, stop, group, other);
        continue;
      }
      if (group & k_math_style) out_ += "\\mathstyle";
      if (group & k_level) out_ += tex_level_word(n->level);
      if (group & k_class) out_ += tex_class_word(n->spacing_class);
      // A group made only by bit 0x4 gets neither a word nor braces.
      const bool brace = (group & braced_bits) != 0;
      if (brace) out_ += '{';
      if (group & k_font_style) out_ += tex_font_style_word(n->font.face_flags);
      n = write_run(n, stop, group, other);
      if (brace) out_ += '}';
    }
    if (!n || n == end || (bits(n) & group) != c) continue;
    // Extra bits: group by those that the longest stretch of siblings shares.
    uint32_t picked = 0;
    int32_t best = 0;
    for (uint32_t bit = 0x2; bit <= 0x40; bit <<= 1) {
      if (!(other & bit) || !(bits(n) & bit)) continue;
      int32_t count = 0;
      // The count starts at n, so equal counts mean the same stretch, and those bits are merged
      // into one group. Two siblings that both carry 0x8 and 0x40 form one group 0x48 at once.
      for (const ceq* s = n; s && s != end && (bits(s) & bit); s = s->next) ++count;
      if (count > best) {
        best = count;
        picked = bit;
      } else if (count == best) {
        picked |= bit;
      }
    }
    if (picked == 0) {
      // Only the bit no group is made for (0x10000): the node alone, ungrouped.
      write_node(n);
      n = n->next;
      continue;
    }
    // The picked bits are all set on n, so the call writes at least this node and the loop
    // advances. Each level adds a bit, which limits the depth.
    n = write_run_group(n, stop, group | picked, reference);
  }
  return n;
}

// Stays within one set of attributes, so the caller's words and brace hold for all it writes. The
// last node is fixed first and also bounds the function words, which therefore cannot run past the
// closing brace.
const ceq* plain_tex_writer::write_run(const ceq* n, const ceq* stop, uint32_t group, uint32_t other) {
  const ceq* end = stop ? stop->next : nullptr;
  const ceq* start = n;
  // The run's last node: siblings with the start's attributes and bits.
  const ceq* last = n;
  while (last->next && last->next != end && same_attributes(last->next, start) &&
         (bits(last->next) & group) == (bits(start) & group) && !(bits(last->next) & other)) {
    last = last->next;
  }
  while (n && n != last->next) {
    if (is_function_letter(n)) {
      n = write_function_word(n, last);
      continue;
    }
    // Braces make this template one unit for the template of subtype 15 to 17 that follows. If
    // that one lies beyond the run, no braces are added.
    if (n->kind == ceq_kind_template && is_template(n->next, 15, 17) && n->next != last->next) {
      out_ += '{';
      write_node(n);
      out_ += '}';
    } else {
      write_node(n);
    }
    n = n->next;
  }
  return n;
}

// Collects adjacent function letters and consumes them piece by piece, trying a whole keyword,
// then a symbol name, then the longest function name, and last a plain backslash word. If the
// table holds "sin" and nothing longer fits, "sinx" becomes "\sin" followed by "\x".
const ceq* plain_tex_writer::write_function_word(const ceq* first, const ceq* stop) {
  const ceq* end = stop ? stop->next : nullptr;
  const uint32_t fb = bits(first);
  std::vector<const ceq*> letters;
  for (const ceq* n = first; n && n != end && is_function_letter(n) && same_attributes(n, first) &&
                             !(bits(n) & ~fb);
       n = n->next) {
    letters.push_back(n);
  }
  const int32_t style = doc_.get_style(1).face & 3;
  static constexpr std::array<const char*, 4> open = {"\\rm{", "\\bf{", "\\it{", "\\it{\\bf{"};
  const char* close = style == 3 ? "}}" : "}";
  size_t at = 0;
  while (at < letters.size()) {
    std::string run;
    for (size_t i = at; i < letters.size() && !first_accent(letters[i]); ++i) {
      run.push_back(static_cast<char>(letters[i]->value));
    }
    // Text that matches a keyword would be read back as that command, so it is written as literal
    // letters in the font of style 1.
    if (!run.empty() && tex_find_keyword("\\" + run) >= 0) {
      out_ += open[style] + run + close;
      at += run.size();
      continue;
    }
    std::string plain;
    // Here the candidate also ends at the first letter with bit 0x4, so it may be shorter than the
    // run tested above.
    for (size_t i = at; i < at + run.size() && !(letters[i]->flags & 0x4); ++i) {
      plain.push_back(static_cast<char>(letters[i]->value));
    }
    if (!plain.empty() && tex_find_symbol("\\" + plain) >= 0) {
      out_ += open[style] + plain + close;
      at += plain.size();
      continue;
    }
    std::string bare;
    // A letter with any explicit group bit ends the candidate, so a function command cannot
    // swallow individually formatted letters.
    for (size_t i = at; i < letters.size() && !(bits(letters[i]) & group_bits); ++i) {
      bare.push_back(static_cast<char>(letters[i]->value));
    }
    size_t best = 0;
    const char* best_name = nullptr;
    for (int32_t f = 0; f < ceqn_table::function_count; ++f) {
      const mystring& name = ceqn_table::get_function(f).name;
      const size_t len = name.length();
      // Only a strictly longer name replaces the best one, so "sinh" wins over "sin" whatever the
      // table order.
      if (len > best && len <= bare.size() && bare.compare(0, len, name.data(), len) == 0) {
        best = len;
        best_name = name.data();
      }
    }
    if (best_name) {
      out_ += "\\";
      out_.append(best_name, best);
      at += best;
      continue;
    }
    out_ += "\\";
    // Takes all remaining letters, which ends the outer loop. The backslash just written is no
    // letter, so write_char puts no space after it.
    for (; at < letters.size(); ++at) write_char(letters[at]);
  }
  const ceq* after = letters.empty() ? first->next : letters.back()->next;
  const bool ends_box = !after;
  const ceq* box = first->parent;
  // A following letter would be read as part of the control word. At the end of a nested box the
  // next text is unknown here, so the space is written there too.
  if ((after && is_function_letter(after)) || (after && after->kind == ceq_kind_char && after->subtype == 0 &&
                                               is_letter(after->value)) ||
      (ends_box && box && box != doc_.root)) {
    out_ += ' ';
  }
  return after;
}

void plain_tex_writer::write_node(const ceq* n) {
  if (!n) return;
  switch (n->kind) {
    case ceq_kind_template:
      write_template(n);
      break;
    case ceq_kind_char:
      write_char(n);
      break;
    case ceq_kind_accent:
      write_accent_command(n);
      break;
    case ceq_kind_integral:
      if (n->subtype == 0) write_integral_signs(n);
      break;
    case ceq_kind_mathstrut:
    case ceq_kind_mathstrut_ascent:
    case ceq_kind_mathstrut_descent:
      out_ += "\\mathstrut";
      break;
    case ceq_kind_vphantom: {
      out_ += "\\vphantom";
      const auto* phantom = node_info_as<cinfo_phantom>(n);
      const ceq* box = phantom ? phantom->content : nullptr;
      if (box && box->kind == ceq_kind_multibox) {
        // Phantom content is written as top level, so its attributes are spelled out in full
        // instead of being compared with a parent.
        write_multibox(box, true, true);
      } else if (box && box->kind == ceq_kind_box) {
        write_box(box, true, true);
      }
      break;
    }
    case ceq_kind_align:
      out_ += '&';
      break;
    case ceq_kind_space:
      out_ += tex_space_word(n->subtype);
      break;
    case ceq_kind_hfill:
      out_ += "\\hfill";
      break;
    default:
      break;
  }
}

// Writes the outermost accent first and opens a brace for each accent after the first;
// write_accent_suffix closes them. Two over-accents with words W1 and W2 on x give W2{W1 x}. Both
// methods stop at 64 accents, and the limits must stay equal for the braces to balance.
void plain_tex_writer::write_accent_prefix(const ceq* a1) {
  std::vector<const ceq*> chain;
  for (const ceq* a = a1; a && chain.size() < 64; a = a->next_accent) chain.push_back(a);
  for (size_t k = chain.size(); k >= 1; --k) {
    if (is_over_accent(chain[k - 1])) out_ += tex_over_accent_word(accent_type(chain[k - 1]));
    if (k > 1) out_ += '{';
  }
}

void plain_tex_writer::write_accent_suffix(const ceq* a1) {
  size_t k = 1;
  for (const ceq* a = a1; a && k <= 64; a = a->next_accent, ++k) {
    // Closing before the word puts a right accent after the group it applies to.
    if (k > 1) out_ += '}';
    if (is_right_accent(a)) out_ += tex_right_accent_word(accent_type(a));
  }
}

void plain_tex_writer::write_plain_code(const ceq* n) {
  const auto code = static_cast<uint32_t>(n->value);
  if (n->subtype == 3) {
    // A wide character is two bytes, high byte first, and skips the escaping below.
    out_ += static_cast<char>((code >> 8) & 0xFF);
    out_ += static_cast<char>(code & 0xFF);
    return;
  }
  const uint32_t byte = n->subtype == 5 ? '?' : code > 255 ? unicode_to_cp1252(static_cast<uint16_t>(code)) : code;
  // A converted code that still does not fit in one byte becomes "?".
  const char c = byte > 255 ? '?' : static_cast<char>(byte);
  switch (c) {
    // "%" would start a comment and "#" is a parameter character.
    case '$': case '&': case '^': case '_': case '{': case '}': case '%': case '#':
      out_ += '\\';
      out_ += c;
      return;
    case '\\':
      out_ += "\\backslash ";
      return;
    default:
      break;
  }
  const ceq* a1 = first_accent(n);
  // Separates the character from the accent word before it, which would otherwise absorb a letter.
  // The escaped characters above start with a backslash and need no space.
  if (a1 && !is_right_accent(a1)) out_ += ' ';
  out_ += c;
}

void plain_tex_writer::write_char(const ceq* n) {
  if (!n) return;
  const ceq* a1 = first_accent(n);
  const bool brace = (a1 && is_template(n->next, 15, 17)) || is_template(n->prev, 18, 20);
  if (brace) out_ += '{';
  if (is_plain_char(n)) {
    // The letter at the end of the output may close a control word, which this character would
    // extend. After another plain character no space is needed, so "xy" stays together.
    if (!is_plain_char(n->prev) && !out_.empty() && is_letter(static_cast<unsigned char>(out_.back()))) {
      out_ += ' ';
    }
    if (a1) write_accent_prefix(a1);
    write_plain_code(n);
    if (a1) write_accent_suffix(a1);
  } else if (n->subtype == 2) {
    const char* name = ceqn_table::get_symbol(n->value).name;
    if (a1) {
      write_accent_prefix(a1);
      out_ += name;
      // With an accent the table name is used even for the three symbols that otherwise shrink to
      // a single character.
      write_accent_suffix(a1);
    } else if (n->value == 187) {
      out_ += '=';
    } else if (n->value == 291) {
      out_ += '-';
    } else if (n->value == 378) {
      out_ += '+';
    } else {
      out_ += name;
    }
  }
  if (brace) out_ += '}';
}

// For an accent that stands as a node of its own: only its word is written, without braces or a
// base character.
void plain_tex_writer::write_accent_command(const ceq* a) {
  if (!a) return;
  if (is_over_accent(a)) {
    out_ += tex_over_accent_word(accent_type(a));
  } else if (is_right_accent(a)) {
    out_ += tex_right_accent_word(accent_type(a));
  }
}
