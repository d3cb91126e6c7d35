#pragma once
// A batch run readies its own process before it forks its first worker: it
// converts a small equation of each kind of source the run holds, to the
// run's target, as the workers will convert its files. A new worker found
// fontconfig's font list to load, the faces to open and measure, the readers'
// and writers' tables to build and the XML parsers to start at its first file,
// each worker again (80 to 145 ms of processor time each on a busy machine);
// forked from a process that has done it, it shares all of that from its start.
#include <string>
#include <vector>

struct batch_settings;

// The kinds of sample a run converts to ready its process.
enum class warm_up_sample { latex, asciimath, mathml, speech, native, office_math };

// The samples of a run of `files` (with `word_entry` all read as Word
// documents), each once, in this order: only the readers the files go to.
// Pictures and other files that carry the equation's native text read it
// with the native sample; a file no reader takes needs none.
std::vector<warm_up_sample> warm_up_samples(const std::vector<std::string>& files, bool word_entry);

// Converts the samples of the run in a scratch folder of the temporary folder
// with the run's `settings` (target, style set; no log, no counter), and
// removes the folder. It shows nothing and leaves the run state as it found
// it. False when it could not convert each sample: nothing depends on it,
// the workers then load what they need as they go.
bool warm_up_batch_run(const batch_settings& settings, const std::vector<std::string>& files, bool word_entry);
