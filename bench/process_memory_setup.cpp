// The benchmarks run with the heap settings of the editor's own process
// (app/main.cpp): what a conversion frees is kept for the next one.
#include "platform/process_memory.h"

namespace {

[[maybe_unused]] const bool k_memory_kept = (vq::platform::keep_freed_memory(), true);

}  // namespace
