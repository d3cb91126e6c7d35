#pragma once
// The Office Math equations of one part of a Word document, converted ahead on
// cores lent to the import (lent_cores.h) while the importing thread goes
// through the part in order. The importing thread takes the equations from the
// front, the borrowed threads from the back; an equation a borrowed thread has
// taken is waited for, and what its conversion stored (the text, the log's
// code, the error, the warnings, the refusal) reaches the importing thread as
// if it had converted the equation itself: the files, the log and the counts
// are those of an import on one thread.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "convert/tree/report/conversion_report.h"

class lent_cores;
class word_import_log;

class office_math_prefetch {
 public:
  // One equation's element to native text; stores a code in the log when it fails.
  using convert_fn = std::function<bool(const std::string& omml, word_import_log& log, std::string& text)>;

  // `omml`: the elements in the order the part holds them; they outlive this.
  // Without `cores` nothing converts ahead.
  office_math_prefetch(std::vector<const std::string*> omml, convert_fn convert, lent_cores* cores);
  ~office_math_prefetch();  // borrowed threads finish the equation they hold and stop
  office_math_prefetch(const office_math_prefetch&) = delete;
  office_math_prefetch& operator=(const office_math_prefetch&) = delete;

  // Equation `k`, each once and in order, converted: by a borrowed thread
  // when one took it (its code is then put in `log` and its reports made this
  // thread's), else here. False when it cannot be converted.
  bool convert(size_t k, word_import_log& log, std::string& text);

  // Equations the borrowed threads converted so far.
  size_t converted_ahead() const;

 private:
  struct ahead {
    enum state_t : uint8_t { open, taken, done, failed } state = open;
    bool converted = false;
    std::string text;
    int32_t log_code = 0;
    conversion_reports reports;
  };

  // Equation `k` as a borrowed thread converted it; nullopt when none took it
  // or its conversion threw there.
  std::optional<bool> take_ahead(size_t k, word_import_log& log, std::string& text);
  void borrow_cores();
  void convert_from_back();  // on a borrowed thread

  std::vector<const std::string*> omml_;
  convert_fn convert_;
  lent_cores* cores_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<ahead> ahead_;
  size_t front_ = 0;  // the equations before it are the importing thread's
  size_t back_;       // the equations from it on are the borrowed threads'
  size_t running_ = 0;
  size_t converted_ahead_ = 0;
  bool stopping_ = false;
};
