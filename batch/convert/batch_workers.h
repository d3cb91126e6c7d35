#pragma once
// Converts the files of a batch run in worker processes, never in the run's
// own: a file that crashes its converter ends only its worker. Workers run
// side by side, at most one per core, each converting one file at a time and
// taking the next file nobody has taken when it is done. Each file's name and
// counter value are decided before it starts, in source order, and the run
// takes every file's log text, message boxes and counts in source order as
// they come: the outputs, the log and the summary are those of a run that
// converts the files one after another. A worker that dies loses only its own
// file, which is logged as a convert error. Files that could touch each
// other's outputs (the same output name, a Word document's numbered outputs,
// a source among another file's outputs) convert one after another in one worker.
// A worker that stays on one file past the pool's bound no longer counts among
// the run's workers: another starts in its place while files are left, and the
// summary names a file that kept its worker long.
#include <cstdint>
#include <string>
#include <vector>

class CBatchConverter;
class batch_worker_pool;

// The most workers a run of `files` files may have: one per core this
// process may run on, one per file.
int32_t batch_worker_count(size_t files);

// Converts every file with `engine` (ConvertWordFile for each when the Word
// entry is chosen, else ConvertFile), but those that the outputs of other
// files replace in the run (CBatchConverter::sources_of_run), telling the engine's progress listener
// as files finish and outputs are written, on `workers` worker processes, or with
// 0 on as many as pay for their start (batch_worker_choice.h), up to
// batch_worker_count. Workers come from `pool` and stay in it for the next
// run; without a pool they end with the run.
void convert_batch_files(CBatchConverter& engine, const std::vector<std::string>& files, bool word_entry,
                         int32_t workers = 0, batch_worker_pool* pool = nullptr);

// Whether the files of a run can be converted side by side (see above);
// `names` are their planned names (CBatchConverter::PlannedName).
bool batch_files_independent(const std::string& output_folder, const std::vector<std::string>& files,
                             const std::vector<std::string>& names, bool word_entry);

// What tests make a worker do before it converts a file (end, crash, stop):
// a hook registered under a name before main runs, so that every process a
// worker may be forked from has it, and chosen for the next runs by name with
// an argument that the run sends its workers. None outside tests.
using batch_worker_test_hook = void (*)(size_t index, const std::string& argument);
// Registers `hook` as `name`; true, for the static it initialises.
bool register_batch_worker_test_hook(const std::string& name, batch_worker_test_hook hook);
// The same before each equation of a Word document a worker takes (the first taken is 1).
using batch_equation_test_hook = void (*)(int32_t equation, const std::string& argument);
bool register_batch_equation_test_hook(const std::string& name, batch_equation_test_hook hook);

struct batch_worker_test_choice {
  std::string name;  // empty: none
  std::string argument;
};
// The hook the workers of the next runs run.
batch_worker_test_choice& batch_workers_test_choice();

// Chooses a hook while it lives.
class scoped_batch_worker_test_hook {
 public:
  scoped_batch_worker_test_hook(std::string name, std::string argument = {}) {
    batch_workers_test_choice() = {std::move(name), std::move(argument)};
  }
  ~scoped_batch_worker_test_hook() { batch_workers_test_choice() = {}; }
  scoped_batch_worker_test_hook(const scoped_batch_worker_test_hook&) = delete;
  scoped_batch_worker_test_hook& operator=(const scoped_batch_worker_test_hook&) = delete;
};
