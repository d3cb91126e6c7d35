#pragma once
// Writes a character and the following characters that can share its token
// as one native run: "\C(...)" (plain), "\u(...)" (plain codes 128..255 as
// Unicode code points), "\S(...)" (symbol ids) or "\W(...)" (double-byte
// codes), wrapped in the "\A" headers of the character's accents.
class ceq;
class ceqn;
class mystring;

class char_run_writer {
 public:
  // Returns the next node to write, or null at the end of the list or when
  // `end`'s next sibling is reached. A character without its info record
  // writes nothing and gives null.
  static ceq* write(ceqn& doc, mystring& out, ceq* node, ceq* end);
};
