/*
 * Turns the flavour into clipboard flags with tex_flags and passes them to the shared copy.
 */
#include "editor/caction_copyAsTeX.h"

bool caction_copyAsTeX::do_action(int32_t flavour) { return copy_with_flags(tex_flags(flavour)); }
