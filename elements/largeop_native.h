#pragma once
// Native header shared by the operator, integral and wide-symbol elements:
// token, attribute block (mask 0x862: level, size, face, colour) and the
// numbers in parentheses.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model/ceq_attrib.h"

class ceq;
class ceqn;
class ceqn_import_mgr;
class mystring;

class largeop_native {
 public:
  static constexpr uint32_t attribute_mask = 0x862;
  // Signs drawn side by side: 1 up to this many (a bad count cannot make a
  // negative width or an endless drawing loop).
  static constexpr int32_t max_limits = 4;

  static int32_t clamp_limits(int32_t limits);
  // A symbol id of the table (0..715), else the fallback "\unknown" (716).
  static int32_t checked_symbol(int32_t id);

  // Token, attribute block, "(" numbers joined by "," ")".
  static void write(ceqn& doc, mystring& out, const ceq* node, const char* token,
                    const std::vector<int32_t>& numbers);
  // Reads the optional attribute block and at least `count` numbers (else
  // code 2; a bad number is code 2 too). Returns the numbers and the block;
  // each element applies the block's nudge and colour in its own way.
  struct header {
    std::vector<int32_t> numbers;
    ceq_attrib block;
  };
  static header read(ceqn_import_mgr& reader, size_t count);

  // The level, size and face that the format commands give an operator or
  // an integral and the writer keeps, back from the block: the level as
  // written (an integral writes its levels 3 and 4 as 8 and 9), a size above
  // 0, and the bold bit, the only face these signs know (plain needs no
  // flag). Each value taken sets its explicit-format flag.
  static void apply_format(ceq* node, const ceq_attrib& block);
};
