/*
 * Sends items 0 to 2 to an element class each and the remaining items to one shared class.
 */
#include "editor/cdo_phantom.h"

#include "elements/celem_mathstrut.h"
#include "elements/celem_mathstrut_ascent.h"
#include "elements/celem_mathstrut_descent.h"
#include "elements/celem_mathstrut_h.h"

bool cdo_phantom::run_item(ceqn_do_result& result, int32_t item) {
  ceqn_editor& ed = *editor;
  switch (item) {
    case 0: return celem_mathstrut::insert_at_cursor(ed, result);
    case 1: return celem_mathstrut_ascent::insert_at_cursor(ed, result);
    case 2: return celem_mathstrut_descent::insert_at_cursor(ed, result);
    // The item number itself is passed on as the code, so renumbering these items changes what
    // they insert.
    default: return celem_mathstrut_h::insert_at_cursor(ed, result, item);  // codes 3, 4, 5
  }
}
