// Fences, braces, wide accents and long-division signs drawn with characters
// of the equation fonts: one character stretched to the box when the glyph
// was sized to a whole glyph, pieces otherwise.
#include <string_view>

#include "core/base/mychar.h"
#include "core/base/mystring.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_table.h"
#include "core/model/cinfo_stretch.h"
#include "export/eps/eps_context.h"
#include "export/eps/eps_glyph_writers.h"
#include "export/eps/eps_text.h"
#include "export/eps/eps_text_format.h"
#include "export/eps/epsf_item.h"

namespace {

// Selects the piece writer for a row. With none the character is drawn whole, whatever the stretch
// info of the node says.
enum class pieces_kind { none, vertical, vertical_brace, horizontal, horizontal_brace };

// One drawable sign: the subtype it answers to, the symbol for the whole character and the symbols
// of its pieces. The order of the pieces depends on the kind: plain kinds hold start, extension
// and end, while brace kinds hold start, middle, end and extension. Floors and ceilings have no
// hook on one side, so they repeat the extension piece there.
struct fence_row {
  int32_t subtype;
  const char* whole;
  pieces_kind kind;
  const char* p1;
  const char* p2;
  const char* p3;
  const char* p4;
};

// clang-format off
constexpr fence_row k_fences[] = {
  {3, "\\lparen", pieces_kind::vertical, "\\parenlefttp", "\\parenleftex", "\\parenleftbt", nullptr},
  {4, "\\rparen", pieces_kind::vertical, "\\parenrighttp", "\\parenrightex", "\\parenrightbt", nullptr},
  {5, "\\lbracket", pieces_kind::vertical, "\\bracketlefttp", "\\bracketleftex", "\\bracketleftbt", nullptr},
  {6, "\\rbracket", pieces_kind::vertical, "\\bracketrighttp", "\\bracketrightex", "\\bracketrightbt", nullptr},
  {7, "\\lbrace", pieces_kind::vertical_brace, "\\bracelefttp", "\\braceleftmid", "\\braceleftbt", "\\braceleftex"},
  {8, "\\rbrace", pieces_kind::vertical_brace, "\\bracerighttp", "\\bracerightmid", "\\bracerightbt", "\\bracerightex"},
  {11, "\\lfloor", pieces_kind::vertical, "\\bracketleftex", "\\bracketleftex", "\\bracketleftbt", nullptr},
  {12, "\\rfloor", pieces_kind::vertical, "\\bracketrightex", "\\bracketrightex", "\\bracketrightbt", nullptr},
  {13, "\\lceil", pieces_kind::vertical, "\\bracketlefttp", "\\bracketleftex", "\\bracketleftex", nullptr},
  {14, "\\rceil", pieces_kind::vertical, "\\bracketrighttp", "\\bracketrightex", "\\bracketrightex", nullptr},
  {15, "\\overbrace", pieces_kind::horizontal_brace, "\\overbracetp", "\\overbracemid", "\\overbracebt", "\\overbraceex"},
  {16, "\\underbrace", pieces_kind::horizontal_brace, "\\underbracetp", "\\underbracemid", "\\underbracebt", "\\underbraceex"},
  {17, "\\overbracket", pieces_kind::horizontal, "\\overbrackettp", "\\overbracketex", "\\overbracketbt", nullptr},
  {18, "\\underbracket", pieces_kind::horizontal, "\\underbrackettp", "\\underbracketex", "\\underbracketbt", nullptr},
  {19, "\\overparen", pieces_kind::horizontal, "\\overparentp", "\\overparenex", "\\overparenbt", nullptr},
  {20, "\\underparen", pieces_kind::horizontal, "\\underparentp", "\\underparenex", "\\underparenbt", nullptr},
  {33, "\\lbbracket", pieces_kind::vertical, "\\bbracketlefttp", "\\bbracketleftex", "\\bbracketleftbt", nullptr},
  // The fallback glyph, drawn as the left double bracket it is sized as.
  {-1, "\\lbbracket", pieces_kind::vertical, "\\bbracketlefttp", "\\bbracketleftex", "\\bbracketleftbt", nullptr},
  {34, "\\rbbracket", pieces_kind::vertical, "\\bbracketrighttp", "\\bbracketrightex", "\\bbracketrightbt", nullptr},
  {39, "\\lopenbracket", pieces_kind::vertical, "\\openbracketlefttp", "\\openbracketleftex", "\\openbracketleftbt", nullptr},
  {40, "\\ropenbracket", pieces_kind::vertical, "\\openbracketrighttp", "\\openbracketrightex", "\\openbracketrightbt", nullptr},
  {41, "\\widetilde", pieces_kind::none, nullptr, nullptr, nullptr, nullptr},
  {42, "\\widevarhat", pieces_kind::none, nullptr, nullptr, nullptr, nullptr},
};
// clang-format on

int32_t id_of(const char* name) { return name ? ceqn_table::find_symbol(name) : -1; }

// The length is passed along, so the name needs no terminator; the guard keeps a null pointer away
// from the string constructor.
std::string face_of_slot(const ceqn& doc, int32_t slot) {
  const mystring& f = doc.get_font_name(slot);
  return std::string(f.data() ? f.data() : "", f.length());
}

// Resolves the symbol names and passes them on in row order, which has to match the parameter
// order of each piece writer. The none case is not reached from eps_write_fence, which draws such
// rows whole.
void write_pieces(eps_context& run, std::string& out, const epsf_t* p, const fence_row& row) {
  switch (row.kind) {
    case pieces_kind::vertical:
      eps_vertical_pieces(run, out, p, id_of(row.p1), id_of(row.p2), id_of(row.p3));
      break;
    case pieces_kind::vertical_brace:
      eps_vertical_brace_pieces(run, out, p, id_of(row.p1), id_of(row.p2), id_of(row.p3), id_of(row.p4));
      break;
    case pieces_kind::horizontal:
      eps_horizontal_pieces(run, out, p, id_of(row.p1), id_of(row.p2), id_of(row.p3));
      break;
    case pieces_kind::horizontal_brace:
      eps_horizontal_brace_pieces(run, out, p, id_of(row.p1), id_of(row.p2), id_of(row.p3), id_of(row.p4));
      break;
    case pieces_kind::none:
      break;
  }
}

}  // namespace

// Writes each item either in pieces or as one stretched character. The list ends at a null item or
// at the first item without a node.
void eps_write_fence(eps_context& run, std::string& out, epsf_t* first) {
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const ceq* n = p->node;
    const fence_row* row = nullptr;
    // The loop runs on after a match; the subtypes in the table are distinct, so at most one row
    // can match.
    for (const fence_row& r : k_fences) {
      if (r.subtype == n->subtype) row = &r;
    }
    // A subtype without a row writes nothing, and the items after it are still drawn.
    if (!row) continue;
    const auto* st = node_info_as<cinfo_stretch>(n);
    // Pieces are also used when the node has no stretch info; the whole character needs its
    // whole_glyph flag, except for the wide accents, which have no pieces.
    if (row->kind != pieces_kind::none && !(st && st->whole_glyph)) {
      write_pieces(run, out, p, *row);
      continue;
    }
    const ceqn_symbol& whole = run.doc.get_variant_symbol(id_of(row->whole));
    // The variants follow the base character in the font: variant 2 is the code plus 2, and a node
    // without stretch info takes the base itself.
    const uint32_t code = whole.code + static_cast<uint32_t>(st ? st->variant : 0);
    // The size is cut to a whole number, so 11.5 becomes 11; the box sets how far the character is
    // stretched.
    const auto size = static_cast<float>(static_cast<int32_t>(run.doc.get_node_font_size(n)));
    eps_stretched_char(run, out, p->box, face_of_slot(run.doc, whole.font_slot), run.doc.get_node_face_flags(n),
                       size, code);
  }
}

// Draws each division sign as a straight rule with a right parenthesis stretched against it. The
// parenthesis symbol and its face are the same for the whole list and are looked up once, before
// the loop.
void eps_write_division(eps_context& run, std::string& out, epsf_t* first) {
  if (!first || !first->node) return;
  const ceqn_symbol& paren = run.doc.get_variant_symbol(id_of("\\rparen"));
  const std::string face = face_of_slot(run.doc, paren.font_slot);
  for (epsf_t* p = first; p && p->node; p = p->next) {
    const ceq* n = p->node;
    const myrect& b = p->box;
    // The low 32 bits of the node's value are the thickness of the rule in layout units.
    const auto t = static_cast<int32_t>(static_cast<uint32_t>(n->value));
    const bool right_to_left = n->subtype == 35;
    // The rule lies inside the box, along the top or, for subtype 35, along the bottom. With top
    // 0, bottom 400 and thickness 20 it covers 0 to 20, or 380 to 400.
    append_points(out, {static_cast<double>(b.left), right_to_left ? static_cast<double>(b.bottom) - t : static_cast<double>(b.top), static_cast<double>(b.right),
                        right_to_left ? static_cast<double>(b.bottom) : static_cast<double>(b.top) + t});
    out += "BUZ0line\r";
    // Without the mark the procedure set would lack the group that BUZ0line needs.
    run.mark(eps_proc::line);
    const float size = run.doc.get_node_font_size(n);
    mychar c;
    c.face.assign_bytes(face.data(), static_cast<uint32_t>(face.size()));
    // A size of zero or less leaves the character at its default size.
    if (size > 0) c.size = size;
    c.code = paren.code;
    // Face, size and code must be set before this call. The measure is taken at 3200, the zoom of
    // the export layout, so the ink width is in the same units as the box.
    c.measure(3200.0f);
    const int32_t wg = c.ink.width();
    // The parenthesis overlaps the rule by 4 units, so that no gap shows between them. In the
    // example above it spans 16 to 400 against a rule ending at 20, or 0 to 384 against one
    // starting at 380. It begins 6 or 7 units left of the box, less than a quarter of a point, and
    // its right edge lies the ink width less 1 further on.
    const myrect glyph = right_to_left ? myrect(b.left - 6, b.top, b.left - 6 + wg - 1, b.bottom + 4 - t)
                                       : myrect(b.left - 7, b.top + t - 4, b.left - 7 + wg - 1, b.bottom);
    // Face flags 0 are passed here, not those of the node, to match the face measured above.
    eps_stretched_char(run, out, glyph, face, 0, static_cast<float>(static_cast<int32_t>(size)), paren.code);
  }
}
