#include "bench/bench_rows.h"

#include "core/layout/auto_styles.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "elements/celem_box.h"
#include "elements/celem_char.h"

namespace {

constexpr char k_row_text[] = "x+sin2y=1,5z-";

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
