#pragma once
// Behaviour of one element, template or glyph kind. Nodes carry data only;
// each behaviour class has exactly one stateless instance that receives the
// node and the document as arguments. The virtual slots keep this order.

#include <cstdint>
#include <string>
#include <vector>

#include "core/native/native_args.h"

class ceq;
class ceqn;
class ceqn_draw;
class ceqn_editor;
class ceqn_import_mgr;
class mystring;
namespace vq::platform {
class dc;
}

// The texts inside the parentheses after "\T" or "\V"; the first is the
// subtype. Bytes, unescaped, in the order read.
using ceqn_args = native_args;

// Spacing class of an item's side, the character class of symbols, and the
// row and column index of a document's gap table.
enum spacing_class : int32_t {
  ordinary = 0,
  large_operator = 1,
  unary_operator = 2,
  binary_operator = 3,
  relation = 4,
  opening = 5,
  closing = 6,
  punctuation = 7,
  compound = 8,
  letter = 9,
  digit = 10,
  function_name = 11,  // gap-table row only
};

class ceqn_element {
 public:
  ceqn_element() = default;
  ceqn_element(const ceqn_element&) = delete;
  ceqn_element& operator=(const ceqn_element&) = delete;

  // Slot 0, 1: class of the item's left and right side (no node: a property of the class).
  virtual int32_t left_spacing_class() const { return ordinary; }
  virtual int32_t right_spacing_class() const { return ordinary; }
  // Slot 2: the node's principal box, or null.
  virtual ceq* principal_box(ceq* /*node*/) const { return nullptr; }
  // Slot 3: places the children (device units) and sets the node's rectangles and baseline.
  virtual void layout(ceqn& /*doc*/, ceq* /*node*/) const {}
  // Slot 4: gives the subtree below the node its size levels.
  virtual void set_size_level(ceq* /*node*/, int32_t /*level*/) const {}
  // Slot 5: templates and glyphs: a new node from "\T"/"\V" arguments, or null.
  virtual ceq* read_native(ceqn_import_mgr& /*reader*/, const ceqn_args& /*args*/,
                           int32_t /*level*/) const {
    return nullptr;
  }
  // Slot 6: elements: a new node read after the element's token, or null.
  virtual ceq* read_element(ceqn_import_mgr& /*reader*/, int32_t /*level*/) const {
    return nullptr;
  }
  // Slot 7: appends the node's native text; returns the sibling to write next
  // (null for a null node). Every class supplies its own.
  virtual ceq* write_native(ceqn& doc, mystring& out, ceq* node) const = 0;
  // Slot 8: draws a childless node; node positions are in its parent box's coordinates.
  virtual void draw(vq::platform::dc& /*dc*/, ceqn_draw& /*renderer*/, ceqn_editor& /*doc*/,
                    ceq* /*node*/) const {}

 protected:
  ~ceqn_element() = default;  // singletons live for the whole process
};
