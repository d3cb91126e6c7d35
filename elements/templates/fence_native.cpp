#include "elements/templates/fence_native.h"

#include <algorithm>

#include "core/base/vq_error.h"
#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_align.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_lexer.h"
#include "core/native/native_write.h"

namespace {
constexpr int32_t k_max_steps = 10;
}  // namespace

ceq* fence_native::read(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level,
                        int32_t subtype, bool need_mode, std::span<const template_slot> slots) {
  if (need_mode && args.size() < 2) throw_vq_error(vq_err_malformed_text);
  // Numbers first, so a bad header leaves nothing half built.
  const int32_t mode = args.size() > 1 ? parse_int(args[1]) : 0;
  // Extra height steps as the fence height dialog offers them: a text's
  // larger counts would only overflow the glyph lengths.
  const int32_t steps = args.size() > 2 ? std::clamp(parse_int(args[2]), -k_max_steps, k_max_steps) : 0;
  // The body with the subtype alone: a cinfo_align with align 0.
  ceqn_args subtype_only;
  if (!args.empty()) subtype_only.push_view(args[0]);
  ceq* node = template_native::read(reader, subtype_only, level, subtype, template_header::opt, slots);
  auto* info = static_cast<cinfo_align*>(node->info);
  info->mode = mode;
  // The step count goes back where the writer takes it from.
  info->align_value = steps;
  return node;
}

ceq* fence_native::write(ceqn& doc, mystring& out, ceq* node) {
  if (!node) return nullptr;
  const auto* info = node_info_as<const cinfo_align>(node);
  native_put(out, '(');
  native_put_uint(out, static_cast<uint32_t>(node->subtype));
  native_put(out, ',');
  // Signed, so that a mode read from a text as a negative number reads back
  // (its unsigned form would not fit the reader's int32 and lose the file).
  native_put_int(out, info ? info->mode : 0);
  if (info && info->align_value != 0) {
    native_put(out, ',');
    native_put_int(out, info->align_value);
  }
  native_put(out, "){");
  ceqn_export_mgr::write_children(doc, out, node);
  native_put(out, '}');
  return node->next;
}
