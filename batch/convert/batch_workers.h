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
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CBatchConverter;
class batch_worker_pool;

// The most workers a run of `files` files may have: one per core this
// process may run on, one per file.
int32_t batch_worker_count(size_t files);

// Converts every file with `engine` (ConvertWordFile for each when the Word
// entry is chosen, else ConvertFile), on `workers` worker processes, or with
// 0 on as many as pay for their start (batch_worker_choice.h), up to
// batch_worker_count. Workers come from `pool` and stay in it for the next
// run; without a pool they end with the run.
void convert_batch_files(CBatchConverter& engine, const std::vector<std::string>& files, bool word_entry,
                         int32_t workers = 0, batch_worker_pool* pool = nullptr);

// Whether the files of a run can be converted side by side (see above);
// `names` are their planned names (CBatchConverter::PlannedName).
bool batch_files_independent(const std::string& output_folder, const std::vector<std::string>& files,
                             const std::vector<std::string>& names, bool word_entry);

// Runs in each worker before it converts its file, with the file's index:
// tests make a worker die with it. Empty outside tests.
std::function<void(size_t)>& batch_workers_test_hook();
