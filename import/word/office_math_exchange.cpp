#include "import/word/office_math_exchange.h"

#include <linux/futex.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <new>
#include <string_view>

#include "import/word/word_import_log.h"

namespace {

static_assert(std::atomic<uint32_t>::is_always_lock_free && std::atomic<uint64_t>::is_always_lock_free);

// An equation's state; `given_up` once its owner converts it itself.
enum : uint32_t { k_open = 0, k_taken = 1, k_done = 2, k_failed = 3, k_given_up = 4 };

// How long an owner waits for a taker that has not yet marked the equation
// taken, and between two looks at whether a taker is still alive.
constexpr long k_look_ns = 1000000;

constexpr size_t k_header_room = 128;
constexpr size_t k_align = 64;

size_t aligned(size_t n) { return (n + k_align - 1) & ~(k_align - 1); }

// Futexes across processes: the words lie in shared memory, so not the private kind.
// A negative `ns` waits until the word is woken.
void futex_wait(const std::atomic<uint32_t>& word, uint32_t seen, long ns) {
  timespec t{ns / 1000000000, ns % 1000000000};
  ::syscall(SYS_futex, reinterpret_cast<const uint32_t*>(&word), FUTEX_WAIT, seen, ns < 0 ? nullptr : &t, nullptr,
            0);
}
void futex_wake(std::atomic<uint32_t>& word) {
  ::syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

// The open part of an offer, [front, back), in one word: the importing thread
// moves the front, takers the back.
uint64_t span_of(uint32_t front, uint32_t back) { return uint64_t{front} | (uint64_t{back} << 32); }
uint32_t front_of(uint64_t span) { return static_cast<uint32_t>(span); }
uint32_t back_of(uint64_t span) { return static_cast<uint32_t>(span >> 32); }

bool process_gone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

// An outcome as bytes in the shared memory.
void put_u32(std::string& out, uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }
void put_text(std::string& out, const std::string& text) {
  put_u32(out, static_cast<uint32_t>(text.size()));
  out += text;
}
bool get_u32(std::string_view& in, uint32_t& v) {
  if (in.size() < sizeof v) return false;
  std::memcpy(&v, in.data(), sizeof v);
  in.remove_prefix(sizeof v);
  return true;
}
bool get_text(std::string_view& in, std::string& text) {
  uint32_t n = 0;
  if (!get_u32(in, n) || in.size() < n) return false;
  text.assign(in.data(), n);
  in.remove_prefix(n);
  return true;
}

std::string encode_outcome(const office_math_outcome& o) {
  std::string out;
  put_u32(out, o.converted ? 1 : 0);
  put_u32(out, static_cast<uint32_t>(o.log_code));
  put_text(out, o.text);
  put_u32(out, static_cast<uint32_t>(o.reports.error_code));
  put_text(out, o.reports.error_location);
  put_u32(out, static_cast<uint32_t>(o.reports.warnings.size()));
  for (const CMlWarning::Entry& w : o.reports.warnings) {
    put_text(out, w.item);
    put_text(out, w.message);
  }
  put_u32(out, static_cast<uint32_t>(o.reports.refusal));
  return out;
}

bool decode_outcome(std::string_view in, office_math_outcome& o) {
  uint32_t converted = 0, code = 0, error = 0, warnings = 0, refusal = 0;
  if (!get_u32(in, converted) || !get_u32(in, code) || !get_text(in, o.text) || !get_u32(in, error) ||
      !get_text(in, o.reports.error_location) || !get_u32(in, warnings))
    return false;
  o.converted = converted != 0;
  o.log_code = static_cast<int32_t>(code);
  o.reports.error_code = static_cast<int32_t>(error);
  o.reports.warnings.clear();
  for (uint32_t k = 0; k < warnings; ++k) {
    CMlWarning::Entry w;
    if (!get_text(in, w.item) || !get_text(in, w.message)) return false;
    o.reports.warnings.push_back(std::move(w));
  }
  if (!get_u32(in, refusal) || refusal > static_cast<uint32_t>(k_last_input_refusal)) return false;
  o.reports.refusal = static_cast<input_refusal>(refusal);
  return in.empty();
}

office_math_exchange_place& current_place() {
  static office_math_exchange_place place;
  return place;
}

}  // namespace

struct office_math_exchange::offer_header {
  std::atomic<uint32_t> open{0};  // equations may be taken
  std::atomic<uint32_t> busy{0};  // its worker converts a file
  std::atomic<uint32_t> gone{0};  // its worker died in this run
  std::atomic<uint64_t> span{0};
  std::atomic<uint64_t> used{0};  // bytes of the room in use: outcomes go after them
  uint32_t count = 0;
  int16_t compact_word = 0;
  int16_t platform_word = 0;
  uint64_t dtd_at = 0;
  uint32_t dtd_size = 0;
};

struct office_math_exchange::entry {
  uint64_t omml_at = 0;
  uint32_t omml_size = 0;
  std::atomic<uint32_t> state{k_open};
  std::atomic<int32_t> taker{0};
  uint32_t outcome_size = 0;
  uint64_t outcome_at = 0;
};

office_math_exchange::office_math_exchange(size_t slots, size_t room)
    : slots_(slots), room_(aligned(room)), memory_("office-math-exchange", aligned(k_align) + slots * room_, false) {
  static_assert(sizeof(offer_header) <= k_header_room);
  // A memory file, which a worker the fork server started maps from the
  // file it is handed. Room that is never offered into is never touched, so
  // never takes memory.
  if (!ready()) return;
  changes_ = new (memory_.data()) std::atomic<uint32_t>(0);
  for (size_t s = 0; s < slots_; ++s) new (this->room(s)) offer_header;
}

office_math_exchange::office_math_exchange(size_t slots, size_t room, int fd)
    : slots_(slots), room_(aligned(room)), memory_(fd, aligned(k_align) + slots * room_, false) {
  if (ready()) changes_ = reinterpret_cast<std::atomic<uint32_t>*>(memory_.data());
}

char* office_math_exchange::room(size_t slot) const { return memory_.data() + aligned(k_align) + slot * room_; }
office_math_exchange::offer_header& office_math_exchange::header(size_t slot) const {
  return *std::launder(reinterpret_cast<offer_header*>(room(slot)));
}
office_math_exchange::entry* office_math_exchange::entries(size_t slot) const {
  return std::launder(reinterpret_cast<entry*>(room(slot) + k_header_room));
}

void office_math_exchange::announce_change() {
  changes_->fetch_add(1);
  futex_wake(*changes_);
}

uint64_t office_math_exchange::close_offer(size_t slot) {
  offer_header& h = header(slot);
  uint64_t span = h.span.load();
  while (!h.span.compare_exchange_weak(span, span_of(back_of(span), back_of(span)))) {
  }
  h.open.store(0);
  return span;
}

void office_math_exchange::start_run() {
  if (!ready()) return;
  for (size_t s = 0; s < slots_; ++s) {
    offer_header& h = header(s);
    h.open.store(0);
    h.busy.store(0);
    h.gone.store(0);
  }
}

void office_math_exchange::worker_gone(size_t slot) {
  if (!ready() || slot >= slots_) return;
  header(slot).gone.store(1);
  close_offer(slot);
  header(slot).busy.store(0);
  announce_change();
}

void office_math_exchange::set_busy(size_t slot, bool busy) {
  if (!ready() || slot >= slots_) return;
  header(slot).busy.store(busy ? 1 : 0);
  if (!busy) announce_change();
}

bool office_math_exchange::wanted() const {
  if (!ready()) return false;
  for (size_t s = 0; s < slots_; ++s)
    if (header(s).busy.load() != 0 || header(s).open.load() != 0) return true;
  return false;
}

void office_math_exchange::wait_for_change(uint32_t seen) const {
  if (changes_) futex_wait(*changes_, seen, -1);
}

void office_math_exchange::convert_offers(size_t own, const convert_fn& convert) {
  for (;;) {
    // Read before the state it guards: a change after it ends the wait at once.
    const uint32_t seen = changes();
    if (!wanted()) return;
    if (!convert_one(own, convert)) wait_for_change(seen);
  }
}

size_t office_math_exchange::offer(size_t slot, const std::vector<const std::string*>& omml,
                                   const office_math_offer_settings& settings) {
  if (!ready() || slot >= slots_ || header(slot).gone.load() != 0) return 0;
  offer_header& h = header(slot);
  // The elements may fill half the room: the outcomes need the other half.
  size_t count = 0;
  for (size_t need = k_header_room + settings.mathml_dtd_path.size(); count < omml.size() && count < UINT32_MAX;
       ++count) {
    need += sizeof(entry) + omml[count]->size();
    if (need > room_ / 2) break;
  }
  if (count < 2) return 0;
  char* r = room(slot);
  entry* e = entries(slot);
  size_t used = k_header_room + count * sizeof(entry);
  for (size_t k = 0; k < count; ++k) {
    new (&e[k]) entry;
    e[k].omml_at = used;
    e[k].omml_size = static_cast<uint32_t>(omml[k]->size());
    std::memcpy(r + used, omml[k]->data(), omml[k]->size());
    used += omml[k]->size();
  }
  h.dtd_at = used;
  h.dtd_size = static_cast<uint32_t>(settings.mathml_dtd_path.size());
  std::memcpy(r + used, settings.mathml_dtd_path.data(), settings.mathml_dtd_path.size());
  used += settings.mathml_dtd_path.size();
  h.used.store(aligned(used));
  h.count = static_cast<uint32_t>(count);
  h.compact_word = settings.compact_word;
  h.platform_word = settings.platform_word;
  h.span.store(span_of(0, h.count));
  h.open.store(1, std::memory_order_release);
  announce_change();
  return count;
}

bool office_math_exchange::take_front(size_t slot, size_t k) {
  offer_header& h = header(slot);
  uint64_t span = h.span.load();
  for (;;) {
    if (k >= back_of(span)) return false;
    if (h.span.compare_exchange_weak(span, span_of(static_cast<uint32_t>(k + 1), back_of(span)))) return true;
  }
}

bool office_math_exchange::wait_for(size_t slot, size_t k, office_math_outcome& outcome) {
  entry& e = entries(slot)[k];
  for (;;) {
    uint32_t state = e.state.load(std::memory_order_acquire);
    if (state == k_done)
      return decode_outcome(std::string_view(room(slot) + e.outcome_at, e.outcome_size), outcome);
    if (state == k_failed || state == k_given_up) return false;
    if (state == k_open) {
      // A taker holds its place but has not marked it taken: given a moment,
      // then the owner converts it (a taker that comes later finds it given up).
      futex_wait(e.state, state, k_look_ns);
      if (e.state.compare_exchange_strong(state, k_given_up)) return false;
      continue;
    }
    // Taken: waited for while its taker lives.
    if (process_gone(e.taker.load()) && e.state.compare_exchange_strong(state, k_given_up)) return false;
    futex_wait(e.state, state, k_look_ns);
  }
}

size_t office_math_exchange::taken(size_t slot) const {
  const offer_header& h = header(slot);
  return h.count - back_of(h.span.load());
}

void office_math_exchange::withdraw(size_t slot) {
  // The equations past the offer's back when it closed are the takers'.
  const uint32_t first_taken = back_of(close_offer(slot));
  office_math_outcome ignored;
  for (uint32_t k = first_taken; k < header(slot).count; ++k) wait_for(slot, k, ignored);
  announce_change();
}

bool office_math_exchange::convert_one(size_t own, const convert_fn& convert) {
  if (!ready()) return false;
  size_t best = slots_;
  uint32_t most = 1;  // the importing thread keeps its next equation
  for (size_t s = 0; s < slots_; ++s) {
    if (s == own || header(s).open.load(std::memory_order_acquire) == 0) continue;
    const uint64_t span = header(s).span.load();
    const uint32_t left = back_of(span) > front_of(span) ? back_of(span) - front_of(span) : 0;
    if (left > most) best = s, most = left;
  }
  if (best == slots_) return false;
  offer_header& h = header(best);
  uint64_t span = h.span.load();
  uint32_t k = 0;
  for (;;) {
    if (back_of(span) < front_of(span) + 2) return true;  // taken meanwhile: look again
    if (h.span.compare_exchange_weak(span, span_of(front_of(span), back_of(span) - 1))) {
      k = back_of(span) - 1;
      break;
    }
  }
  entry& e = entries(best)[k];
  e.taker.store(static_cast<int32_t>(::getpid()));
  uint32_t open = k_open;
  if (!e.state.compare_exchange_strong(open, k_taken)) return true;  // its owner gave up waiting
  const office_math_offer_settings settings{h.compact_word, h.platform_word,
                                            std::string(room(best) + h.dtd_at, h.dtd_size)};
  const std::string omml(room(best) + e.omml_at, e.omml_size);
  uint32_t result = k_failed;
  try {
    take_input_refusal();  // a refusal of this process's last equation is not this one's
    word_import_log quiet(false);
    office_math_outcome o;
    o.converted = convert(settings, omml, quiet, o.text);
    o.log_code = quiet.code;
    o.reports = take_conversion_reports();
    const std::string bytes = encode_outcome(o);
    const uint64_t at = h.used.fetch_add(aligned(bytes.size()));
    if (at <= room_ && bytes.size() <= room_ - at) {
      std::memcpy(room(best) + at, bytes.data(), bytes.size());
      e.outcome_at = at;
      e.outcome_size = static_cast<uint32_t>(bytes.size());
      result = k_done;
    }
  } catch (...) {
    // The owner converts it again, and meets what this one met.
  }
  uint32_t taken = k_taken;
  e.state.compare_exchange_strong(taken, result, std::memory_order_release);
  futex_wake(e.state);
  return true;
}

office_math_exchange_place office_math_exchange_here() { return current_place(); }

scoped_office_math_exchange::scoped_office_math_exchange(office_math_exchange_place place)
    : previous_(current_place()) {
  current_place() = place;
}

scoped_office_math_exchange::~scoped_office_math_exchange() { current_place() = previous_; }
