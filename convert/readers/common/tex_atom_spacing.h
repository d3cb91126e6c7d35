#pragma once
// The room TeX gives an atom by its neighbours where the editor's own rules
// (its gap table and the spacing classes of characters) would set it apart
// otherwise, written into the tree a LaTeX read built (a MathML read takes
// the operator names' spaces alone):
// - a binary sign after an opening, a punctuation mark, an operator, a
//   relation or another sign is the sign of what follows it: it is marked
//   ordinary, as TeX makes it ("(-1)", "[-1, 1]", "= -x");
// - an operator name stands a thin space from the ordinary atom after it
//   ("\det A", "\sin y", "\lim_{x\to0} f"), as TeX sets an operator before
//   an ordinary atom; the editor's own gap measures from the glyphs' natural
//   advance and lets a slanted letter lean into the name;
// - outside script style, a punctuation mark stands a thin space from what
//   follows it ("(x, y)"), where the editor's gap is an eighth of an em;
// - in a row whose characters carry TeX's script size themselves, signs and
//   relations stand without their room, as in TeX's script style: the
//   editor would give them the room of the full size.
// What the editor spaces as TeX does by itself is left alone.
#include <cstdint>
#include <unordered_set>

class CMlBase;
class CMlFence;
class CMlTemplate;

// The rows a read set in script style, each with everything it holds:
// those at the editor's script level (scripts, limits, small fractions'
// parts) and those whose characters carry TeX's script size themselves (the
// parts of a fraction in text style, "smallmatrix" cells).
struct script_rows {
  std::unordered_set<const CMlTemplate*> at_script_level;
  std::unordered_set<const CMlTemplate*> at_script_size;
  void clear() {
    at_script_level.clear();
    at_script_size.clear();
  }
};

// Walks the tree under `root`; `thin_space_kind` is the space kind of a thin
// space for the target (-1: none is added).
void space_atoms_as_tex(CMlTemplate& root, int32_t thin_space_kind, const script_rows& scripts);
// The operator names' thin spaces alone, for markup that spaces its signs
// itself (MathML names its function applications).
void space_operator_names(CMlTemplate& root, int32_t thin_space_kind);

// Where the operand of a closing delimiter set at the end of `row` begins
// (the index of its first child): "f(x)" of "f(x)\Big|_{x=0}". It runs back
// to the nearest relation, punctuation mark or opening without its closing,
// or to the row's start.
int evaluated_operand_start(const CMlTemplate& row);

// A pair of delimiters round its content ("\left(...\right)", a matrix's
// parentheses): an inner atom to TeX.
bool is_delimited_group(const CMlBase* node);

// The room, in em, that TeX sets between two delimited groups side by side
// outside script style: its thin space between inner atoms and the outer
// sides of their delimiters, which the editor's fences would let touch.
double delimited_group_room(const CMlFence& left, const CMlFence& right);
