#pragma once
// The one error of a conversion: a code 0-24 and the place that reported it
// ("CMlLatex::OutputVqf"). The last report wins; entry points clear it first.
#include <cstdint>
#include <string>
#include <utility>

#include "convert/tree/report/CMlSingleton.h"
#include "core/base/input_refusal.h"

// A read refused at an equation limit: the tree would pass the node budget, nest
// deeper than the editor keeps, or hold a larger table than its grid, or the
// markup has an element with more attributes than any, or its document type
// declaration asks for more than any document. Their texts are the
// limits in words, which the user reads without the place that refused.
inline constexpr int32_t k_error_too_large = 19;
inline constexpr int32_t k_error_too_deep = 21;
inline constexpr int32_t k_error_table_too_large = 22;
inline constexpr int32_t k_error_too_many_attributes = 23;
inline constexpr int32_t k_error_declaration_budget = 24;
// The error of each refusal.
inline constexpr std::pair<input_refusal, int32_t> k_limit_codes[] = {
    {input_refusal::too_large, k_error_too_large},
    {input_refusal::too_deep, k_error_too_deep},
    {input_refusal::table_too_large, k_error_table_too_large},
    {input_refusal::too_many_attributes, k_error_too_many_attributes},
    {input_refusal::declaration_budget, k_error_declaration_budget}};
// The markup was read and holds nothing to show (an empty math element, an
// Office Math equation without content): no equation is made of it.
inline constexpr int32_t k_error_empty_equation = 20;

class CMlError : public CMlSingleton<CMlError> {
 public:
  void Set(int32_t code, const std::string& location);
  void Clear();
  int32_t GetCode() const { return code_; }
  // The fixed text of the current code ("Unknown error" outside 0-24).
  std::string GetMessageText() const;
  // Whether the conversion was refused at an equation limit (codes 19, 21, 22, 23, 24).
  bool IsLimit() const { return IsLimitCode(code_); }
  static bool IsLimitCode(int32_t code) {
    for (const auto& limit : k_limit_codes) {
      if (limit.second == code) return true;
    }
    return false;
  }
  // The code of a refusal at a limit; 0 for none.
  static int32_t CodeOf(input_refusal why);
  std::string GetLocation() const { return location_; }

  // The text of any code, as GetMessageText gives it.
  static const char* MessageTextOf(int32_t code);

 private:
  friend class CMlSingleton<CMlError>;
  CMlError() = default;

  int32_t code_ = 0;
  std::string location_;
};
