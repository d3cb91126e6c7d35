// The template table of the Plain TeX writer: each template subtype's TeX
// form around its children, and the matrix and integral signs.
#include <vector>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_align.h"
#include "core/model/cinfo_largeop.h"
#include "core/model/cinfo_matrix.h"
#include "elements/largeop_native.h"
#include "export/tex/plain_tex_words.h"
#include "export/tex/plain_tex_writer.h"

namespace {

// The template's children C1, C2, ... (null past the last).
struct children {
  // Stops after eight children, which is enough because the template table reads no further than
  // C4. Matrices walk their own children and are not bound by this limit.
  explicit children(const ceq* t) {
    for (const ceq* c = t->child; c && list.size() < 8; c = c->next) list.push_back(c);
  }
  // Counts from 1, so c[1] is the first child; 0 or an index past the end gives null.
  const ceq* operator[](size_t i) const { return i >= 1 && i <= list.size() ? list[i - 1] : nullptr; }
  std::vector<const ceq*> list;
};

// The -1 for a null or non-variable node matches no case in the word lookups, so a missing arrow
// gives an empty word and a missing fence the delimiter ".".
int32_t glyph_subtype(const ceq* n) { return n && n->kind == ceq_kind_variable ? n->subtype : -1; }

int32_t align_of(const ceq* t) {
  const auto* info = node_info_as<cinfo_align>(t);
  return info ? info->align : 0;
}

const char* long_arrow_word(const ceq* glyph) {
  switch (glyph_subtype(glyph)) {
    case 29: return "\\longleftarrow";
    case 30: return "\\longrightarrow";
    case 31: return "\\longleftrightarrow";
    default: return "";
  }
}

const char* operator_name(const ceq* op) {
  const auto* info = node_info_as<cinfo_largeop>(op);
  return info ? ceqn_table::get_symbol(info->symbol).name : "";
}

}  // namespace

// Handles two kinds of sign node. A variable of subtype 1 carries its count in value, so 3 writes
// \xiiint and a value outside 1 to 5 writes nothing. An integral node takes the count from its
// operator data, or 1 without it.
void plain_tex_writer::write_integral_signs(const ceq* n) {
  if (!n) return;
  if (n->kind == ceq_kind_variable && n->subtype == 1) {
    static constexpr const char* words[] = {"\\xint", "\\xiint", "\\xiiint", "\\xiiiint", "\\xiiiiint"};
    if (n->value >= 1 && n->value <= 5) out() += words[n->value - 1];
  } else if (n->kind == ceq_kind_integral && n->subtype == 0) {
    const auto* info = node_info_as<cinfo_largeop>(n);
    const int32_t count = largeop_native::clamp_limits(info ? info->limits : 1);
    out() += "\\int";
    // Repeats the sign with three negative thin spaces between neighbours to pull them together: a
    // count of 2 gives \int\!\!\!\int.
    for (int32_t i = 1; i < count; ++i) out() += "\\!\\!\\!\\int";
  }
}

// The tree holds a matrix by columns but TeX wants rows, so the cells are gathered first and then
// read across. Columns (a, c) and (b, d) come out as a row with a and b, then a row with c and d.
void plain_tex_writer::write_matrix(const ceq* m) {
  const auto* info = node_info_as<cinfo_matrix>(m);
  // Columns and their cells, of any size.
  std::vector<std::vector<const ceq*>> columns;
  for (const ceq* col = m->child; col; col = col->next) {
    std::vector<const ceq*> cells;
    for (const ceq* cell = col->child; cell; cell = cell->next) cells.push_back(cell);
    columns.push_back(std::move(cells));
  }
  out() += "\\matrix";
  // The defaults 1 and 0 match none of the four tests below, so a matrix without data gets a bare
  // \matrix.
  const int32_t horizontal = info ? info->column_align : 1;
  const int32_t vertical = info ? info->column_value : 0;
  if (horizontal == 0) out() += "\\eqleft";
  if (horizontal == 2) out() += "\\eqright";
  if (vertical == 1) out() += "\\eqtop";
  if (vertical == 2) out() += "\\eqbottom";
  out() += "{\r";
  // The last column sets the number of rows.
  const size_t rows = columns.empty() ? 0 : columns.back().size();
  for (size_t r = 0; r < rows; ++r) {
    out() += '{';
    for (size_t c = 0; c < columns.size(); ++c) {
      // The separator goes out even when this column has no cell in the row, which keeps later
      // cells in their own columns.
      if (c) out() += '&';
      const ceq* cell = r < columns[c].size() ? columns[c][r] : nullptr;
      if (cell && cell->kind == ceq_kind_multibox) {
        write_multibox(cell, false, true);
      } else if (cell) {
        write_box(cell, false, false);
      }
    }
    out() += "}\\cr\r";
  }
  out() += '}';
}

// Picks the TeX form by subtype and writes the children in the order TeX needs, which often
// differs from their order in the tree. The reference o is held for the whole call, so the child
// writers must append to that same string; the root index below depends on it.
void plain_tex_writer::write_template(const ceq* t) {
  const children c(t);
  std::string& o = out();
  auto box = [&](size_t i) { write_child_box(c[i]); };
  auto signs = [&](size_t i) { write_integral_signs(c[i]); };
  auto accent = [&](size_t i) { write_accent_command(c[i]); };
  switch (t->subtype) {
    case 0: o += "\\left"; o += tex_delimiter_word(glyph_subtype(c[2])); box(1); o += "\\right"; o += tex_delimiter_word(glyph_subtype(c[3])); break;
    // TeX requires \left and \right in pairs, so a one-sided fence closes the other side with the
    // invisible delimiter ".".
    case 1: o += "\\left"; o += tex_delimiter_word(glyph_subtype(c[2])); box(1); o += "\\right."; break;
    case 2: o += "\\left."; box(1); o += "\\right"; o += tex_delimiter_word(glyph_subtype(c[2])); break;
    case 3: o += "\\overbrace"; box(1); o += '^'; box(2); break;
    case 4: o += "\\underbrace"; box(1); o += '_'; box(2); break;
    case 5: {
      o += '{';
      box(1);
      // Glyphs 24 and 57 are the two that tex_delimiter_word also writes as a double bar. They
      // select the second row and the alignment selects the column: glyph 57 with alignment 1
      // gives \bparallel. An alignment outside 0 to 2 writes no bar.
      const bool parallel = glyph_subtype(c[3]) == 24 || glyph_subtype(c[3]) == 57;
      static constexpr const char* bars[2][3] = {{"\\mid", "\\bmid", "\\cmid"},
                                                 {"\\parallel", "\\bparallel", "\\cparallel"}};
      const int32_t a = align_of(t);
      if (a >= 0 && a <= 2) o += bars[parallel ? 1 : 0][a];
      box(2);
      o += '}';
      break;
    }
    // \over splits the whole group around it, so the outer braces confine the fraction to its two
    // parts. C2 is written first and is therefore the numerator.
    case 6: o += '{'; box(2); o += "\\over"; box(1); o += '}'; break;
    case 7: o += '{'; box(2); o += "\\tover"; box(1); o += '}'; break;
    case 8: o += '{'; box(1); o += "\\diag"; box(2); o += '}'; break;
    case 9: o += '{'; box(1); o += "\\tdiag"; box(2); o += '}'; break;
    case 10: o += '{'; box(1); o += "\\slash"; box(2); o += '}'; break;
    case 11: o += align_of(t) == 1 ? "\\csqrt" : "\\sqrt"; box(1); break;
    case 12:
      if (bracket_root()) {
        o += align_of(t) == 1 ? "\\csqrt" : "\\sqrt";
        // Remembers where the index begins so that its braces can be changed in place once it is
        // written: {3} becomes [3], giving \sqrt[3]. An index that writes nothing leaves the text
        // before it untouched.
        const size_t start = o.size();
        box(2);
        // The index's outer braces become brackets.
        if (o.size() > start && o[start] == '{') o[start] = '[';
        if (o.size() > start && o.back() == '}') o.back() = ']';
        box(1);
      } else {
        o += align_of(t) == 1 ? "\\croot" : "\\root";
        box(2);
        o += "\\of";
        box(1);
      }
      break;
    case 13: o += "\\division"; box(1); break;
    case 14: o += "\\division"; box(1); o += '^'; box(2); break;
    // Subtypes 15 to 17 write no base, so their scripts attach to whatever was written just before
    // them.
    case 15: o += '_'; box(1); o += '^'; box(2); break;
    case 16: o += '_'; box(1); break;
    case 17: o += '^'; box(1); break;
    // The empty group serves as the base here, which keeps the scripts from attaching to the
    // preceding item.
    case 18: o += "{}_"; box(1); o += '^'; box(2); break;
    case 19: o += "{}_"; box(1); break;
    case 20: o += "{}^"; box(1); break;
    case 21: box(1); o += "\\limits_"; box(2); o += '^'; box(3); break;
    case 22: box(1); o += "\\limits_"; box(2); break;
    case 23: box(1); o += "\\limits^"; box(2); break;
    // \mathop makes C1 an operator. Without \limits, TeX places the scripts above and below only
    // in display style; subtypes 27 to 29 force that placement.
    case 24: o += "\\mathop"; box(1); o += '_'; box(2); o += '^'; box(3); break;
    case 25: o += "\\mathop"; box(1); o += '_'; box(2); break;
    case 26: o += "\\mathop"; box(1); o += '^'; box(2); break;
    case 27: o += "\\mathop"; box(1); o += "\\limits_"; box(2); o += '^'; box(3); break;
    case 28: o += "\\mathop"; box(1); o += "\\limits_"; box(2); break;
    case 29: o += "\\mathop"; box(1); o += "\\limits^"; box(2); break;
    // The sign is the last child, after the limits, yet must be written first. Its number
    // therefore grows with the limits: C2 with none, C3 with one, C4 with two. The named operators
    // in 35 to 39 follow the same layout.
    case 30: signs(2); box(1); break;
    case 31: signs(3); o += '_'; box(2); box(1); break;
    case 32: signs(4); o += '_'; box(2); o += '^'; box(3); box(1); break;
    case 33: signs(3); o += "\\limits_"; box(2); box(1); break;
    case 34: signs(4); o += "\\limits_"; box(2); o += '^'; box(3); box(1); break;
    case 35: o += operator_name(c[2]); box(1); break;
    // \nolimits keeps the limits beside the operator even in display style.
    case 36: o += operator_name(c[3]); o += "\\nolimits_"; box(2); box(1); break;
    case 37: o += operator_name(c[4]); o += "\\nolimits_"; box(2); o += '^'; box(3); box(1); break;
    case 38: o += operator_name(c[3]); o += "\\limits_"; box(2); box(1); break;
    case 39: o += operator_name(c[4]); o += "\\limits_"; box(2); o += '^'; box(3); box(1); break;
    case 40: o += long_arrow_word(c[3]); o += "\\limits_"; box(1); o += '^'; box(2); break;
    case 41: o += long_arrow_word(c[2]); o += "\\limits_"; box(1); break;
    case 42: o += long_arrow_word(c[2]); o += "\\limits^"; box(1); break;
    case 43:
    case 44: {
      const char* side = t->subtype == 43 ? "\\under" : "\\over";
      switch (glyph_subtype(c[2])) {
        case 29: o += side; o += "leftarrow"; break;
        case 30: o += side; o += "rightarrow"; break;
        case 31: o += side; o += "leftrightarrow"; break;
        default: break;
      }
      box(1);
      break;
    }
    case 45:
    case 46: {
      // The glyph names the word: under-glyphs below, over-glyphs above.
      const bool under = t->subtype == 45;
      // Braces, brackets and parens have separate glyphs for each side, so glyph 17 gives
      // \overbracket in subtype 46 but no word in 45. Glyphs 23 and 25 serve both sides.
      const int32_t g = glyph_subtype(c[2]);
      if (g == (under ? 16 : 15)) o += under ? "\\underbrace" : "\\overbrace";
      if (g == (under ? 18 : 17)) o += under ? "\\underbracket" : "\\overbracket";
      if (g == (under ? 20 : 19)) o += under ? "\\underparen" : "\\overparen";
      if (g == 23) o += under ? "\\underline" : "\\overline";
      if (g == 25) o += under ? "\\undereq" : "\\overeq";
      box(1);
      break;
    }
    case 47: write_matrix(t); break;
    case 48:
    case 49: accent(2); box(1); break;
    // This accent follows its base, while the two subtypes above write theirs in front.
    case 50: box(1); accent(2); break;
    case 51: box(1); break;
    // Here \over is the separator that plain TeX's \buildrel expects, not a fraction, so no outer
    // braces are needed. C2 ends up above C1.
    case 52: o += "\\buildrel"; box(2); o += "\\over"; box(1); break;
    case 53:
      if (c[2] && c[2]->value == 523) o += "\\widehat";
      if (c[2] && c[2]->value == 525) o += "\\widetriangle";
      box(1);
      break;
    case 54: o += "\\rdivision"; box(1); break;
    case 55: o += "\\rdivision"; box(1); o += '_'; box(2); break;
    case 56:
    case 57:
    case 58:
    // The marker shows that the template has no TeX form, and C1 is still written so that its
    // content is kept.
    case 59: o += "\\unsupported_template"; box(1); break;
    case 60: o += "\\rdivision"; box(1); break;
    default: break;  // 61 to 63 and unknown subtypes write nothing
  }
}
