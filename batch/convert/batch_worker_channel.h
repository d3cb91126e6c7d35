#pragma once
// What a batch worker process tells the run that started it, over a socket:
// messages of a kind byte, a 32-bit little-endian length and that many bytes,
// in the order they happened. The run replays them in source order.
#include <cstdint>
#include <string>
#include <string_view>

enum class worker_message : char {
  log = 'L',         // text for the conversion log
  box = 'S',         // a message box: style byte, then the text
  beep = 'B',        // the error beep
  question = 'Q',    // a Yes/No box: style byte, then the text; the worker waits for the answer word
  written = 'W',     // an output the file wrote (its canonical path)
  file = 'F',        // the worker starts the file of this 32-bit index; what follows is that file's
  result = 'R',      // the file's counts and the run state it leaves: see worker_result
};

// A worker's last message: how the file changed the run's counts, and the run
// state of the process that a later file reads.
struct worker_result {
  int32_t ok = 0;
  int32_t total = 0;
  int32_t converted = 0;
  int32_t unreadable = 0;
  int32_t replaced = 0;
  int32_t counter = 0;
  int32_t error = 0;
  int32_t alert_older_format = 1;
  int32_t alert_newer_format = 1;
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
