// The document's colour helpers: lookup, replacement of the table, and the
// merge of a pasted equation's colours with renumbering of its nodes.

#include <algorithm>
#include <cstring>
#include <string>

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_phantom.h"

namespace {

// Frame colours 0 and 1 mean no fill. Compared without sign: an id marked
// during a merge (top byte set) is negative as int32 and still names a fill.
bool names_a_fill(int32_t frame_color) { return static_cast<uint32_t>(frame_color) > 1; }

bool is_matrix(const ceq* node) {
  return node->kind == ceq_kind_template && node->subtype == ceq_subtype_matrix;
}

// Calls fn(int32_t& id, bool is_frame) for every colour field the merge
// renumbers: the node's colour, a box's or glyph's frame colour above 1,
// the accents of a character, the line glyphs of a matrix and the content
// of a phantom.
template <class Fn>
void visit_color_fields(ceq* first, bool frame_of_glyphs, Fn&& fn, int depth = 0) {
  constexpr int k_max_depth = 4096;  // trees from outside data are bounded by the reader
  if (depth > k_max_depth) return;
  for (ceq* node = first; node; node = node->next) {
    fn(node->color, false);
    if (node->kind == ceq_kind_box || (frame_of_glyphs && node->kind == ceq_kind_variable)) {
      if (names_a_fill(node->frame_color)) fn(node->frame_color, true);
    }
    if (node->kind == ceq_kind_char) {
      if (auto* info = dynamic_cast<cinfo_char*>(node->info)) {
        int guard = 0;
        for (ceq* a = info->accents; a && guard < 1024; a = a->next_accent, ++guard) fn(a->color, false);
      }
    }
    if (is_matrix(node)) {
      if (auto* m = dynamic_cast<cinfo_matrix*>(node->info)) {
        for (const cmatrix_line& line : m->row_line) {
          if (line.glyph) fn(line.glyph->color, false);
        }
        for (const cmatrix_line& line : m->column_line) {
          if (line.glyph) fn(line.glyph->color, false);
        }
      }
    }
    if (node->kind == ceq_kind_template && node->subtype == 57 && node->child && node->child->next &&
        !frame_of_glyphs && names_a_fill(node->child->next->frame_color)) {
      fn(node->child->next->frame_color, true);  // box template: the frame glyph's fill
    }
    // A phantom's content is saved and pasted with it, so its ids move too.
    if (node->kind == ceq_kind_vphantom || node->kind == ceq_kind_hphantom) {
      if (auto* ph = dynamic_cast<cinfo_phantom*>(node->info))
        visit_color_fields(ph->content, frame_of_glyphs, fn, depth + 1);
    }
    visit_color_fields(node->child, frame_of_glyphs, fn, depth + 1);
  }
}

// The first free name "<base> - n", n = 2, 3, ...; the base is cut first so
// that the suffix always fits the 63-byte name. The table holds fewer names
// than the candidates tried, so one of them is free.
bool free_clash_name(const ceqn_color_table& table, const color_unit_t& entry, color_unit_t& renamed) {
  const std::string base(entry.name, strnlen(entry.name, sizeof(entry.name)));
  const int64_t tries = static_cast<int64_t>(table.get_count()) + 2;
  for (int64_t n = 2; n <= tries + 1; ++n) {
    const std::string suffix = " - " + std::to_string(n);
    const size_t room = sizeof(entry.name) - 1 - suffix.size();
    const std::string name = base.substr(0, std::min(base.size(), room)) + suffix;
    const color_unit_t probe = make_color(0, name.c_str());
    if (!table.find_match(probe, nullptr, ceqn_color_table::match_name)) {
      std::memcpy(renamed.name, probe.name, sizeof(renamed.name));
      return true;
    }
  }
  return false;
}

int32_t toggle_top_byte(int32_t id) {
  const uint32_t u = static_cast<uint32_t>(id);
  return static_cast<int32_t>((u & 0xFF000000u) ? (u & 0x00FFFFFFu) : (u | 0xFF000000u));
}

}  // namespace

bool ceqn::find_color(int32_t id, color_unit_t& out) const { return colors.find_entry(id, out, nullptr); }

bool ceqn::replace_color_table(const ceqn_color_table* other) {
  if (!other) return false;
  // A document mostly reads the colours it was made with: those it keeps.
  const uint32_t count = other->get_count();
  if (other != &colors && count != 0 && count == colors.get_count() &&
      std::memcmp(colors.entries.data(), other->entries.data(), count * sizeof(color_unit_t)) == 0)
    return true;
  while (colors.get_count() > 0) colors.remove_at(colors.get_count() - 1);
  for (uint32_t i = 0; i < other->get_count(); ++i) {
    color_unit_t e;
    if (other->get_entry(i, e)) colors.entries.append(&e, 1);
  }
  if (colors.get_count() == 0) colors.install_defaults();
  return true;
}

void ceqn::remap_color_ids(ceq* first, int32_t old_id, int32_t new_id) {
  visit_color_fields(first, true, [&](int32_t& id, bool) {
    if (id == old_id) id = new_id;
  });
}

void ceqn::collect_color_ids(ceq* first, std::vector<uint32_t>& ids) {
  visit_color_fields(first, false, [&](int32_t& id, bool) {
    const auto u = static_cast<uint32_t>(id);
    if (std::find(ids.begin(), ids.end(), u) == ids.end()) ids.push_back(u);
  });
}

void ceqn::merge_color_table(ceqn_color_table& pasted, ceq* pasted_root) {
  // 1. Mark: move the pasted ids out of the way of the document's ids.
  for (uint32_t i = 0; i < pasted.get_count(); ++i) {
    color_unit_t& e = pasted.entries[i];
    const int32_t marked = toggle_top_byte(e.id);
    remap_color_ids(pasted_root, e.id, marked);
    e.id = marked;
  }
  // 2. The ids the pasted nodes use.
  std::vector<uint32_t> used;
  collect_color_ids(pasted_root, used);
  // 3. Map each used pasted colour onto the document's table.
  for (uint32_t u : used) {
    const int32_t marked = static_cast<int32_t>(u);
    color_unit_t entry;
    uint32_t index = 0;
    if (!pasted.find_entry(marked, entry, &index)) continue;
    int32_t result = 0;
    if (!colors.find_match(entry, &result,
                           ceqn_color_table::match_name | ceqn_color_table::match_rgb)) {
      color_unit_t renamed = entry;
      const bool clash = colors.find_match(entry, nullptr, ceqn_color_table::match_name);
      // No free name, or a refused add, leaves the nodes on the document's default colour.
      if ((clash && !free_clash_name(colors, entry, renamed)) || !colors.add_entry(renamed, &result)) result = 0;
    }
    remap_color_ids(pasted_root, marked, result);
    pasted.entries[index].id = result;
  }
}
