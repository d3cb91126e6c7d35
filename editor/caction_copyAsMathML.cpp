/*
 * Copies with a fixed pair of formats, native and MathML, without consulting the options.
 */
#include "editor/caction_copyAsMathML.h"

#include "editor/clipboard_hooks.h"

bool caction_copyAsMathML::execute() { return copy_with_flags(clip_native | clip_mathml); }
