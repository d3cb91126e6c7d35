/*
 * Copies with a fixed pair of formats, native and AsciiMath, without consulting the options.
 */
#include "editor/caction_copyAsAsciiMath.h"

#include "editor/clipboard_hooks.h"

bool caction_copyAsAsciiMath::execute() { return copy_with_flags(clip_native | clip_asciimath); }
