/*
 * Maps each item of the fraction group to the insert function of one template class. Items 0, 5, 6
 * and 7 share the vertical fraction and differ just in the number passed last, which selects the
 * rule: item 6 passes 25 for a double one. The insert function's result is returned unchanged.
 */
#include "editor/cdo_fraction.h"

#include "elements/templates/ctempl_diagonal_fraction.h"
#include "elements/templates/ctempl_script_diagonal_fraction.h"
#include "elements/templates/ctempl_script_vertical_fraction.h"
#include "elements/templates/ctempl_slash_fraction.h"
#include "elements/templates/ctempl_vertical_fraction.h"

bool cdo_fraction::run_item(ceqn_do_result& result, int32_t item) {
  ceqn_editor& ed = *editor;
  switch (item) {
    case 0: return ctempl_vertical_fraction::insert_at_cursor(ed, result, 23);  // single rule
    case 1: return ctempl_script_vertical_fraction::insert_at_cursor(ed, result);
    case 2: return ctempl_diagonal_fraction::insert_at_cursor(ed, result);
    case 3: return ctempl_script_diagonal_fraction::insert_at_cursor(ed, result);
    case 4: return ctempl_slash_fraction::insert_at_cursor(ed, result);
    case 5: return ctempl_vertical_fraction::insert_at_cursor(ed, result, 59);  // invisible rule
    case 6: return ctempl_vertical_fraction::insert_at_cursor(ed, result, 25);  // double rule
    case 7: return ctempl_vertical_fraction::insert_at_cursor(ed, result, 58);  // triple rule
    // An index outside 0 to 7 inserts nothing.
    default: return false;
  }
}
