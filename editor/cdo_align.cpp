/*
 * Forwards the editor and result to celem_align; the item index is ignored.
 */
#include "editor/cdo_align.h"

#include "elements/celem_align.h"

bool cdo_align::run_item(ceqn_do_result& result, int32_t) { return celem_align::insert_at_cursor(*editor, result); }
