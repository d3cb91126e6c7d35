/*
 * Copies with a fixed pair of formats, native and speech text, without consulting the options.
 */
#include "editor/caction_copyAsMathSpeech.h"

#include "editor/clipboard_hooks.h"

bool caction_copyAsMathSpeech::execute() { return copy_with_flags(clip_native | clip_speech); }
