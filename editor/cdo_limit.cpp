/*
 * Dispatches limit items through a table of function pointers, one insert function per template
 * class. The functions share one signature and need no further argument, so the item index alone
 * decides what is inserted. Table order is therefore item order, and moving a row changes which
 * template an item produces.
 */
#include "editor/cdo_limit.h"

#include "elements/templates/ctempl_buildrel.h"
#include "elements/templates/ctempl_op_over.h"
#include "elements/templates/ctempl_op_sub.h"
#include "elements/templates/ctempl_op_sub_super.h"
#include "elements/templates/ctempl_op_super.h"
#include "elements/templates/ctempl_op_under.h"
#include "elements/templates/ctempl_op_under_over.h"
#include "elements/templates/ctempl_over_script.h"
#include "elements/templates/ctempl_slot_full.h"
#include "elements/templates/ctempl_slot_symbol.h"
#include "elements/templates/ctempl_under_over_script.h"
#include "elements/templates/ctempl_under_script.h"

namespace {

using limit_insert = bool (*)(ceqn_editor&, ceqn_do_result&);

// clang-format off
constexpr limit_insert k_items[] = {
    &ctempl_over_script::insert_at_cursor,        // 23
    &ctempl_under_script::insert_at_cursor,       // 22
    &ctempl_under_over_script::insert_at_cursor,  // 21
    &ctempl_slot_full::insert_at_cursor,          // 58
    &ctempl_op_super::insert_at_cursor,           // 26
    &ctempl_op_sub::insert_at_cursor,             // 25
    &ctempl_op_sub_super::insert_at_cursor,       // 24
    &ctempl_slot_symbol::insert_at_cursor,        // 59
    &ctempl_op_over::insert_at_cursor,            // 29
    &ctempl_op_under::insert_at_cursor,           // 28
    &ctempl_op_under_over::insert_at_cursor,      // 27
    &ctempl_buildrel::insert_at_cursor,           // 52
};
// clang-format on

}  // namespace

// The index is used directly, so it must lie in 0 to 11, matching item_count; item 3, for example,
// calls ctempl_slot_full. A new row needs a higher count as well.
bool cdo_limit::run_item(ceqn_do_result& result, int32_t item) { return k_items[item](*editor, result); }
