#pragma once
// What a conversion reads of the process it runs in beyond what a run tells
// its workers of itself: the import and export options, the user settings,
// how native text is written and which profile file holds the rest. A worker forked from the run's process has
// them; one the fork server started (batch_fork_server.h) is a copy of the
// program as it started, and takes them from each run.
#include <string>
#include <string_view>

// This process's, for a run's workers.
std::string describe_worker_process();
// The file of this process's profile, which a run's workers open as it stands
// when the run starts; empty for a profile kept in memory.
std::string worker_profile_file();
// In a worker: makes them and the profile file (none: the worker's own
// profile stays) this process's; false (nothing changed) when `bytes` hold none.
bool adopt_worker_process(std::string_view bytes, std::string_view profile_file);

// Whether a worker the fork server starts converts as this process would: its
// clock and fonts are those every copy of the program has and its profile is
// a file a worker can open (a test's fixed clock, fake fonts or profile in
// memory are not).
bool fork_server_stands_in();
