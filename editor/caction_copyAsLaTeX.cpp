/*
 * Turns the flavour into clipboard flags with latex_flags and passes them to the shared copy.
 */
#include "editor/caction_copyAsLaTeX.h"

bool caction_copyAsLaTeX::do_action(int32_t flavour) { return copy_with_flags(latex_flags(flavour)); }
