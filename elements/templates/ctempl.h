#pragma once
// Shared frame of every template class (node kind 4). A class describes
// itself once (its subtype, the spacing classes of its two sides, its header
// form and its slots in child order); from that the frame answers the
// spacing classes, the principal box, the size-level pass, reading and
// writing of the body. Templates draw nothing themselves: their glyphs and
// boxes do. The static helpers are the pieces the family layouts share.
// Lengths are device units (points x zoom / 100), y downwards, relative to
// the template's box origin.
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/model/ceqn_element.h"
#include "elements/template_native.h"

class ceq;
class ceqn;
class ceqn_do_result;
class ceqn_editor;
class myrect;

// The constant description of one template class.
struct ctempl_desc {
  int32_t subtype;
  int32_t left_class;   // spacing class seen by the left neighbour
  int32_t right_class;  // spacing class seen by the right neighbour
  template_header header;
  std::span<const template_slot> slots;  // children in order
};

class ctempl : public ceqn_element {
 public:
  int32_t left_spacing_class() const override { return desc_.left_class; }
  int32_t right_spacing_class() const override { return desc_.right_class; }
  // The first child.
  ceq* principal_box(ceq* node) const override;
  // The node itself is already reset by the caller. Each box slot takes the
  // slot's level for `level` (the same, the next script level or the
  // operator level) and its content follows; every other child (glyph,
  // element) is reset to `level` itself.
  void set_size_level(ceq* node, int32_t level) const override;
  // "{" one element per slot "}" after the header; throws vq_error 2.
  ceq* read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const override;
  // Header form of the class, "{", the children, "}"; returns node->next.
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

  const ctempl_desc& desc() const { return desc_; }

  // ---- Building.
  // Alignment code of new templates: the process default loaded from
  // "ralign" (changed by the alignment dialog's "Make Default").
  static int32_t default_align();
  // A new template of the subtype whose children are `children` in order,
  // with a cinfo_align of the given code when `with_info`. When the node or
  // any child is missing, deletes every child given and returns null, so no
  // template ever lacks a slot.
  static ceq* build(int32_t subtype, std::initializer_list<ceq*> children, bool with_info,
                    int32_t align);
  static ceq* build(int32_t subtype, std::initializer_list<ceq*> children, bool with_info) {
    return build(subtype, children, with_info, default_align());
  }

  // ---- Inserting at the caret (ctempl_insert.cpp).
  // Links `node`, fresh from its class's factory, at the editor's caret with
  // undo: the node and its slots take the current level (script and operator
  // slots theirs), colour and explicit-level flag; a real block selection is
  // removed and, with "KeepSelection" on, wrapped into the class's target
  // slot and selected there; the caret goes to the target slot's start. The
  // undo record goes to `result`. A null node, or a selection that cannot be
  // removed, returns false with the node deleted and the tree unchanged.
  static bool insert_node(ceqn_editor& editor, ceqn_do_result& result, ceq* node);
  // The accent templates' insertion: `node` takes the item before the caret
  // (with the scripts' base when that item is a script template, and the
  // scripts between) into its first slot, replacing it with undo. False,
  // with the node deleted, without an item before the caret.
  static bool insert_wrapping_item(ceqn_editor& editor, ceqn_do_result& result, ceq* node);
  // The child that takes a wrapped selection and the caret ("Western"
  // decides for the vertical fractions, buildrel and the two-text arrow).
  static ceq* target_slot(ceq* node);

  // ---- Layout helpers.
  // The i-th child (0 first), or null.
  static ceq* child_at(ceq* node, int32_t index);
  // A multi-line box's first or last line; any other node itself.
  static ceq* first_line(ceq* box);
  static ceq* last_line(ceq* box);
  // Offsets a child's box.
  static void move(ceq* child, int32_t dx, int32_t dy);
  // The alignment code of the node's cinfo_align (0 without one).
  static int32_t align_code(const ceq* node);

  // Point size of the node's level against the document's full size.
  static float point_size(const ceqn& doc, const ceq* node);
  // Spacing parameter k as a device length for base size `base_pt` points.
  static float dev(const ceqn& doc, int32_t k, float base_pt);
  // The plain number stored in spacing parameter k, whatever its unit.
  static float number(const ceqn& doc, int32_t k);
  // One point in device units (zoom / 100), as a real number.
  static float one_point(const ceqn& doc);
  // Fraction-bar thickness in device units at base `base_pt`: spacing 8 or 7
  // by the context of `context`, times (1 + v99 / 100) when `glyph` is bold.
  static float context_bar_thickness(const ceqn& doc, const ceq* context, float base_pt,
                                    const ceq* glyph);
  // max(1, rnd(th)).
  static int32_t at_least_one(float th);
  // Bold bit of the node's face flags.
  static bool is_bold(const ceqn& doc, const ceq* node);
  // Sets the node's own font record (the node's face name, `face_flags`, its
  // size in points, keeping the old size when the new one is 0 or less) and
  // measures it at the document zoom.
  static void measure_font(ceqn& doc, ceq* node, int32_t face_flags);

  // Alignment code 1: the middle of (top, bottom), less half the font's
  // ascent + descent, plus the ascent (the node's font record as it is).
  static int32_t center_baseline(const ceq* node, int32_t top, int32_t bottom);
  // Alignment code 2: top + the larger of the reference child's baseline and
  // the deepest baseline of boxes at its level from it on.
  static int32_t bottom_baseline(int32_t top, const ceq* ref);
  // The baseline by the node's alignment code: 1 centred on `centre`, 2 from
  // `bottom_top` with `ref`, anything else `otherwise`.
  static int32_t aligned_baseline(const ceq* node, const myrect& centre, int32_t bottom_top,
                                  const ceq* ref, int32_t otherwise);
  // Ends a layout: box from the children, the baseline by the alignment code
  // (centred on the template's box, bottom from its top), extent from the
  // children.
  static void finish(ceq* node, const ceq* ref, int32_t otherwise);
  // Ends a layout with a baseline already chosen.
  static void finish_plain(ceq* node, int32_t baseline);

 protected:
  constexpr explicit ctempl(const ctempl_desc& desc) : desc_(desc) {}
  ~ctempl() = default;

 private:
  ctempl_desc desc_;
};
