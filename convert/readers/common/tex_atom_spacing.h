#pragma once
// The room TeX gives an atom by its neighbours where the editor's own rules
// (its gap table and the spacing classes of characters) would set it apart
// otherwise, written into the tree a reader built:
// - a binary sign after an opening, a punctuation mark, an operator, a
//   relation or another sign is the sign of what follows it: it is marked
//   ordinary, as TeX makes it ("(-1)", "[-1, 1]", "= -x");
// - an operator name (a run in the function style) stands a thin space from
//   the ordinary atom after it ("\det A", "\sin y", "\lim_{x\to0} f"), as
//   TeX sets an operator before an ordinary atom; the editor's own gap
//   measures from the glyphs' natural advance and lets a slanted letter lean
//   into the name.
// What the editor spaces as TeX does by itself is left alone.
#include <cstdint>

class CMlTemplate;

// Walks the tree under `root`; `thin_space_kind` is the space kind of a thin
// space for the target (-1: no operator name gets one).
void space_atoms_as_tex(CMlTemplate& root, int32_t thin_space_kind);
// The operator names' thin spaces alone, for markup that spaces its signs
// itself (MathML names its function applications).
void space_operator_names(CMlTemplate& root, int32_t thin_space_kind);

// Where the operand of a closing delimiter set at the end of `row` begins
// (the index of its first child): "f(x)" of "f(x)\Big|_{x=0}". It runs back
// to the nearest relation, punctuation mark or opening without its closing,
// or to the row's start.
int evaluated_operand_start(const CMlTemplate& row);
