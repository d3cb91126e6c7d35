/*
 * Turns runs, results and file indexes into bytes and back, with each number as a 32-bit
 * little-endian word. The fields of a run are listed once, in each_run_field, which encoding walks
 * with run_writer and decoding with run_bytes, so the two cannot differ in order. A worker's
 * messages are framed by append_worker_message and cut apart again by worker_message_reader, which
 * keeps an incomplete one until the rest has arrived.
 */
#include "batch/convert/batch_worker_channel.h"

#include <cerrno>
#include <unistd.h>

#include "platform/file_descriptor.h"

namespace {

// Lowest byte first, whatever the machine's own order: 0x0102 goes out as 02 01 00 00.
void put32(std::string& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// Does not check the length: the caller makes sure four bytes stand at `at`. The cast to uint8_t
// keeps a byte above 0x7F from being sign-extended over the others.
uint32_t get32(std::string_view in, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(in[at + static_cast<size_t>(i)]);
  return v;
}

// The counts and states of worker_result, then its files past each limit.
constexpr size_t k_result_counts = 10;
// Grows with k_limits, as past_limit does, so a new limit changes the size of a result on both
// sides.
constexpr size_t k_result_ints = k_result_counts + CBatchConverter::k_limits.size();

void put_text(std::string& out, std::string_view text) {
  put32(out, static_cast<uint32_t>(text.size()));
  out += text;
}

// Takes the fields of a run in order; every take fails once the bytes are short.
class run_bytes {
 public:
  explicit run_bytes(std::string_view bytes) : bytes_(bytes) {}
  bool take(int32_t& v) {
    // at_ moves only past bytes known to be there, so it never exceeds the size and this
    // subtraction cannot wrap.
    if (bytes_.size() - at_ < 4) return false;
    v = static_cast<int32_t>(get32(bytes_, at_));
    at_ += 4;
    return true;
  }
  bool take(std::string& text) {
    int32_t size = 0;
    // A negative size is refused before the cast, which would turn it into a huge one.
    if (!take(size) || size < 0 || bytes_.size() - at_ < static_cast<size_t>(size)) return false;
    text.assign(bytes_.substr(at_, static_cast<size_t>(size)));
    at_ += static_cast<size_t>(size);
    return true;
  }
  template <typename T>
  bool take(std::vector<T>& list) {
    int32_t count = 0;
    // Each item takes four bytes at least: a count beyond that is no run.
    if (!take(count) || count < 0 || static_cast<size_t>(count) > (bytes_.size() - at_) / 4) return false;
    // With 40 bytes left, a count of 10 gets here and 11 does not, so a bad count cannot ask for a
    // huge list.
    list.resize(static_cast<size_t>(count));
    for (T& item : list)
      if (!take(item)) return false;
    return true;
  }
  bool done() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// Puts the fields of a run one after another.
struct run_writer {
  std::string& out;
  // Putting cannot fail; true keeps the && chain of each_run_field going.
  bool operator()(int32_t v) const {
    put32(out, static_cast<uint32_t>(v));
    return true;
  }
  bool operator()(const std::string& text) const {
    put_text(out, text);
    return true;
  }
  template <typename T>
  bool operator()(const std::vector<T>& list) const {
    put32(out, static_cast<uint32_t>(list.size()));
    for (const T& item : list) (*this)(item);
    return true;
  }
};

// The fields of a run, in the order they are sent.
template <typename Run, typename Visit>
bool each_run_field(Run& r, Visit&& visit) {
  // Run is const when encoding and not when decoding. The && chain goes left to right and stops at
  // the first field that fails.
  auto& s = r.settings;
  return visit(s.output_folder) && visit(s.target) && visit(s.naming_mode) && visit(s.rename_old_files) &&
         visit(s.name_template) && visit(s.counter) && visit(s.apply_style_set) && visit(s.non_default_styles_too) &&
         visit(s.style_set_name) && visit(s.log_on) && visit(s.extract_images) && visit(r.style_set_content) &&
         visit(r.style_set_error) && visit(r.word_entry) && visit(r.alert_older_format) &&
         visit(r.alert_newer_format) && visit(r.files) && visit(r.counters) && visit(r.written) && visit(r.swept) &&
         visit(r.process) && visit(r.profile_file) && visit(r.test_hook) && visit(r.test_hook_argument);
}

}  // namespace

std::string encode_result(const worker_result& r) {
  std::string out;
  // The same order as `fields` in decode_result, and as many as k_result_counts: a count added
  // here has to be added in all three places.
  for (int32_t v : {r.ok, r.total, r.converted, r.unreadable, r.replaced, r.counter, r.error, r.alert_older_format,
                    r.alert_newer_format, r.busy_ms})
    put32(out, static_cast<uint32_t>(v));
  for (int32_t v : r.past_limit) put32(out, static_cast<uint32_t>(v));
  // The font names go last without a length: decoding takes whatever follows the numbers, which
  // may be nothing.
  return out + r.missing_fonts;
}

bool decode_result(std::string_view bytes, worker_result& r) {
  if (bytes.size() < k_result_ints * 4) return false;
  int32_t* fields[k_result_counts] = {&r.ok,      &r.total, &r.converted,          &r.unreadable,         &r.replaced,
                                      &r.counter, &r.error, &r.alert_older_format, &r.alert_newer_format, &r.busy_ms};
  for (size_t i = 0; i < k_result_counts; ++i) *fields[i] = static_cast<int32_t>(get32(bytes, i * 4));
  for (size_t i = 0; i < r.past_limit.size(); ++i)
    r.past_limit[i] = static_cast<int32_t>(get32(bytes, (k_result_counts + i) * 4));
  r.missing_fonts = std::string(bytes.substr(k_result_ints * 4));
  return true;
}

std::string encode_run(const worker_run& run) {
  std::string body;
  // The body is built first because its length goes out ahead of it.
  each_run_field(run, run_writer{body});
  std::string out;
  put32(out, k_worker_run);
  put32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

bool decode_run(std::string_view bytes, worker_run& run) {
  run_bytes in(bytes);
  // Bytes left over after the last field fail too. On failure `run` may already hold the fields
  // taken before it.
  return each_run_field(run, [&in](auto& field) { return in.take(field); }) && in.done();
}

std::string encode_index(uint32_t index) {
  std::string out;
  put32(out, index);
  return out;
}

bool decode_index(std::string_view bytes, uint32_t& index) {
  if (bytes.size() != 4) return false;
  index = get32(bytes, 0);
  return true;
}

void append_worker_message(std::string& frames, worker_message kind, std::string_view payload) {
  frames += static_cast<char>(kind);
  put32(frames, static_cast<uint32_t>(payload.size()));
  frames += payload;
}

bool write_worker_bytes(int fd, std::string_view bytes) { return vq::platform::write_all(fd, bytes); }

bool worker_message_reader::next(worker_message& kind, std::string& payload) {
  // Five bytes are the kind and the length.
  if (pending_.size() - at_ < 5) return false;
  const size_t length = get32(pending_, at_ + 1);
  // at_ has not moved yet, so the next call reads this header again with more bytes behind it.
  if (pending_.size() - at_ - 5 < length) return false;
  kind = static_cast<worker_message>(pending_[at_]);
  payload.assign(pending_, at_ + 5, length);
  at_ += 5 + length;
  // What was taken is dropped once it is most of the buffer, so a worker
  // that always has more on the way does not grow it for ever.
  if (at_ == pending_.size()) {
    pending_.clear();
    at_ = 0;
  } else if (at_ > pending_.size() / 2) {
    pending_.erase(0, at_);
    at_ = 0;
  }
  return true;
}
