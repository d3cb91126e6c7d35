#include "batch/convert/batch_worker_channel.h"

#include <cerrno>
#include <unistd.h>

#include "platform/file_descriptor.h"

namespace {

void put32(std::string& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

uint32_t get32(std::string_view in, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(in[at + static_cast<size_t>(i)]);
  return v;
}

constexpr size_t k_result_ints = 9;

}  // namespace

std::string encode_result(const worker_result& r) {
  std::string out;
  for (int32_t v : {r.ok, r.total, r.converted, r.unreadable, r.replaced, r.counter, r.error, r.alert_older_format,
                    r.alert_newer_format})
    put32(out, static_cast<uint32_t>(v));
  return out + r.missing_fonts;
}

bool decode_result(std::string_view bytes, worker_result& r) {
  if (bytes.size() < k_result_ints * 4) return false;
  int32_t* fields[k_result_ints] = {&r.ok,      &r.total, &r.converted,          &r.unreadable,         &r.replaced,
                                    &r.counter, &r.error, &r.alert_older_format, &r.alert_newer_format};
  for (size_t i = 0; i < k_result_ints; ++i) *fields[i] = static_cast<int32_t>(get32(bytes, i * 4));
  r.missing_fonts = std::string(bytes.substr(k_result_ints * 4));
  return true;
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
  if (pending_.size() - at_ < 5) return false;
  const size_t length = get32(pending_, at_ + 1);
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
