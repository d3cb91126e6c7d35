#include "glyphs/cvariable_unknown.h"

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_stretch.h"
#include "core/native/native_write.h"

namespace {
// clang-format off
constexpr fence_desc k_desc = {
    -1, 242, 75, 74, 73, -1,  // subtype; whole glyph; top, extender, bottom, middle
    fence_width::record,
    true, true, false,  // size group: whole glyph, pieces, drawing
    false, false, false, false,  // rounded size, record grows, lparen mode 3, paren mode 5
    0};
// clang-format on
}  // namespace

const cvariable_unknown cvariable_unknown::instance;

cvariable_unknown::cvariable_unknown() : cvariable_fence(k_desc) {}

ceq* cvariable_unknown::make_node() { return make_glyph(-1, 0, true); }

ceq* cvariable_unknown::write_native(ceqn& doc, mystring& out, ceq* node) const {
  const auto* st = node_info_as<cinfo_stretch>(node);
  if (!st || st->kept_arguments.empty()) return cvariable::write_native(doc, out, node);
  native_put(out, '(');
  for (size_t i = 0; i < st->kept_arguments.size(); ++i) {
    if (i > 0) native_put(out, ',');
    native_put_escaped(out, st->kept_arguments[i]);
  }
  native_put(out, ')');
  return node->next;
}
