#pragma once
// Layout of a matrix template: cells aligned in their columns, rows stacked
// at a fixed baseline distance with a minimum ink gap, columns side by side,
// the separator rules centred in the gaps. Device units (points x zoom / 100).
class ceq;
class ceqn;

class matrix_layout {
 public:
  // A matrix whose columns and cells do not match its record only gets its
  // box from the children (nothing is placed).
  static void run(ceqn& doc, ceq* node);
};
