#include "convert/readers/common/tex_atom_spacing.h"

#include <memory>
#include <vector>

#include "convert/readers/common/side_spacing_class.h"
#include "convert/tree/nodes/CMlCharacter.h"
#include "convert/tree/nodes/CMlFence.h"
#include "convert/tree/nodes/CMlLeaves.h"
#include "convert/tree/nodes/CMlMultiScript.h"
#include "convert/tree/nodes/CMlScript.h"
#include "core/model/ceqn_element.h"

namespace {

// The atom classes of TeX that decide the room here.
enum class atom : uint8_t { ordinary, op, binary, relation, opening, closing, punctuation };

// The document style the readers give text (its attribute's variant).
constexpr int32_t k_text_style = 7;

atom atom_of_class(int32_t spacing) {
  switch (spacing) {
    case large_operator: return atom::op;
    case binary_operator: return atom::binary;
    case relation: return atom::relation;
    case opening: return atom::opening;
    case closing: return atom::closing;
    case punctuation: return atom::punctuation;
    default: return atom::ordinary;
  }
}

// The tree's leaf classes each have a kind of their own: a test of the kind
// stands for a cast here, which this pass makes for every node of a row.
bool is_kind(const CMlBase* node, int32_t kind) { return node != nullptr && node->GetKind() == kind; }

bool is_operator_name(const CMlBase* node) {
  return is_kind(node, cml_character) && node->Attribute().variant == k_function_style;
}

// The base of a script or limit node; null for any other node.
const CMlTemplate* script_base(const CMlBase* node) {
  if (is_kind(node, cml_script)) return static_cast<const CMlScript*>(node)->GetBase();
  if (is_kind(node, cml_multi_script)) return static_cast<const CMlMultiScript*>(node)->GetBase();
  return nullptr;
}

// The atom a node is on its left side (`left`) or its right side: a run of
// characters is its first or last character, a script node its base's. Over
// the class any reader reads, TeX's own atoms of what its markup leaves
// implicit: an operator name, text, a script node's nucleus.
atom atom_of(const CMlBase* node, bool left) {
  if (node == nullptr) return atom::ordinary;
  if (node->Attribute().spacing_class == -1) {
    if (is_operator_name(node)) return atom::op;
    // Text is a box of its own to TeX, whatever its characters: ordinary.
    if (is_kind(node, cml_character) && node->Attribute().variant == k_text_style) return atom::ordinary;
    if (const CMlTemplate* base = script_base(node); base != nullptr && base->GetChildCount() > 0) {
      return atom_of(base->GetChild(left ? 0 : base->GetChildCount() - 1), left);
    }
  }
  return atom_of_class(side_spacing_class(node, left));
}

// An operator name, alone or carrying scripts or limits.
bool ends_in_operator_name(const CMlBase* node) {
  if (is_operator_name(node)) return true;
  const CMlTemplate* base = script_base(node);
  return base != nullptr && base->GetChildCount() > 0 && is_operator_name(base->GetChild(base->GetChildCount() - 1));
}

// An operator name, alone or as the base of scripts or limits, begins the node.
bool begins_with_operator_name(const CMlBase* node) {
  if (is_operator_name(node)) return true;
  const CMlTemplate* base = script_base(node);
  return base != nullptr && base->GetChildCount() > 0 && is_operator_name(base->GetChild(0));
}

// What an operator name takes a thin space before: an ordinary atom or
// another operator. A fence pair (an inner atom to TeX) stays close, as
// "\sin\left(x\right)" is usually meant; between the letters of names the
// editor finds the names and spaces them itself (and the letters of one
// "\operatorname" stay together).
bool takes_thin_space_after_name(const CMlBase* next) {
  if (next == nullptr || is_kind(next, cml_space)) return false;
  if (is_kind(next, cml_fence) || begins_with_operator_name(next)) return false;
  const atom a = atom_of(next, true);
  return a == atom::ordinary || a == atom::op;
}

// A punctuation mark to TeX: the editor's class, but for the colon, which is
// a relation to TeX.
bool ends_in_tex_punctuation(const CMlBase* node) {
  if (atom_of(node, false) != atom::punctuation) return false;
  if (!is_kind(node, cml_character)) return true;
  const std::string& text = static_cast<const CMlCharacter*>(node)->GetText();
  return text.empty() || text.back() != ':';
}

// Where TeX sets a thin space in display and text style that the editor's
// gaps leave out: after an operator name before an ordinary atom or another
// operator, and after a punctuation mark before any atom ("(x, y)").
bool takes_thin_space_between(const CMlBase* left, const CMlBase* right) {
  if (is_kind(right, cml_space)) return false;
  if (ends_in_operator_name(left) && takes_thin_space_after_name(right)) return true;
  return ends_in_tex_punctuation(left);
}

// Whether a binary sign after `previous` is the sign of its operand.
bool after_which_a_sign_is_unary(const CMlBase* previous) {
  const atom a = atom_of(previous, false);
  return a == atom::opening || a == atom::punctuation || a == atom::op || a == atom::relation ||
         a == atom::binary;
}

void space_row(CMlTemplate& row, int32_t thin_space_kind, bool mark_signs, bool script, bool scaled) {
  const int count = row.GetChildCount();
  if (mark_signs && scaled) {
    for (int i = 0; i < count; ++i) {
      CMlBase* child = row.GetChild(i);
      if (!is_kind(child, cml_symbol)) continue;
      const atom a = atom_of(child, true);
      if (a == atom::binary || a == atom::relation) child->Attribute().spacing_class = ordinary;
    }
  }

  // Signs first. A sign of its operand becomes an ordinary atom, as TeX makes
  // it: it hugs its operand and keeps a relation's room before it ("= -x"),
  // where the editor's unary class stands a point from both.
  // Once marked, it is ordinary to the sign after it ("(--1)").
  const CMlBase* previous = nullptr;  // the atom before, spaces passed over
  for (int i = 0; mark_signs && i < count; ++i) {
    CMlBase* child = row.GetChild(i);
    if (is_kind(child, cml_space)) continue;
    const bool sign = is_kind(child, cml_symbol) && atom_of(child, true) == atom::binary;
    if (sign && previous != nullptr && after_which_a_sign_is_unary(previous)) {
      child->Attribute().spacing_class = ordinary;
    }
    previous = child;
  }

  if (thin_space_kind == -1) return;
  // Most rows take no thin space: nothing is made or copied for them.
  std::vector<int> spaced_after;
  for (int i = 0; i + 1 < count; ++i) {
    const CMlBase* left = row.GetChild(i);
    const CMlBase* right = row.GetChild(i + 1);
    // In script style TeX keeps only the operator name's space, as markup
    // that spaces its signs itself does.
    const bool spaced = script || !mark_signs ? ends_in_operator_name(left) && takes_thin_space_after_name(right)
                                              : takes_thin_space_between(left, right);
    if (spaced) spaced_after.push_back(i);
  }
  if (spaced_after.empty()) return;
  // The spaces are made before the row is taken apart: a node past the read's
  // budget throws, and the row must still own every child then.
  std::vector<std::unique_ptr<CMlSpace>> spaces;
  for (size_t k = 0; k < spaced_after.size(); ++k) spaces.push_back(std::make_unique<CMlSpace>(thin_space_kind));
  std::vector<CMlBase*> children;
  children.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) children.push_back(row.GetChild(i));
  row.ClearChildren();
  size_t next = 0;
  for (int i = 0; i < count; ++i) {
    row.AddChild(children[static_cast<size_t>(i)]);
    if (next < spaced_after.size() && spaced_after[next] == i) row.AddChild(spaces[next++].release());
  }
}

void space_tree(CMlTemplate& node, int32_t thin_space_kind, const script_rows& scripts, bool mark_signs, bool script,
                bool scaled) {
  // The editor's script level inside parts at script size scales its own room.
  if (scripts.at_script_level.contains(&node)) scaled = false;
  scaled = scaled || scripts.at_script_size.contains(&node);
  script = script || scaled || scripts.at_script_level.contains(&node);
  space_row(node, thin_space_kind, mark_signs, script, scaled);
  for (int i = 0; i < node.GetChildCount(); ++i) {
    if (auto* inner = as_template(node.GetChild(i)))
      space_tree(*inner, thin_space_kind, scripts, mark_signs, script, scaled);
  }
}

// A bracket character or symbol, which pairs with another ("(" and ")").
bool is_bracket(const CMlBase* node) {
  return is_kind(node, cml_character) || is_kind(node, cml_symbol);
}

}  // namespace

bool is_delimited_group(const CMlBase* node) {
  return is_kind(node, cml_fence) && static_cast<const CMlFence*>(node)->GetFenceKind() == 0;
}

double delimited_group_room(const CMlFence& left, const CMlFence& right) {
  // TeX's delimiters keep room on their outer side (the editor's stretched
  // ones none): about a tenth of an em at the text's size, a fifth once they
  // have grown round a fraction, a table or a big operator.
  auto outer_side = [](const CMlFence& group) {
    const CMlTemplate* content = group.GetContent();
    for (int i = 0; i < content->GetChildCount(); ++i) {
      const CMlBase* child = content->GetChild(i);
      if (as_template(child) != nullptr && !is_kind(child, cml_multi_script)) return 0.21;
    }
    return 0.1;
  };
  // Between two inner atoms TeX sets a thin space.
  constexpr double k_thin_space = 1.0 / 6;
  return outer_side(left) + k_thin_space + outer_side(right);
}

int evaluated_operand_start(const CMlTemplate& row) {
  int depth = 0;  // closings passed over that still wait for their openings
  for (int i = row.GetChildCount() - 1; i >= 0; --i) {
    const CMlBase* child = row.GetChild(i);
    if (is_kind(child, cml_space)) continue;
    const atom right = atom_of(child, false);
    const atom left = atom_of(child, true);
    if (is_bracket(child) && right == atom::closing) ++depth;
    if (is_bracket(child) && left == atom::opening) {
      if (depth == 0) return i + 1;
      --depth;
    }
    if (depth == 0 && (right == atom::relation || right == atom::punctuation)) return i + 1;
  }
  return 0;
}

void space_atoms_as_tex(CMlTemplate& root, int32_t thin_space_kind, const script_rows& scripts) {
  space_tree(root, thin_space_kind, scripts, true, false, false);
}

void space_operator_names(CMlTemplate& root, int32_t thin_space_kind) {
  space_tree(root, thin_space_kind, script_rows{}, false, false, false);
}
