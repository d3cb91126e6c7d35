#pragma once
// The Office Math equations of one part of a Word document, offered to the
// other workers of a batch run (office_math_exchange.h) while the importing
// thread goes through the part in order. The importing thread converts them
// from the front; an equation a worker has taken is waited for, and what its
// conversion stored (the text, the log's code, the error, the warnings, the
// refusal) reaches the importing thread as if it had converted the equation
// itself: the files, the log and the counts are those of an import on one
// thread.
#include <functional>
#include <string>
#include <vector>

#include "import/word/office_math_exchange.h"

class word_import_log;

class office_math_prefetch {
 public:
  // One equation's element to native text; stores a code in the log when it fails.
  using convert_fn = std::function<bool(const std::string& omml, word_import_log& log, std::string& text)>;

  // `omml`: the elements in the order the part holds them; they outlive this.
  // Outside a batch worker (`place` without an exchange) nothing is offered.
  office_math_prefetch(std::vector<const std::string*> omml, convert_fn convert, office_math_exchange_place place,
                       const office_math_offer_settings& settings);
  ~office_math_prefetch();  // the offer ends: every equation taken has come back
  office_math_prefetch(const office_math_prefetch&) = delete;
  office_math_prefetch& operator=(const office_math_prefetch&) = delete;

  // Equation `k`, each once and in order, converted: by another worker when
  // one took it (its code is then put in `log` and its reports made this
  // thread's), else here. False when it cannot be converted.
  bool convert(size_t k, word_import_log& log, std::string& text);

  // Equations other workers converted so far.
  size_t converted_elsewhere() const { return converted_elsewhere_; }

 private:
  std::vector<const std::string*> omml_;
  convert_fn convert_;
  office_math_exchange_place place_;
  size_t offered_ = 0;  // the equations offered, from the first
  size_t converted_elsewhere_ = 0;
};
