/*
 * Writes and reads the native text shared by large operators: a token, an optional attribute block
 * and a bracketed list of numbers. Reading returns the numbers and the block in a header, and
 * apply_format later copies the block onto a node.
 */
#include "elements/largeop_native.h"

#include <algorithm>

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_lexer.h"
#include "core/native/native_write.h"
#include "core/tables/ceqn_symbol.h"

int32_t largeop_native::clamp_limits(int32_t limits) { return std::clamp(limits, 1, max_limits); }

int32_t largeop_native::checked_symbol(int32_t id) {
  // Negative ids and ids past the table both become k_unknown_symbol.
  return id >= 0 && id < k_unknown_symbol ? id : k_unknown_symbol;
}

void largeop_native::write(ceqn& doc, mystring& out, const ceq* node, const char* token,
                           const std::vector<int32_t>& numbers) {
  native_put(out, token);
  ceqn_export_mgr::write_attributes(doc, out, node, attribute_mask);
  native_put(out, '(');
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i) native_put(out, ',');
    native_put_int(out, numbers[i]);
  }
  native_put(out, ')');
}

largeop_native::header largeop_native::read(ceqn_import_mgr& reader, size_t count) {
  header h;
  try {
    reader.skip_blanks();
    ceq_attrib a;
    reader.read_attributes(a, attribute_mask);
    ceqn_args args;
    // Too few arguments is an error, while extra ones are accepted and ignored.
    if (reader.read_arguments('(', ')', args) < count) throw_vq_error(vq_err_malformed_text);
    for (size_t i = 0; i < count; ++i) h.numbers.push_back(parse_int(args[i]));
    h.block = a;
  } catch (const vq_error& e) {
    rethrow_number_as_text(e);
  }
  return h;
}

void largeop_native::apply_format(ceq* node, const ceq_attrib& block) {
  if (!node) return;
  if (block.present & ceq_flag_level) {
    int32_t level = block.level;
    if (node->kind == ceq_kind_integral) {
      // Only integrals have these levels remapped: 8 is stored as 3 and 9 as 4, while other kinds
      // keep the number read.
      if (level == 8) level = 3;
      if (level == 9) level = 4;
    }
    node->level = level;
    node->flags |= ceq_flag_level;
  }
  // A size of zero or less leaves both the node's size and its flag untouched.
  if ((block.present & ceq_flag_size) && block.size > 0) {
    node->font.size = block.size;
    node->flags |= ceq_flag_size;
  }
  if ((block.present & ceq_flag_face_flags) && (block.face & myfont::face_bold)) {
    // Assigned, not merged: other face bits in the block are dropped, and a block without bold
    // changes nothing.
    node->font.face_flags = myfont::face_bold;
    node->flags |= ceq_flag_face_flags;
  }
}
