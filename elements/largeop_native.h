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
  // code 2; a bad number is code 2 too). Returns the numbers; the block's
  // nudge and colour are applied by apply().
  struct header {
    std::vector<int32_t> numbers;
    int32_t nudge_x = 0, nudge_y = 0;
    bool has_color = false;
    int32_t color = 0;
    ceq_attrib block;  // the whole block, for what an element takes beyond these
  };
  static header read(ceqn_import_mgr& reader, size_t count);
};
