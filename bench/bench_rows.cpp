/*
 * Builds benchmark inputs of a chosen size, as a node tree or as text, and counts the nodes of a
 * tree. The contents depend on the size alone, so runs can be compared.
 */
#include "bench/bench_rows.h"

#include "core/layout/auto_styles.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"

namespace {

constexpr char k_row_text[] = "x+sin2y=1,5z-";
constexpr char k_term[] = "\\C(a)\\T(6){\\B{\\C(2)}\\B{\\C(x)}\\V(23)}\\C(b)\\T(17){\\B{\\C(n)}}\\C(+)";
constexpr int64_t k_term_nodes = 12;

}  // namespace

ceq* long_row(int64_t n) {
  ceq* box = celem_box::make_node(0, 0);
  ceq* last = nullptr;
  for (int64_t i = 0; i < n; ++i) {
    ceq* c = celem_char::make_node(celem_char::plain,
                                   static_cast<uint8_t>(k_row_text[i % (sizeof(k_row_text) - 1)]));
    if (last) {
      insert_after(last, c);
    } else {
      set_children(box, c);
    }
    last = c;
  }
  apply_auto_styles(box);
  return box;
}

std::string term_row_text(int64_t n) {
  std::string text = "\\B{";
  // Counting starts at 1 for the enclosing box, and whole terms are added until n is reached: 25
  // gives two terms, 26 gives three.
  for (int64_t nodes = 1; nodes < n; nodes += k_term_nodes) text += k_term;
  return text + "}";
}

std::string letter_run(int64_t size) {
  static const char* const pieces[] = {"sin", "x", "lim", "q", "ab", "ln", "z", "limsup", "y", "cosh", "w", "Im"};
  std::string out;
  uint32_t state = 12345;
  while (static_cast<int64_t>(out.size()) < size) {
    state = state * 1103515245u + 12345u;
    out += pieces[(state >> 16) % (sizeof pieces / sizeof pieces[0])];
  }
  // The last piece may overshoot, so the text is cut to the exact size.
  out.resize(static_cast<size_t>(size));
  return out;
}

int64_t count_nodes(const ceq* node) {
  int64_t n = 0;
  // Siblings are walked by the loop and only children recurse, so a long row adds no stack depth;
  // later siblings of the given node count too.
  for (; node; node = node->next) n += 1 + count_nodes(node->child);
  return n;
}
