#pragma once
// The Office Math equations of the Word documents a batch run's workers are
// importing, offered to the workers that have no file left. The exchange lies
// in memory shared across fork: each worker (by its slot) offers the
// equations of the part it imports; its importing thread converts them from
// the front, and an idle worker takes one from the back of the offer with
// most left, converts it in its own process and hands back what converting
// gave. The largest documents of a run then end with every idle worker on
// them, without a thread that must wake on another process's core.
//
// The shared memory holds, for each slot, the offer's header, one entry per
// equation, the elements' text and the outcomes: of a part too large for it
// only the equations at its start are offered, and an outcome that does not
// fit is given up (its owner converts the equation itself). A worker that
// dies holding an equation gives it up too: its owner sees the process gone.
// Room no offer reaches is never touched, so never takes memory.
#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "convert/tree/report/conversion_report.h"
#include "platform/shared_memory_file.h"

class word_import_log;

// What converting one equation gave: what the importing thread would have had.
struct office_math_outcome {
  bool converted = false;
  std::string text;
  int32_t log_code = 0;
  conversion_reports reports;
};

// What an equation is converted with, the same for every equation of an offer.
struct office_math_offer_settings {
  int16_t compact_word = 1;
  int16_t platform_word = 0;
  std::string mathml_dtd_path;
};

class office_math_exchange {
 public:
  // Converts one element for a taker; stores a code in the log when it fails.
  using convert_fn = std::function<bool(const office_math_offer_settings& settings, const std::string& omml,
                                        word_import_log& log, std::string& text)>;

  // Room for `slots` workers' offers, each in `room` bytes.
  explicit office_math_exchange(size_t slots, size_t room = k_room);
  // In a process that did not fork from the exchange's maker: the exchange in `fd` (see fd()).
  office_math_exchange(size_t slots, size_t room, int fd);
  office_math_exchange(const office_math_exchange&) = delete;
  office_math_exchange& operator=(const office_math_exchange&) = delete;

  bool ready() const { return memory_.data() != nullptr; }
  // The memory's file; -1 in a process that mapped another's.
  int fd() const { return memory_.fd(); }
  size_t room_size() const { return room_; }
  size_t slots() const { return slots_; }
  static constexpr size_t k_room = 16u << 20;

  // By the run. A new run: no worker converts, nothing is offered.
  void start_run();
  // The worker of `slot` died: its offer goes, and nothing is offered there again in this run.
  void worker_gone(size_t slot);

  // By a worker. Whether it is converting files (and may offer equations).
  void set_busy(size_t slot, bool busy);
  // Whether any worker converts a file, or offers equations still.
  bool wanted() const;
  // Takes the next equation of the offer with most left (of another slot than
  // `own`), converts it with `convert` and hands back the outcome; false when
  // no offer had one to take.
  bool convert_one(size_t own, const convert_fn& convert);
  // A count raised by each offer, each withdrawal and each worker's end of
  // its files (or death): a taker that found nothing sleeps until it changes
  // from what it saw before looking.
  uint32_t changes() const { return changes_ ? changes_->load() : 0; }
  void wait_for_change(uint32_t seen) const;
  // Converts what the others offer (convert_one) until no worker converts a
  // file or offers any. It sleeps in between, however long that is: a worker
  // that must not outlive its run is ended with it (batch_workers.cpp).
  void convert_offers(size_t own, const convert_fn& convert);

  // By an importing thread, for its own slot. Offers the elements of `omml`
  // (which stay its own to convert until taken) from the first on, as many as
  // fit; the count offered, 0 when fewer than two fit or the slot may not offer.
  size_t offer(size_t slot, const std::vector<const std::string*>& omml, const office_math_offer_settings& settings);
  // Equation `k` (each once, in order) for the importing thread: true when it
  // is the thread's to convert, false when a taker has it.
  bool take_front(size_t slot, size_t k);
  // The outcome of equation `k`, which a taker has, once it is there; false
  // when the taker gave it up (the importing thread converts it then).
  bool wait_for(size_t slot, size_t k, office_math_outcome& outcome);
  // Ends the offer: nothing more is taken, and every equation taken has its outcome or was given up.
  void withdraw(size_t slot);
  // Equations of the offer that takers took so far.
  size_t taken(size_t slot) const;

 private:
  struct offer_header;
  struct entry;
  offer_header& header(size_t slot) const;
  entry* entries(size_t slot) const;
  char* room(size_t slot) const;
  // Raises changes() and wakes the takers waiting on it.
  void announce_change();
  // Nothing more of the slot's offer is taken; its span as it was when it closed.
  uint64_t close_offer(size_t slot);

  size_t slots_;
  size_t room_;
  vq::platform::shared_memory_file memory_;
  std::atomic<uint32_t>* changes_ = nullptr;  // a futex word: see changes()
};

// The exchange this worker process offers to and takes from, and its slot there; null outside a batch worker.
struct office_math_exchange_place {
  office_math_exchange* exchange = nullptr;
  size_t slot = 0;
};
office_math_exchange_place office_math_exchange_here();
// Makes `place` this process's while it lives.
class scoped_office_math_exchange {
 public:
  explicit scoped_office_math_exchange(office_math_exchange_place place);
  ~scoped_office_math_exchange();
  scoped_office_math_exchange(const scoped_office_math_exchange&) = delete;
  scoped_office_math_exchange& operator=(const scoped_office_math_exchange&) = delete;

 private:
  office_math_exchange_place previous_;
};
