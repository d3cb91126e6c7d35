/*
 * Defines the four strings that tie a build to its host version: with VQ_HOST_CC2017 defined the
 * first set is compiled, without it the second, so a plain build serves CC 2018.
 */
#include "plugin/host_version.h"

namespace host_version {

#ifdef VQ_HOST_CC2017
// CC 2017: a 9-character identity answer.
const char* const identity_query = "VQ_Q_CC17";
const char* const identity_answer = "VQ_CC2017";
const char* const plugin_prefs_file = "Velmorant CC17 Plug-in.pref";
const char* const conversion_prefs_file = "Velmorant CC17 Conversion.pref";
#else
// CC 2018: a 6-character identity answer.
const char* const identity_query = "VQ_Q_IdCc2018";
const char* const identity_answer = "VQ2018";
const char* const plugin_prefs_file = "Velmorant CC18 Plug-in.pref";
const char* const conversion_prefs_file = "Velmorant CC18 Conversion.pref";
#endif

}  // namespace host_version
