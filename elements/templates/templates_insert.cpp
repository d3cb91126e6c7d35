// Entry points of the palette and the dialogs: each class's factory node
// handed to the shared insertion of the template frame.
#include <initializer_list>
#include <new>

#include "core/base/vq_error.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "elements/templates/ctempl_angle_division.h"
#include "elements/templates/ctempl_arrow_over_box.h"
#include "elements/templates/ctempl_arrow_under_box.h"
#include "elements/templates/ctempl_arrow_under_over_box.h"
#include "elements/templates/ctempl_box.h"
#include "elements/templates/ctempl_buildrel.h"
#include "elements/templates/ctempl_centerarrow.h"
#include "elements/templates/ctempl_diagonal_fraction.h"
#include "elements/templates/ctempl_division.h"
#include "elements/templates/ctempl_division_quotient.h"
#include "elements/templates/ctempl_int_box.h"
#include "elements/templates/ctempl_int_sub_box.h"
#include "elements/templates/ctempl_int_sub_super_box.h"
#include "elements/templates/ctempl_int_under_box.h"
#include "elements/templates/ctempl_int_under_over_box.h"
#include "elements/templates/ctempl_left.h"
#include "elements/templates/ctempl_left_accent.h"
#include "elements/templates/ctempl_left_right.h"
#include "elements/templates/ctempl_lower_horizontal.h"
#include "elements/templates/ctempl_lsubscript.h"
#include "elements/templates/ctempl_lsubscript_lsuperscript.h"
#include "elements/templates/ctempl_lsuperscript.h"
#include "elements/templates/ctempl_matrix.h"
#include "elements/templates/matrix_dialog_settings.h"
#include "elements/templates/ctempl_mid.h"
#include "elements/templates/ctempl_negate.h"
#include "elements/templates/ctempl_op_box.h"
#include "elements/templates/ctempl_op_over.h"
#include "elements/templates/ctempl_op_sub.h"
#include "elements/templates/ctempl_op_sub_box.h"
#include "elements/templates/ctempl_op_sub_super.h"
#include "elements/templates/ctempl_op_sub_super_box.h"
#include "elements/templates/ctempl_op_super.h"
#include "elements/templates/ctempl_op_under.h"
#include "elements/templates/ctempl_op_under_box.h"
#include "elements/templates/ctempl_op_under_over.h"
#include "elements/templates/ctempl_op_under_over_box.h"
#include "elements/templates/ctempl_over.h"
#include "elements/templates/ctempl_over_script.h"
#include "elements/templates/ctempl_overarrow.h"
#include "elements/templates/ctempl_rdivision.h"
#include "elements/templates/ctempl_rdivision_quotient.h"
#include "elements/templates/ctempl_right.h"
#include "elements/templates/ctempl_right_accent.h"
#include "elements/templates/ctempl_root_of.h"
#include "elements/templates/ctempl_rroot_of.h"
#include "elements/templates/ctempl_rsqrt.h"
#include "elements/templates/ctempl_script_diagonal_fraction.h"
#include "elements/templates/ctempl_script_vertical_fraction.h"
#include "elements/templates/ctempl_slash_fraction.h"
#include "elements/templates/ctempl_slot_full.h"
#include "elements/templates/ctempl_slot_symbol.h"
#include "elements/templates/ctempl_sqrt.h"
#include "elements/templates/ctempl_subscript.h"
#include "elements/templates/ctempl_subscript_superscript.h"
#include "elements/templates/ctempl_superscript.h"
#include "elements/templates/ctempl_under.h"
#include "elements/templates/ctempl_under_over_script.h"
#include "elements/templates/ctempl_under_script.h"
#include "elements/templates/ctempl_underarrow.h"
#include "elements/templates/ctempl_upper_accent.h"
#include "elements/templates/ctempl_upper_horizontal.h"
#include "elements/templates/ctempl_vertical_fraction.h"
#include "elements/templates/ctempl_wide.h"
#include "elements/templates/fence_glyphs.h"
#include "platform/notifier.h"

namespace {

// New fences only from the glyph table: a code outside it would make the
// fallback glyph, which every later open reports as unsupported.
bool fence_codes_known(std::initializer_list<int32_t> codes) {
  // Codes are tested in list order and the first unknown one ends the search, so a pair with two
  // bad codes still gives a single beep. An empty list would pass.
  for (int32_t code : codes) {
    if (!is_fence_glyph_code(code)) {
      // The beep is the only notice given here: the callers just hand on false, with no error text
      // and nothing written to their result object.
      vq::platform::get_notifier().beep();
      return false;
    }
  }
  return true;
}

}  // namespace

// The pattern of the plain entry points: make_node runs first, as an argument, so the node is
// built before insert_node starts, and insert_node's answer goes back unchanged. The pointer is
// neither kept nor freed here, so the node is insert_node's concern whether it returns true or
// false.
bool ctempl_angle_division::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t glyph_code) {
  return insert_node(editor, result, make_node(glyph_code));
}

bool ctempl_arrow_over_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  return insert_node(editor, result, make_node(code));
}

bool ctempl_arrow_under_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  return insert_node(editor, result, make_node(code));
}

// One code stands for the whole template even though it has a part above and a part below; compare
// ctempl_left_right, which takes a separate code for each side.
bool ctempl_arrow_under_over_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  return insert_node(editor, result, make_node(code));
}

// The style is passed on exactly as given, so any limit on its range has to be kept by the caller
// or by make_node.
bool ctempl_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t frame_style) {
  return insert_node(editor, result, make_node(frame_style));
}

// The class alone decides what is built: with no argument to vary, each call asks the factory for
// the same kind of node.
bool ctempl_buildrel::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_centerarrow::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  return insert_node(editor, result, make_node(code));
}

bool ctempl_diagonal_fraction::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_division::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_division_quotient::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

// All three numbers are int32_t, so swapped arguments still compile; the order has to match
// make_node. A call with (1, 0, 2) means stretchy 1, integral_kind 0 and count 2.
bool ctempl_int_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t stretchy, int32_t integral_kind, int32_t count) {
  return insert_node(editor, result, make_node(stretchy, integral_kind, count));
}

bool ctempl_int_sub_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t stretchy, int32_t integral_kind, int32_t count) {
  return insert_node(editor, result, make_node(stretchy, integral_kind, count));
}

bool ctempl_int_sub_super_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t stretchy, int32_t integral_kind, int32_t count) {
  return insert_node(editor, result, make_node(stretchy, integral_kind, count));
}

bool ctempl_int_under_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t stretchy, int32_t integral_kind, int32_t count) {
  return insert_node(editor, result, make_node(stretchy, integral_kind, count));
}

// The five ctempl_int_*box classes share this parameter list and order, so a caller can change the
// limit arrangement by changing the class and keeping the same three values. A new parameter
// should go into all five to preserve that.
bool ctempl_int_under_over_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t stretchy, int32_t integral_kind, int32_t count) {
  return insert_node(editor, result, make_node(stretchy, integral_kind, count));
}

// The check comes before make_node, so a refused code leaves nothing to free and the editor and
// result are not touched. Moving it after the construction would leave a node that needs an owner.
bool ctempl_left::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  if (!fence_codes_known({code})) return false;
  return insert_node(editor, result, make_node(code));
}

// Accents go through insert_wrapping_item instead of insert_node; the right and upper accent
// classes do the same. An accent class added later has to pick this call too if it is to behave
// like these three.
bool ctempl_left_accent::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t type) {
  return insert_wrapping_item(editor, result, make_node(type));
}

// Both codes must be known before anything is built. With a known left code and an unknown right
// one the user hears one beep and no half-fenced template is inserted.
bool ctempl_left_right::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t left_code, int32_t right_code) {
  if (!fence_codes_known({left_code, right_code})) return false;
  return insert_node(editor, result, make_node(left_code, right_code));
}

bool ctempl_lower_horizontal::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  return insert_node(editor, result, make_node(code));
}

// The base of a script template is a sibling in the row and not a child, so no base is handed over
// here. script_placement::find_base looks for it at layout time, walking to the following siblings
// for a left script.
bool ctempl_lsubscript::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_lsubscript_lsuperscript::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_lsuperscript::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

// Columns come before rows, the reverse of the usual matrix notation: three columns by two rows is
// (3, 2, ...). There is no try block as in insert_from_dialog, so an exception from make_node
// passes through to the caller before insert_node has been entered.
bool ctempl_matrix::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t columns, int32_t rows, int32_t column_align, int32_t column_value) {
  return insert_node(editor, result, make_node(columns, rows, column_align, column_value));
}

bool ctempl_mid::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t bar_code) {
  return insert_node(editor, result, make_node(bar_code));
}

bool ctempl_negate::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t strike_code) {
  return insert_node(editor, result, make_node(strike_code));
}

// The ctempl_op_*box classes take the symbol and the count in this order. Both are plain int32_t,
// so the compiler does not notice an exchange of the two.
bool ctempl_op_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t symbol_id, int32_t count) {
  return insert_node(editor, result, make_node(symbol_id, count));
}

// The operator classes without `_box` in their name receive no symbol or count. Code that switches
// between the two families therefore has to drop or supply these arguments, not just change the
// class name.
bool ctempl_op_over::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_op_sub::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_op_sub_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t symbol_id, int32_t count) {
  return insert_node(editor, result, make_node(symbol_id, count));
}

bool ctempl_op_sub_super::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_op_sub_super_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t symbol_id, int32_t count) {
  return insert_node(editor, result, make_node(symbol_id, count));
}

bool ctempl_op_super::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_op_under::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_op_under_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t symbol_id, int32_t count) {
  return insert_node(editor, result, make_node(symbol_id, count));
}

bool ctempl_op_under_over::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

// Same argument pair as ctempl_op_box: the limits change the class and not the parameters, so one
// symbol and count can be offered with each limit arrangement.
bool ctempl_op_under_over_box::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t symbol_id, int32_t count) {
  return insert_node(editor, result, make_node(symbol_id, count));
}

bool ctempl_over::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  return insert_node(editor, result, make_node(code));
}

bool ctempl_over_script::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_overarrow::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  return insert_node(editor, result, make_node(code));
}

bool ctempl_rdivision::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_rdivision_quotient::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

// Same guard as ctempl_left, against the same glyph table: a code accepted for a left fence is
// accepted here as well, since the test does not look at the side.
bool ctempl_right::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  if (!fence_codes_known({code})) return false;
  return insert_node(editor, result, make_node(code));
}

bool ctempl_right_accent::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t type) {
  return insert_wrapping_item(editor, result, make_node(type));
}

// A root with an index is laid out by radical_layout::layout_with_index from children 0, 1 and 2:
// radicand, index and sign. It returns without placing anything when one is missing, so the
// factory node has to carry all three in that order.
bool ctempl_root_of::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_rroot_of::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

// The direction is fixed by the class and is not an argument here, whereas the shared radical
// layout takes it as its right_to_left flag. A caller that wants the mirrored sign must choose the
// class.
bool ctempl_rsqrt::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_script_diagonal_fraction::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_script_vertical_fraction::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_slash_fraction::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_slot_full::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_slot_symbol::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_sqrt::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

// For a right script the search for the base runs backwards from the template over its previous
// siblings, skipping spaces, struts and other script templates. Where the node lands in the row
// therefore decides what the script attaches to.
bool ctempl_subscript::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_subscript_superscript::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_superscript::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_under::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  return insert_node(editor, result, make_node(code));
}

bool ctempl_under_over_script::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_under_script::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result) {
  return insert_node(editor, result, make_node());
}

bool ctempl_underarrow::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  return insert_node(editor, result, make_node(code));
}

bool ctempl_upper_accent::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t type) {
  return insert_wrapping_item(editor, result, make_node(type));
}

bool ctempl_upper_horizontal::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code) {
  return insert_node(editor, result, make_node(code));
}

// Of the fraction classes here only this one has a parameter; the diagonal, slash and script
// fractions are built without arguments. Code that treats fractions alike needs a separate case
// for the rule code.
bool ctempl_vertical_fraction::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t rule_code) {
  return insert_node(editor, result, make_node(rule_code));
}

// Takes a symbol but no count, unlike the ctempl_op_*box entry points.
bool ctempl_wide::insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t symbol_id) {
  return insert_node(editor, result, make_node(symbol_id));
}
// Builds the matrix from the dialog's settings and then joins the same insertion path as
// insert_at_cursor. False can mean that the node could not be built or that insert_node returned
// false; the caller cannot tell which from the return value.
bool ctempl_matrix::insert_from_dialog(ceqn_editor& editor, ceqn_do_result& result,
                                       const matrix_dialog_settings& settings) {
  // Declared outside the try block because insert_node uses it after the block. Both handlers
  // return, so the null start value does not reach insert_node through an exception.
  ceq* node = nullptr;
  try {
    // Only the construction is guarded. Exceptions other than vq_error and std::bad_alloc still
    // leave this method.
    node = make_from_dialog(settings);
  } catch (const vq_error&) {
    // The error object is dropped, so its details go no further. Unlike a refused fence code this
    // path gives no beep, and result keeps whatever the caller put there.
    return false;
  } catch (const std::bad_alloc&) {
    // Running out of memory while building is reported like a rejected setting. Insertion has not
    // started at this point, so this method has made no change through the editor.
    return false;
  }
  // Kept out of the try block on purpose of scope: an exception thrown during insertion reaches
  // the caller and is not mistaken for a node that could not be built.
  return insert_node(editor, result, node);
}
