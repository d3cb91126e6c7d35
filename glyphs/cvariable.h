#pragma once
// Common frame of the stretchy-glyph classes (node kind 7). Every glyph class
// derives from this and keeps no data: the node carries the data, the class
// one static instance. A glyph is made by its class's make_node, sized by its
// template's layout through the class's own stretch_to (not virtual), and
// read, written and drawn through `variable_table` by subtype.
//
// Native text of a glyph: "\V", the attribute block (written by the document
// writer), then this frame's "(" subtype ")"; classes with an argument
// (integral count, frame style) write "," and it before the ")".
#include <cstdint>

#include "core/model/ceqn_element.h"

class cvariable : public ceqn_element {
 public:
  // New glyph node: kind 7, `subtype`, `value`, with a new cinfo_stretch when
  // `with_stretch`. Null when memory runs out.
  static ceq* make_glyph(int32_t subtype, int32_t value, bool with_stretch);

  // The class's node (make_node) with the size level given; the parser and
  // the arguments are not read. Never null: an allocation failure throws.
  ceq* read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const override;
  // "(", the node's subtype as an unsigned decimal, ")"; the next sibling.
  // Aliases (60, 61, 69) write their own subtype, a subtype outside 0..70
  // (the fallback glyph made here) writes 70; a null node writes nothing.
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

  // Subtype of the class (the fallback glyph: -1).
  int32_t own_subtype() const { return subtype_; }

 protected:
  constexpr cvariable(int32_t subtype, bool with_stretch)
      : subtype_(subtype), with_stretch_(with_stretch) {}
  ~cvariable() = default;

  // The class's new node (make_node without arguments).
  virtual ceq* make() const { return make_glyph(subtype_, 0, with_stretch_); }
  // True when `node` is a glyph of this class's subtype (aliases included).
  bool is_own(const ceq* node) const;

  // Appends "(" subtype ["," argument] ")" for `node`.
  static void write_piece(mystring& out, const ceq* node, const int64_t* argument);

 private:
  int32_t subtype_;
  bool with_stretch_;
};
