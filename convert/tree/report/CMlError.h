#pragma once
// The one error of a conversion: a code 0-22 and the place that reported it
// ("CMlLatex::OutputVqf"). The last report wins; entry points clear it first.
#include <cstdint>
#include <string>

#include "convert/tree/report/CMlSingleton.h"

// A read refused at an equation limit: the tree would pass the node budget, nest
// deeper than the editor keeps, or hold a larger table than its grid. Their texts
// are the limits in words, which the user reads without the place that refused.
inline constexpr int32_t k_error_too_large = 19;
inline constexpr int32_t k_error_too_deep = 21;
inline constexpr int32_t k_error_table_too_large = 22;
// The markup was read and holds nothing to show (an empty math element, an
// Office Math equation without content): no equation is made of it.
inline constexpr int32_t k_error_empty_equation = 20;

class CMlError : public CMlSingleton<CMlError> {
 public:
  void Set(int32_t code, const std::string& location);
  void Clear();
  int32_t GetCode() const { return code_; }
  // The fixed text of the current code ("Unknown error" outside 0-22).
  std::string GetMessageText() const;
  // Whether the conversion was refused at an equation limit (codes 19, 21, 22).
  bool IsLimit() const { return IsLimitCode(code_); }
  static bool IsLimitCode(int32_t code) {
    return code == k_error_too_large || code == k_error_too_deep || code == k_error_table_too_large;
  }
  std::string GetLocation() const { return location_; }

  // The text of any code, as GetMessageText gives it.
  static const char* MessageTextOf(int32_t code);

 private:
  friend class CMlSingleton<CMlError>;
  CMlError() = default;

  int32_t code_ = 0;
  std::string location_;
};
