#include "glyphs/cvariable.h"

#include <new>

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_stretch.h"
#include "core/native/native_write.h"

ceq* cvariable::make_glyph(int32_t subtype, int32_t value, bool with_stretch) {
  ceq* node = ceq::create(ceq_kind_variable, subtype, value);
  if (!node || !with_stretch) return node;
  node->info = new (std::nothrow) cinfo_stretch;
  if (!node->info) {
    delete node;
    return nullptr;
  }
  return node;
}

ceq* cvariable::read_native(ceqn_import_mgr& /*reader*/, const ceqn_args& /*args*/,
                            int32_t level) const {
  ceq* node = make();
  if (!node) throw_vq_error(vq_err_out_of_memory);
  node->level = level;
  return node;
}

ceq* cvariable::write_native(ceqn& /*doc*/, mystring& out, ceq* node) const {
  if (!node) return nullptr;
  write_piece(out, node, nullptr);
  return node->next;
}

bool cvariable::is_own(const ceq* node) const {
  if (!node || node->kind != ceq_kind_variable) return false;
  return node->subtype == subtype_ || variable_alias_of(node->subtype) == subtype_;
}

void cvariable::write_piece(mystring& out, const ceq* node, const int64_t* argument) {
  native_put(out, '(');
  // A subtype outside the table (the fallback glyph's -1) is written as the
  // fallback's table entry: read back it becomes the fallback glyph again
  // with a message, where 4294967295 would fail the whole read.
  const bool in_table = node->subtype >= 0 && node->subtype < k_variable_count;
  native_put_uint(out, static_cast<uint32_t>(in_table ? node->subtype : k_unknown_glyph_subtype));
  if (argument) {
    native_put(out, ',');
    native_put_int(out, *argument);
  }
  native_put(out, ')');
}
