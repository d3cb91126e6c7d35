/*
 * Builds phantom nodes and converts them to and from native text. A phantom has its content box in
 * its cinfo_phantom record and not in its child list, so write and read both go through that
 * record, which make_node attaches. During a read, owning pointers hold the node and the box, so
 * that a throw frees both.
 */
#include "elements/phantom_native.h"

#include <memory>
#include <new>

#include "core/base/mystring.h"
#include "core/base/vq_error.h"
#include "core/model/ceq.h"
#include "core/model/ceq_attrib.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_phantom.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_write.h"

namespace {

constexpr uint32_t k_phantom_mask = ceq_flag_level;

struct tree_deleter {
  void operator()(ceq* n) const { delete_node_tree(n); }
};
using owned_node = std::unique_ptr<ceq, tree_deleter>;

}  // namespace

ceq* phantom_native::make_node(int32_t kind) {
  ceq* n = ceq::create(kind, 0, 0);
  if (!n) return nullptr;
  n->info = new (std::nothrow) cinfo_phantom;
  if (!n->info) {
    delete n;
    return nullptr;
  }
  return n;
}

ceq* phantom_native::write(ceqn& doc, mystring& out, ceq* n) {
  if (!n) return nullptr;
  native_put(out, n->kind == ceq_kind_vphantom ? "\\VP" : "\\HP");
  ceqn_export_mgr::write_attributes(doc, out, n, k_phantom_mask);
  native_put(out, '{');
  const auto* info = dynamic_cast<const cinfo_phantom*>(n->info);
  // A phantom without content still gets its braces, since read takes a token without them as
  // nothing.
  if (info && info->content) ceqn_export_mgr::write_node(doc, out, info->content, info->content);
  native_put(out, '}');
  return n->next;
}

ceq* phantom_native::read(ceqn_import_mgr& reader, int32_t level, int32_t kind) {
  // Older texts hold the bare token, which makes nothing and owns nothing
  // after it; only a token followed by its content braces is a phantom.
  reader.skip_blanks();
  ceq_attrib a;
  reader.read_attributes(a, k_phantom_mask);
  if (!reader.next_is('{')) return nullptr;
  owned_node n(make_node(kind));
  if (!n) throw_vq_error(vq_err_out_of_memory);
  n->nudge.set(a.nudge_x, a.nudge_y);
  const bool explicit_level = (a.present & ceq_flag_level) != 0;
  // An explicit level in the block also becomes the level at which the content is read below.
  n->level = explicit_level ? a.level : level;
  n->set_flags(ceq_flag_level, explicit_level);
  reader.expect('{');
  ceq* element = nullptr;
  ceq_ptr content;
  while (reader.read_next_element(n->level, element)) {
    ceq_ptr got(element);  // a character run is a list: all of it is freed
    if (!got) continue;
    // One box, alone: the phantom's content.
    if (content || got->kind != ceq_kind_box || got->next) throw_vq_error(vq_err_malformed_text);
    content = std::move(got);
  }
  if (content) {
    // The content is reached through the info record, so no parent link is kept.
    content->parent = nullptr;
    static_cast<cinfo_phantom*>(n->info)->content = content.release();
  }
  return n.release();
}
