#include "import/word/office_math_prefetch.h"

#include "import/word/lent_cores.h"
#include "import/word/word_import_log.h"

office_math_prefetch::office_math_prefetch(std::vector<const std::string*> omml, convert_fn convert,
                                           lent_cores* cores)
    : omml_(std::move(omml)), convert_(std::move(convert)), cores_(cores), ahead_(omml_.size()), back_(omml_.size()) {}

office_math_prefetch::~office_math_prefetch() {
  std::unique_lock<std::mutex> lock(mutex_);
  stopping_ = true;
  changed_.wait(lock, [&] { return running_ == 0; });
}

void office_math_prefetch::borrow_cores() {
  if (cores_ == nullptr) return;
  for (;;) {
    {
      // A borrowed thread is worth its start while it leaves the importing
      // thread an equation of its own and takes at least one.
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_ || back_ - front_ < running_ + 2) return;
      ++running_;
    }
    const bool lent = cores_->run_on_spare_core([this] { convert_from_back(); },
                                                [this] {
                                                  std::lock_guard<std::mutex> lock(mutex_);
                                                  --running_;
                                                  changed_.notify_all();
                                                });
    if (!lent) {
      std::lock_guard<std::mutex> lock(mutex_);
      --running_;
      changed_.notify_all();
      return;
    }
  }
}

void office_math_prefetch::convert_from_back() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_ && back_ > front_) {
    const size_t k = --back_;
    ahead_[k].state = ahead::taken;
    lock.unlock();
    ahead result;
    word_import_log quiet(false);
    try {
      take_input_refusal();  // a refusal of this thread's last equation is not this one's
      result.converted = convert_(*omml_[k], quiet, result.text);
      result.log_code = quiet.code;
      result.reports = take_conversion_reports();
      result.state = ahead::done;
    } catch (...) {
      // The importing thread converts it again, and meets what this one met.
      result = ahead();
      result.state = ahead::failed;
    }
    lock.lock();
    if (result.state == ahead::done) ++converted_ahead_;
    ahead_[k] = std::move(result);
    changed_.notify_all();
  }
}

bool office_math_prefetch::convert(size_t k, word_import_log& log, std::string& text) {
  if (k >= omml_.size()) return false;
  if (const std::optional<bool> ahead = take_ahead(k, log, text)) return *ahead;
  return convert_(*omml_[k], log, text);
}

std::optional<bool> office_math_prefetch::take_ahead(size_t k, word_import_log& log, std::string& text) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (k >= back_) {
      changed_.wait(lock, [&] { return ahead_[k].state == ahead::done || ahead_[k].state == ahead::failed; });
      ahead& a = ahead_[k];
      if (a.state == ahead::failed) return std::nullopt;
      const bool converted = a.converted;
      text = std::move(a.text);
      if (a.log_code != 0) log.code = a.log_code;
      restore_conversion_reports(a.reports);
      a = ahead();  // its memory goes now, not with the part
      a.state = ahead::done;
      return converted;
    }
    front_ = k + 1;
  }
  borrow_cores();
  return std::nullopt;
}

size_t office_math_prefetch::converted_ahead() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return converted_ahead_;
}
