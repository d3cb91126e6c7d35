/*
 * Splits one part's equations between this thread and other workers: the constructor offers as
 * many from the start as the exchange accepts, convert() claims each in turn or collects a taker's
 * result, and the destructor withdraws the offer. Without an exchange offered_ stays 0, so
 * place_.exchange is never dereferenced.
 */
#include "import/word/office_math_prefetch.h"

#include "import/word/word_import_log.h"

office_math_prefetch::office_math_prefetch(std::vector<const std::string*> omml, convert_fn convert,
                                           office_math_exchange_place place,
                                           const office_math_offer_settings& settings)
    : omml_(std::move(omml)), convert_(std::move(convert)), place_(place) {
  if (place_.exchange != nullptr) offered_ = place_.exchange->offer(place_.slot, omml_, settings);
}

office_math_prefetch::~office_math_prefetch() {
  if (offered_ > 0) place_.exchange->withdraw(place_.slot);
}

bool office_math_prefetch::convert(size_t k, word_import_log& log, std::string& text) {
  if (k >= omml_.size()) return false;
  if (k < offered_ && !place_.exchange->take_front(place_.slot, k)) {
    office_math_outcome outcome;
    if (place_.exchange->wait_for(place_.slot, k, outcome)) {
      ++converted_elsewhere_;
      text = std::move(outcome.text);
      // Zero is not copied, so a code already in the log survives an equation that raised none.
      if (outcome.log_code != 0) log.code = outcome.log_code;
      restore_conversion_reports(outcome.reports);
      return outcome.converted;
    }
    // Given up, or its conversion threw there: converted here, meeting what it met.
  }
  return convert_(*omml_[k], log, text);
}
