#pragma once
// Automatic styles: letters become variables, digits numbers, runs of letters
// that spell a built-in function name get the function style, capitals under
// a vector arrow the vector style, dashes and text characters the text style,
// a few operators the operator style. Nodes with a format flag keep theirs.
#include <cstdint>
#include <string_view>

#include "core/model/ceqn_table.h"

class ceq;

struct function_match {
  bool found = false;
  int32_t index = 0;   // 0..48 in the function-name table
  int32_t length = 0;  // characters of the name
};

// The longest built-in function name that is a prefix of the text. A name
// starting with a capital is refused when the text goes on with a small letter.
function_match match_function_prefix_of_candidate(std::string_view text);
// Whether a name could start the text: every name has two bytes at least, and
// most texts fail on those two.
inline bool may_start_with_function_name(std::string_view text) {
  // Names are ASCII letters (their table checks so): most other bytes fail
  // here, before the table is asked.
  return text.size() >= 2 && static_cast<uint8_t>((text[0] | 0x20) - 'a') < 26 &&
         ceqn_table::function_name_starts(static_cast<uint8_t>(text[0]), static_cast<uint8_t>(text[1]));
}
// Inline, as readers ask this for every byte of a run: the empty answer of
// most needs no trip through memory.
inline function_match match_function_prefix(std::string_view text) {
  if (!may_start_with_function_name(text)) return {};
  return match_function_prefix_of_candidate(text);
}
// The same over the run of plain letters starting at the node (at most
// `function_max_length` of them; a letter carrying accents ends the run).
function_match match_function_name(const ceq* node);

// Restyles every child of the box; returns the box's first child.
ceq* apply_auto_styles(ceq* box);

// Automatic styles of a row given node by node as it is read: each node is
// styled as apply_auto_styles over the finished row would style it, once the
// row holds enough nodes after it to tell whether a function name starts
// there. A long row is then styled while its nodes are still in the cache.
class row_auto_styler {
 public:
  row_auto_styler();
  // The row's next node, linked after the one given before and final.
  void add(ceq* node) {
    if (!cursor_) cursor_ = node;
    // Styled a stretch at a time, while the stretch is still in the cache.
    if (++given_ > lag_ + k_stretch) advance(lag_);
  }
  // The row is complete: the nodes left are styled.
  void finish() { advance(0); }

 private:
  // Styles nodes from the cursor while more than `keep` are left.
  void advance(int64_t keep);

  static constexpr int64_t k_stretch = 32;
  ceq* cursor_ = nullptr;  // the first node not yet styled
  int64_t given_ = 0;      // nodes given from the cursor on
  int64_t lag_;            // nodes a styling decision may look at
  bool function_;
  bool variable_;
  bool number_;
};
// Typing pass: restyles the run of letters around a changed child of the box;
// returns the first restyled node (the start of the changed range).
ceq* restyle_around(ceq* box, ceq* node);
// Restyles the run of letters containing the node (null: the box's first
// child); returns the start of the run, or null when the node is not a character.
ceq* restyle_run(ceq* box, ceq* node);
