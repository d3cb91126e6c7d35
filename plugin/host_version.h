#pragma once
// The host version this build of the plug-in serves. The plug-in is built once
// per host version from the same sources; the builds differ only in the
// identity query they send first, the editor's answer they expect to it, and
// the names of their preference files (host_version.cpp, VQ_HOST_CC2017).
namespace host_version {
extern const char* const identity_query;
extern const char* const identity_answer;
extern const char* const plugin_prefs_file;
extern const char* const conversion_prefs_file;
}  // namespace host_version
