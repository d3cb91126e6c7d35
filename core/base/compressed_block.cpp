#include "core/base/compressed_block.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr uint8_t k_magic0 = 0x1F;
constexpr uint8_t k_magic1 = 0x8B;
constexpr size_t k_header = 6;   // magic + length field
constexpr size_t k_trailer = 4;  // CRC-32
constexpr uint32_t k_length_bias = 10;
constexpr size_t k_first_chunk = 64 * 1024;  // initial expansion buffer (bytes)
// Claims above this are inflated once to be checked before room is taken for them.
constexpr size_t k_checked_claim = 1024 * 1024;

// The window every block is written with: 32 KiB.
constexpr int k_window_bits = 15;
// A match reaches back at most a window less zlib's lookahead: in a text no
// longer than that no match can reach past a window, and a smaller window
// writes the bytes of the full one. The state after a kept head is copied
// for every text, and its window and chain table are half of that copy.
constexpr int k_smallest_window_bits = 9;
constexpr uint32_t k_lookahead = 262;  // zlib's MIN_LOOKAHEAD

// The smallest window that writes the full window's bytes for a text of `n`.
int window_bits_for(uint32_t n) {
  int bits = k_smallest_window_bits;
  while (bits < k_window_bits && n > (uint32_t{1} << bits) - k_lookahead) ++bits;
  return bits;
}

// zlib's default memory level: a 32 Ki-entry hash table and room for 16 Ki
// symbols, 128 KiB of the state's copy after a kept head.
constexpr int k_memory_level = 8;
// A document's head and an equation, up to 8 KiB, make fewer than the 2 Ki
// symbols a state of level 5 has room for, and in a text that short its 4 Ki
// hash heads lead to the matches of the full table, so the stream is the
// same and the state's copy a third of the size. (Strings that share a head
// but not their first bytes count against the search's 128 tries; where a
// chain grows that long a match may differ, and the stream is as valid.) A
// text with more symbols than the room has its stream split into blocks, and
// is written again with the default.
constexpr int k_small_memory_level = 5;
constexpr int k_small_state_window_bits = 13;

// Running register of crc32_update, in zlib's convention (already inverted).
uint32_t g_crc_register = 0;

void put_le32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t get_le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Holder whose buffer has size + 1 bytes, zero-filled unless its writer fills
// what it keeps of it; null when out of memory.
block_holder* new_holder(size_t size, bool zeroed = true) {
  auto* h = static_cast<block_holder*>(std::calloc(1, sizeof(block_holder)));
  if (!h) return nullptr;
  h->data = static_cast<uint8_t*>(zeroed ? std::calloc(size + 1, 1) : std::malloc(size + 1));
  if (!h->data) {
    std::free(h);
    return nullptr;
  }
  h->size = size;
  return h;
}

// Reallocates the holder's buffer to size + 1 bytes, zeroing any new bytes.
bool resize_holder(block_holder* h, size_t size) {
  auto* p = static_cast<uint8_t*>(std::realloc(h->data, size + 1));
  if (!p) return false;
  if (size > h->size) std::memset(p + h->size + 1, 0, size - h->size);
  h->data = p;
  h->size = size;
  return true;
}

// The buffers of this thread's zlib states. A deflate state is five blocks,
// four of them 64 KiB; the states below are made, copied and ended on every
// block, and with the C library's allocator each end gave the pages back to
// the system and each copy faulted them in again. Ended blocks are kept here
// for the next state of the same sizes. zlib asks for plain memory: its own
// allocator does not clear it either.
class block_pool {
 public:
  block_pool() = default;
  block_pool(const block_pool&) = delete;
  block_pool& operator=(const block_pool&) = delete;
  ~block_pool() {
    for (void* p : kept_) std::free(p);
  }

  static voidpf take(voidpf opaque, uInt items, uInt size) {
    return static_cast<block_pool*>(opaque)->take(size_t{items} * size);
  }
  static void give_back(voidpf opaque, voidpf address) { static_cast<block_pool*>(opaque)->give_back(address); }

  void use_in(z_stream& s) {
    s.zalloc = &block_pool::take;
    s.zfree = &block_pool::give_back;
    s.opaque = this;
  }

 private:
  // Each block starts with its size, ahead of the bytes zlib gets.
  static constexpr size_t k_prefix = alignof(std::max_align_t);
  // Two deflate states' blocks and an inflate state's, with room to spare.
  static constexpr size_t k_kept = 16;

  voidpf take(size_t bytes) {
    for (size_t i = 0; i < kept_.size(); ++i) {
      if (size_of(kept_[i]) == bytes) {
        void* p = kept_[i];
        kept_[i] = kept_.back();
        kept_.pop_back();
        return static_cast<uint8_t*>(p) + k_prefix;
      }
    }
    if (bytes > SIZE_MAX - k_prefix) return Z_NULL;
    void* p = std::malloc(k_prefix + bytes);
    if (!p) return Z_NULL;
    std::memcpy(p, &bytes, sizeof bytes);
    return static_cast<uint8_t*>(p) + k_prefix;
  }

  void give_back(voidpf address) {
    if (!address) return;
    void* p = static_cast<uint8_t*>(address) - k_prefix;
    if (kept_.size() < k_kept) {
      kept_.push_back(p);
    } else {
      std::free(p);
    }
  }

  static size_t size_of(const void* p) {
    size_t bytes = 0;
    std::memcpy(&bytes, p, sizeof bytes);
    return bytes;
  }

  std::vector<void*> kept_;
};

// One deflate and one inflate state per thread, made on first use and reset
// per call: a fresh deflate state is about 256 KiB. A reset state writes
// exactly the bytes of a new one.
struct deflater {
  z_stream s{};
  bool live = false;
  int window_bits = k_window_bits;
  int memory_level = k_memory_level;
  ~deflater() {
    if (live) deflateEnd(&s);
  }
  // Raw deflate (negative window bits: no zlib or gzip wrapper), level 6.
  bool ready(block_pool& pool, int bits = k_window_bits, int level = k_memory_level) {
    if (live && window_bits == bits && memory_level == level) return deflateReset(&s) == Z_OK;
    if (live) deflateEnd(&s);
    s = z_stream{};
    pool.use_in(s);
    window_bits = bits;
    memory_level = level;
    live = deflateInit2(&s, 6, Z_DEFLATED, -bits, level, Z_DEFAULT_STRATEGY) == Z_OK;
    return live;
  }
};

struct inflater {
  z_stream s{};
  bool live = false;
  ~inflater() {
    if (live) inflateEnd(&s);
  }
  bool ready(block_pool& pool) {
    if (live) return inflateReset(&s) == Z_OK;
    s = z_stream{};
    pool.use_in(s);
    live = inflateInit2(&s, -15) == Z_OK;
    return live;
  }
};

// The compressor right after a head that many texts share (a document's
// information and settings, about 6 KB, ahead of every equation a run
// writes), with that head and the bytes written by then. Deflate with no
// flush waits for its lookahead before it decides anything, so a stream
// continued from this state writes exactly the bytes of one fed the whole
// text at once; copying the state costs less than compressing the head again.
struct head_state {
  deflater d;  // the same settings as every block's, so that the bytes are too
  std::string head;
  std::string written;
  uint32_t crc = 0;
  // A text after this head made more symbols than a small state holds.
  bool outgrown = false;
  // The state after `head`, made anew unless it is the last head seen.
  bool after(std::string_view text, block_pool& pool, int bits, int level) {
    if (d.live && d.window_bits == bits && head == text) return true;
    head.clear();
    outgrown = false;
    if (!d.ready(pool, bits, level)) return false;
    z_stream& s = d.s;
    written.resize(deflateBound(&s, static_cast<uLong>(text.size())));
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    s.avail_in = static_cast<uInt>(text.size());
    s.next_out = reinterpret_cast<Bytef*>(written.data());
    s.avail_out = static_cast<uInt>(written.size());
    // On failure no head is kept, and the next call resets the state.
    if (deflate(&s, Z_NO_FLUSH) != Z_OK || s.avail_in != 0) return false;
    written.resize(s.total_out);
    crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
    head.assign(text);
    return true;
  }
};

// This thread's states; the pool is first, so that it outlives the states
// whose blocks it takes back.
struct thread_states {
  block_pool pool;
  deflater work;
  inflater inflate;
  // One per window a text's length asks for: short and long equations of
  // one document each keep theirs; short texts have a small state's too.
  head_state heads[k_window_bits - k_smallest_window_bits + 1];
  head_state small_heads[k_small_state_window_bits - k_smallest_window_bits + 1];
};

thread_local thread_states t_states;

// Deflates what `d` was set to, on to the end, into the `room` bytes at `out`
// (of which it may have written some); the stream's size, 0 on failure.
size_t finish_stream(deflater& d, uint8_t* out, size_t room) {
  d.s.next_out = out + d.s.total_out;
  d.s.avail_out = static_cast<uInt>(room - d.s.total_out);
  return deflate(&d.s, Z_FINISH) == Z_STREAM_END ? d.s.total_out : 0;
}

// Deflates the `n` bytes of `data` on from the state `h` keeps after their
// first `head` bytes (made with `bits` and `level` when it is another head),
// with `crc` set to that head's CRC; the stream's size, 0 (nothing kept) when
// a state cannot be made.
size_t deflate_after_head(deflater& d, head_state& h, const uint8_t* data, uint32_t head, uint32_t n, int bits,
                          int level, uint8_t* out, size_t room, uLong& crc) {
  if (!h.after(std::string_view(reinterpret_cast<const char*>(data), head), t_states.pool, bits, level) ||
      h.written.size() > room) {
    return 0;
  }
  if (d.live) deflateEnd(&d.s);
  d.live = deflateCopy(&d.s, &h.d.s) == Z_OK;
  if (!d.live) return 0;
  d.window_bits = bits;
  d.memory_level = level;
  std::memcpy(out, h.written.data(), h.written.size());
  d.s.next_in = const_cast<Bytef*>(data + head);
  d.s.avail_in = n - head;
  crc = h.crc;
  return finish_stream(d, out, room);
}

// A raw stream is one block when its first bit, the first block's last-block
// flag, is set.
bool one_block(const uint8_t* stream) { return (stream[0] & 1) != 0; }

// The stream of the `n` bytes of `data` written on from the state kept after
// their first `head` bytes; 0 when no state serves.
size_t deflate_on_from_head(const uint8_t* data, uint32_t head, uint32_t n, uint8_t* out, size_t room, uLong& crc) {
  deflater& d = t_states.work;
  const int bits = window_bits_for(n);
  if (bits <= k_small_state_window_bits) {
    head_state& small = t_states.small_heads[bits - k_smallest_window_bits];
    const std::string_view head_text(reinterpret_cast<const char*>(data), head);
    if (!small.outgrown || small.head != head_text) {
      const size_t size = deflate_after_head(d, small, data, head, n, bits, k_small_memory_level, out, room, crc);
      if (size > 0 && one_block(out)) return size;
      // Split: this text, and those after it with this head, take the default state.
      small.outgrown = size > 0;
    }
  }
  return deflate_after_head(d, t_states.heads[bits - k_smallest_window_bits], data, head, n, bits, k_memory_level, out,
                            room, crc);
}

}  // namespace

uint32_t crc32_update(const void* bytes, uint32_t n) {
  if (!bytes) {
    g_crc_register = 0;
    return 0;
  }
  g_crc_register = static_cast<uint32_t>(crc32(g_crc_register, static_cast<const Bytef*>(bytes), n));
  return g_crc_register;
}

void free_block(block_holder* holder) {
  if (!holder) return;
  std::free(holder->data);
  std::free(holder);
}

namespace {

// What a block of `n` text bytes may take at most: our raw stream's bound is
// within the zlib wrapper's.
size_t block_bound(uint32_t n) { return k_header + compressBound(n) + k_trailer; }

// Writes the block of the `n` bytes at `in` to `block`, which holds
// block_bound(n) bytes; returns its size, 0 when deflate fails.
size_t write_block(const uint8_t* in, uint32_t n, uint8_t* block, uint32_t shared_head) {
  block[0] = k_magic0;
  block[1] = k_magic1;
  put_le32(block + 2, n + k_length_bias);
  static const uint8_t empty = 0;
  const size_t room = block_bound(n) - k_header - k_trailer;
  uint8_t* const out = block + k_header;
  // The CRC of the bytes not yet summed runs on from `crc`, theirs starting at `unsummed`.
  uLong crc = 0;
  uint32_t unsummed = 0;
  size_t stream = 0;
  if (shared_head > 0 && shared_head < n) {
    stream = deflate_on_from_head(in, shared_head, n, out, room, crc);
    unsummed = stream > 0 ? shared_head : 0;
  }
  if (stream == 0) {
    deflater& d = t_states.work;
    if (!d.ready(t_states.pool)) return 0;
    d.s.next_in = const_cast<Bytef*>(n ? in : &empty);
    d.s.avail_in = n;
    crc = 0;
    stream = finish_stream(d, out, room);
    if (stream == 0) return 0;
  }
  const size_t written = k_header + stream;
  crc = crc32(crc, n ? in + unsummed : &empty, n - unsummed);
  put_le32(block + written, static_cast<uint32_t>(crc));
  return written + k_trailer;
}

bool compressible(const void* data, int32_t length) {
  return length >= 0 && (length == 0 || data) && static_cast<uint32_t>(length) <= k_block_max_text;
}

}  // namespace

block_holder* compress_block(const void* data, int32_t length, int32_t& out_length, uint32_t shared_head) {
  out_length = 0;
  if (!compressible(data, length)) return nullptr;
  const uint32_t n = static_cast<uint32_t>(length);
  // Written from the start up to the CRC and cut there: the room is not cleared.
  block_holder* h = new_holder(block_bound(n), false);
  if (!h) return nullptr;
  const size_t total = write_block(static_cast<const uint8_t*>(data), n, h->data, shared_head);
  if (total == 0 || !resize_holder(h, total)) {
    free_block(h);
    return nullptr;
  }
  h->data[total] = 0;
  out_length = static_cast<int32_t>(total);
  return h;
}

int32_t compress_block_into(const void* data, int32_t length, std::vector<uint8_t>& room, uint32_t shared_head) {
  if (!compressible(data, length)) return 0;
  const uint32_t n = static_cast<uint32_t>(length);
  // Grown, never shrunk: a room kept for many blocks is cleared only when it grows.
  if (room.size() < block_bound(n)) room.resize(block_bound(n));
  return static_cast<int32_t>(write_block(static_cast<const uint8_t*>(data), n, room.data(), shared_head));
}

namespace {

// Inflates the stream after the head into a scratch buffer, keeping nothing:
// true when it ends after exactly `expected` bytes whose CRC the trailer holds.
bool stream_agrees(const uint8_t* in, uint32_t block_length, size_t expected) {
  inflater& inf = t_states.inflate;
  if (!inf.ready(t_states.pool)) return false;
  thread_local std::vector<uint8_t> scratch(k_first_chunk);
  inf.s.next_in = const_cast<Bytef*>(in + k_header);
  inf.s.avail_in = static_cast<uInt>(block_length - k_header);
  uLong crc = crc32(0, nullptr, 0);
  for (;;) {
    inf.s.next_out = scratch.data();
    inf.s.avail_out = static_cast<uInt>(scratch.size());
    const int r = inflate(&inf.s, Z_NO_FLUSH);
    const size_t made = scratch.size() - inf.s.avail_out;
    crc = crc32(crc, scratch.data(), static_cast<uInt>(made));
    if (inf.s.total_out > expected) return false;
    if (r == Z_STREAM_END) break;
    if (r != Z_OK && !(r == Z_BUF_ERROR && inf.s.avail_out == 0)) return false;
  }
  const size_t consumed = k_header + inf.s.total_in;
  return inf.s.total_out == expected && block_length - consumed >= k_trailer &&
         get_le32(in + consumed) == static_cast<uint32_t>(crc);
}

}  // namespace

// The length field is checked before anything is allocated, the buffer grows
// only as data actually inflates (never beyond the claimed size + 1), and the
// stream, the CRC and the length must all agree.
std::optional<uint32_t> compressed_block_claim(const void* block, uint32_t block_length) {
  if (!block || block_length < k_header) return std::nullopt;
  const auto* in = static_cast<const uint8_t*>(block);
  if (in[0] != k_magic0 || in[1] != k_magic1) return std::nullopt;
  const uint32_t field = get_le32(in + 2);
  if (field < k_length_bias) return std::nullopt;
  return field - k_length_bias;
}

block_holder* uncompress_block(const void* block, uint32_t block_length, int32_t& out_length, uint32_t max_text) {
  out_length = 0;
  const std::optional<uint32_t> claim = compressed_block_claim(block, block_length);
  if (!claim || *claim > std::min(max_text, k_block_max_text)) return nullptr;
  const auto* in = static_cast<const uint8_t*>(block);
  const uint32_t field = *claim + k_length_bias;
  const size_t expected = field - k_length_bias;
  // A large claim is held to its stream, length and CRC before any room is
  // taken for it: a damaged block would otherwise fill its whole claim first.
  const bool checked = expected > k_checked_claim;
  if (checked && !stream_agrees(in, block_length, expected)) return nullptr;

  inflater& inf = t_states.inflate;
  if (!inf.ready(t_states.pool)) return nullptr;
  // One byte beyond the claim lets an over-long stream show itself.
  const size_t limit = expected + 1;
  block_holder* h = new_holder(checked ? limit : std::min(limit, k_first_chunk));
  if (!h) return nullptr;
  inf.s.next_in = const_cast<Bytef*>(in + k_header);
  inf.s.avail_in = static_cast<uInt>(block_length - k_header);
  inf.s.next_out = h->data;
  inf.s.avail_out = static_cast<uInt>(h->size);

  bool ok = false;
  for (;;) {
    if (inf.s.avail_out == 0) {
      const size_t produced = inf.s.total_out;
      if (h->size >= limit) break;  // more output than the length field claims
      if (!resize_holder(h, std::min(limit, h->size * 2))) break;
      inf.s.next_out = h->data + produced;
      inf.s.avail_out = static_cast<uInt>(h->size - produced);
    }
    const int r = inflate(&inf.s, Z_NO_FLUSH);
    if (r == Z_STREAM_END) {
      ok = true;
      break;
    }
    if (r == Z_BUF_ERROR && inf.s.avail_out == 0) continue;
    if (r != Z_OK) break;  // data error, or input ended before the stream did
  }

  const size_t produced = ok ? inf.s.total_out : 0;
  const size_t consumed = k_header + inf.s.total_in;
  ok = ok && produced == expected && block_length - consumed >= k_trailer &&
       get_le32(in + consumed) == static_cast<uint32_t>(crc32(0, h->data, static_cast<uInt>(produced)));
  // Expanded text followed by eleven zero bytes (size = field, one more in the buffer).
  if (!ok || !resize_holder(h, field)) {
    free_block(h);
    return nullptr;
  }
  std::memset(h->data + expected, 0, field + 1 - expected);
  out_length = static_cast<int32_t>(field);
  return h;
}
