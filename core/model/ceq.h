#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "core/base/block_pool.h"
#include "core/base/mychar.h"
#include "core/base/myhash.h"
#include "core/base/mypoint.h"
#include "core/base/myrect.h"
#include "core/base/node_budget.h"
#include "core/model/ceq_info.h"
#include "core/model/ceq_kept_format.h"

// Node kinds (ceq::kind).
enum ceq_kind : int32_t {
  ceq_kind_box = 1,
  ceq_kind_multibox = 2,
  ceq_kind_rowbox = 3,
  ceq_kind_template = 4,
  ceq_kind_char = 5,
  ceq_kind_accent = 6,
  ceq_kind_variable = 7,  // stretchy glyph
  ceq_kind_largeop = 8,
  ceq_kind_widesymbol = 9,
  ceq_kind_integral = 10,
  ceq_kind_mathstrut = 11,
  ceq_kind_vphantom = 12,
  ceq_kind_hphantom = 13,
  ceq_kind_align = 14,
  ceq_kind_tab = 15,
  ceq_kind_space = 16,
  ceq_kind_hfill = 17,
  ceq_kind_mathstrut_ascent = 18,
  ceq_kind_mathstrut_descent = 19,
  ceq_kind_mathstrut_h = 20,
  ceq_kind_linespace = 21,
};

// Template subtype of the matrix (its info record is a cinfo_matrix).
constexpr int32_t ceq_subtype_matrix = 47;

// Node flags (ceq::flags). The low bits double as the "present" mask of the
// native attribute block: set = the node carries its own value.
enum ceq_flag : uint32_t {
  ceq_flag_level = 0x2,            // attribute field 3
  ceq_flag_style = 0x4,            // field 4
  ceq_flag_spacing_class = 0x8,    // field 5
  ceq_flag_face = 0x10,            // field 6: face name
  ceq_flag_size = 0x20,            // field 7
  ceq_flag_face_flags = 0x40,      // field 8
  ceq_flag_color = 0x800,          // field 9
  ceq_flag_new = 0x1000,           // not laid out since created or reset
  ceq_flag_laid_out = 0x2000,
  ceq_flag_needs_layout = 0x4000,
  ceq_flag_drawn = 0x8000,         // cleared to ask for a redraw
  ceq_flag_format = 0x10000,       // cleared by reset_format
  ceq_flag_frame_line_1 = 0x40000,  // field 10 bit 0
  ceq_flag_frame_line_2 = 0x80000,  // field 10 bit 1
  ceq_flag_frame_4 = 0x100000,      // field 10 value 4
  ceq_flag_frame_8 = 0x200000,      // field 10 value 8
  ceq_flag_frame_color = 0x400000,  // field 11
};

// Flags of a fresh node: new and needs layout.
constexpr uint32_t ceq_flags_initial = ceq_flag_new | ceq_flag_needs_layout;
// Flags reset_format clears before adding ceq_flags_initial.
constexpr uint32_t ceq_flags_format_mask = 0x1A07E;

// One node of the equation tree. Plain data: behaviour lives in the kind's
// element object. Lengths are device units; `nudge` is 1/32 pt at 100 % zoom.
class ceq final : public myhash {
 public:
  static constexpr const char* class_name = "ceq";

  // Null when memory is exhausted. Inline, as are the constructor and the
  // pool's fast path: readers make nodes by the thousand.
  // A read of outside data that spent its node budget gets null as well.
  static ceq* create(int32_t kind, int32_t subtype, int32_t value) {
    if (!node_budget_scope::take_node()) return nullptr;
    return new (std::nothrow) ceq(kind, subtype, value);
  }

  ceq(int32_t kind_, int32_t subtype_, int32_t value_)
      : id(s_node_counter++), kind(kind_), subtype(subtype_), value(value_) {
    ++s_live_nodes;
    ++s_churn;
  }
  // Deletes the info record; links, children and accents are left alone.
  ~ceq() override {
    --s_live_nodes;
    ++s_churn;
    delete info;
  }
  // Nodes come from the thread's block pool (core/base/block_pool.h).
  static void* operator new(size_t size);
  static void* operator new(size_t size, const std::nothrow_t&) noexcept { return block_pool::take(size); }
  static void operator delete(void* block, size_t size) noexcept { block_pool::give_back(block, size); }
  static void operator delete(void* block, const std::nothrow_t&) noexcept;
  ceq(const ceq&) = delete;
  ceq& operator=(const ceq&) = delete;

  // "ceq", then straight to the myobj test (a node is not a "myhash").
  bool is_a(const char* name) const override;
  // Any two nodes are equal: lookups by node rest on the hash (the id).
  bool equals(const myobj* other) const override;
  int32_t hash() const override { return id; }

  uint32_t set_flags(uint32_t bits, bool set);
  // Integral level 3 reads as 8 and 4 as 9; otherwise `level`.
  int32_t get_size_level() const;
  // Drops spacing, style and face (unless style bit 0x20), the format flags
  // and the explicit values layout had replaced.
  void reset_format(int32_t new_level);

  // Process-wide node counter: the id the next node gets. Tests reset it.
  static int32_t next_id() { return s_node_counter; }
  static void reset_id_counter(int32_t value = 0) { s_node_counter = value; }
  // Nodes constructed and not yet destroyed (leak checks in tests).
  static int64_t live_count() { return s_live_nodes; }
  // Nodes constructed and destroyed so far: while it stands still, no tree
  // gained or lost a node but by moving nodes it already held.
  static uint64_t churn() { return s_churn; }

  // Fields are grouped by use, so that a walk over a large tree (reading,
  // writing, deleting) touches as few cache lines per node as it can: what
  // they all read comes first, the layout's results last.
  int32_t id = 0;
  int32_t kind = 0;
  int32_t subtype = 0;
  int32_t value = 0;
  uint32_t flags = ceq_flags_initial;
  int32_t style = 0;
  int32_t level = 0;
  int32_t spacing_class = 0;
  int32_t color = 0;
  int32_t frame_color = 0;
  ceq_info* info = nullptr;  // owned
  ceq* next = nullptr;
  ceq* child = nullptr;
  // Explicit values layout replaced (ceq_kept_format.h); null for most nodes.
  std::unique_ptr<ceq_kept_format> kept;
  mypoint nudge;
  mychar font;
  ceq* prev = nullptr;
  ceq* parent = nullptr;
  ceq* next_accent = nullptr;
  int32_t baseline = 0;
  float spacing_value = 0.0f;
  // In the parent box's coordinates. A child of the document's row may stand
  // behind its place while the row keeps a tail (core/layout/row_tail.h):
  // read places through placed_box() or after ceqn::settle_row_tails().
  myrect box;
  myrect drawn_box;
  myrect extent;
  mypoint drawn_nudge;
  uint8_t visited = 0;
  // The kept tail of its row this node belongs to, while the row's tag says
  // so (core/model/row_tail.h); never copied.
  uint32_t tail_tag = 0;
  // The number of the last screen repaint that looked at the node
  // (editor/ceqn_draw.h): a repaint of a long row passes the children far
  // from the view by, and their remembered places are then not trusted.
  uint32_t drawn_render = 0;

 private:
  // Serial number of the next node; its id and hash.
  static inline int32_t s_node_counter = 0;
  static inline int64_t s_live_nodes = 0;
  static inline uint64_t s_churn = 0;
};
