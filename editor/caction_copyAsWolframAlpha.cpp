/*
 * Copies with a fixed pair of formats, native and Wolfram Alpha, without consulting the options.
 */
#include "editor/caction_copyAsWolframAlpha.h"

#include "editor/clipboard_hooks.h"

bool caction_copyAsWolframAlpha::execute() { return copy_with_flags(clip_native | clip_wolfram_alpha); }
