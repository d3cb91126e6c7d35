#pragma once
// What a batch worker process tells the run that started it, over a socket:
// messages of a kind byte, a 32-bit little-endian length and that many bytes,
// in the order they happened. The run replays them in source order.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/convert/CBatchConverter.h"

enum class worker_message : char {
  log = 'L',         // text for the conversion log
  box = 'S',         // a message box: style byte, then the text
  beep = 'B',        // the error beep
  question = 'Q',    // a Yes/No box: style byte, then the text; the worker waits for the answer word
  written = 'W',     // an output the file wrote (its canonical path); a Word document's, as each is written
  file = 'F',        // the worker starts the file of this 32-bit index; what follows is that file's
  result = 'R',      // the file's counts and the run state it leaves: see worker_result
  idle = 'I',        // every file of the run is taken: the worker waits for the next run
};

// A worker's last message: how the file changed the run's counts, and the run
// state of the process that a later file reads.
struct worker_result {
  int32_t ok = 0;
  int32_t total = 0;
  int32_t converted = 0;
  int32_t unreadable = 0;
  int32_t replaced = 0;
  std::array<int32_t, CBatchConverter::k_limits.size()> past_limit{};
  int32_t counter = 0;
  int32_t error = 0;
  int32_t alert_older_format = 1;
  int32_t alert_newer_format = 1;
  int32_t busy_ms = 0;        // how long the file kept the worker, from its taking to its result
  std::string missing_fonts;  // faces the file found missing, joined with ", "
};

std::string encode_result(const worker_result& r);
bool decode_result(std::string_view bytes, worker_result& r);

// Adds one message to `frames`, to be written later with others in one go.
void append_worker_message(std::string& frames, worker_message kind, std::string_view payload);

// Writes all of `bytes`; false when the pipe is gone.
bool write_worker_bytes(int fd, std::string_view bytes);

// What the run tells a worker: a 32-bit word, the answer to the question the
// worker waits on.
inline constexpr uint32_t k_worker_answer_yes = 0xFFFFFFFEu;
inline constexpr uint32_t k_worker_answer_no = 0xFFFFFFFDu;

// What the run tells a worker before it converts anything: all a worker
// started for an earlier run needs to know of this one. It goes out as the
// word k_worker_run, a 32-bit little-endian length and that many bytes.
struct worker_run {
  batch_settings settings;
  std::string style_set_content;
  int32_t style_set_error = 0;
  int32_t word_entry = 0;
  int32_t alert_older_format = 1;
  int32_t alert_newer_format = 1;
  std::vector<std::string> files;
  std::vector<int32_t> counters;     // each file's counter value when it starts
  std::vector<std::string> written;  // outputs the run wrote before
  std::vector<std::string> swept;    // folders whose stale temporary files the run swept
  std::string process;               // what a conversion reads of the run's process (batch_worker_process.h)
  std::string profile_file;          // the run's profile; empty for one in memory (batch_worker_process.h)
  std::string test_hook;             // what tests make each worker run before each file (batch_workers.h)
  std::string test_hook_argument;
};

inline constexpr uint32_t k_worker_run = 0xFFFFFFFCu;

// The whole message: the word, the length, the run.
std::string encode_run(const worker_run& run);
// The run's bytes (after the length); false when they do not hold a whole run.
bool decode_run(std::string_view bytes, worker_run& run);

// A file index as the payload of a file message, and back.
std::string encode_index(uint32_t index);
bool decode_index(std::string_view bytes, uint32_t& index);

// Gathers what arrives from a worker and cuts it into messages.
class worker_message_reader {
 public:
  void append(const char* bytes, size_t n) { pending_.append(bytes, n); }
  // The next whole message; false until one has arrived completely.
  bool next(worker_message& kind, std::string& payload);
  bool empty() const { return pending_.size() == at_; }

 private:
  std::string pending_;
  size_t at_ = 0;
};
