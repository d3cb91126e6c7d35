#pragma once
// The one error of a conversion: a code 0-20 and the place that reported it
// ("CMlLatex::OutputVqf"). The last report wins; entry points clear it first.
#include <cstdint>
#include <string>

#include "convert/tree/report/CMlSingleton.h"

// The tree of a read would pass the node budget.
inline constexpr int32_t k_error_too_large = 19;
// The markup was read and holds nothing to show (an empty math element, an
// Office Math equation without content): no equation is made of it.
inline constexpr int32_t k_error_empty_equation = 20;

class CMlError : public CMlSingleton<CMlError> {
 public:
  void Set(int32_t code, const std::string& location);
  void Clear();
  int32_t GetCode() const { return code_; }
  // The fixed text of the current code ("Unknown error" outside 0-20).
  std::string GetMessageText() const;
  std::string GetLocation() const { return location_; }

  // The text of any code, as GetMessageText gives it.
  static const char* MessageTextOf(int32_t code);

 private:
  friend class CMlSingleton<CMlError>;
  CMlError() = default;

  int32_t code_ = 0;
  std::string location_;
};
