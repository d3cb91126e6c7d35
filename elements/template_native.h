#pragma once
// The native text of a template's body, shared by every template class:
// the header forms after "\T" (opt, code, bare), the brace body with one
// element per slot, and the writer of the same. A template class describes
// its slots once and calls these from its read_native and write_native.
#include <cstdint>
#include <span>

#include "core/model/ceqn_element.h"

class ceq;
class ceqn;
class ceqn_import_mgr;
class mystring;

// How a class writes and reads the numbers after its subtype.
enum class template_header : uint8_t {
  opt,   // "(" subtype [ "," align when not 0 ] ")"; align read when exactly two numbers
  code,  // "(" subtype "," align ")" always; radicals need both numbers
  bare,  // "(" subtype ")"; no info record
  operand_code,  // as code, but one number reads as align 0 (operator and integral templates)
};

// What one slot accepts.
enum class template_slot_kind : uint8_t {
  box,       // "\B" (read as a box of the slot's box subtype) or "\M"
  glyph,     // "\V"
  integral,  // "\V" or the integral element "\I"
  largeop,   // the large-operator element "\L" only
  accent,    // the accent element's header "\A" only (accent templates)
  widesymbol,  // the wide-symbol element "\VS" only (wide template)
};

// The slot's size level from the template's level.
enum class template_slot_level : uint8_t { same, script, op };

struct template_slot {
  template_slot_kind kind;
  int32_t box_subtype;  // 0 ordinary, 1 and 2 script slots, 4 operator slot
  template_slot_level level;
};

class template_native {
 public:
  // After "\T", its attribute block and its header: "{" one element per slot
  // "}". Builds the node (kind 4, the subtype, level) with a cinfo_align
  // unless the header is bare. Any error deletes what was built and is thrown
  // on as 2 (malformed numbers included).
  static ceq* read(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level, int32_t subtype,
                   template_header header, std::span<const template_slot> slots);
  // The header and "{" children "}" (the "\T" and attribute block are
  // written by the document writer). Returns the node's next sibling.
  static ceq* write(ceqn& doc, mystring& out, ceq* node, template_header header);
};
