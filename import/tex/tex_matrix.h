#pragma once
// Matrices from groups: "\bordermatrix{a & b \cr c & d}" and "\pmatrix".
class ceq;

inline constexpr int tex_matrix_limit = 32;  // rows and columns each stay below this

// The group (a box of one line, or a multi-line box of lines) becomes a
// matrix template: its lines cut at the alignment marks are the rows. Null,
// with the group untouched, when it has fewer than two columns (one line) or
// 32 or more rows or columns.
ceq* tex_build_matrix(ceq* group);
// A multi-line box loses every alignment mark of its lines; other nodes are left alone.
void tex_remove_align_marks(ceq* node);
