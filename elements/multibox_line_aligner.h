#pragma once
// Horizontal alignment of the lines of a multi-line box (and of the cells of
// a matrix column): by mode 0 left, 1 centre, 2 right, 3 and 4 at the first
// relation, 5 at ".", 6 at ","; then the alignment marks (kind 14) of the
// lines line up column by column (every mode but 1). Lines and their items
// are laid out already; only their boxes move (device units). Every line and
// character position takes part, however many lines there are.
#include <cstdint>

class ceq;
class ceqn;

class multibox_line_aligner {
 public:
  // `node`'s children are the lines. Ends by clearing flag 0x4000 of every line.
  static void align(const ceqn& doc, ceq* node, int32_t mode);

 private:
  static void align_marks(const ceqn& doc, ceq* node);
  static void align_center(ceq* node);
  static void align_right(const ceqn& doc, ceq* node);
  static void align_at_character(ceq* node, int32_t mode);
};
