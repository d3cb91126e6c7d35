#pragma once
// How the process's heap treats memory it gets back. By default the C library
// hands a large freed block straight back to the system and trims the top of
// the heap past 128 KB, so the next large conversion takes its pages fresh from
// the system again; touching a fresh page costs tens of microseconds on a
// virtual machine (more than filling it), which made the time of a big read
// grow faster than the read itself. The editor keeps what it frees, up to a
// bound, for the next conversion.

namespace vq::platform {

// Large blocks come from the heap (up to 32 MB) and the heap keeps up to
// 128 MB free at its top. The heap also grows by 64 MB at a time, and the room
// it grows into first is asked for in huge pages (2 MB, which the system gives
// where it can): the first large conversion of a process then takes its pages
// a few hundred faults at a time, not one for every 4 KB. Called once, first
// thing, by the program's main.
void keep_freed_memory();

}  // namespace vq::platform
