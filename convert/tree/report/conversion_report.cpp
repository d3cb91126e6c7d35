/*
 * Gives converters one set of functions to write the error and warning records of the current
 * thread, and moves those records between threads. The converting thread takes its records as a
 * value after the conversion, and the receiving thread restores them into its own.
 */
#include "convert/tree/report/conversion_report.h"

#include <iterator>

#include "platform/number_format.h"

int report_error(int32_t code, const std::string& location) {
  CMlError::GetInstance().Set(code, location);
  return 0;
}

int report_refusal(input_refusal why, const std::string& location) {
  note_input_refusal(why);
  // A refusal without a code of its own is reported as too large, so the error record does not end
  // up with 0, which means no error.
  const int32_t code = CMlError::CodeOf(why);
  return report_error(code != 0 ? code : k_error_too_large, location);
}

int report_warning(const std::string& item, const std::string& message) {
  CMlWarning::GetInstance().Add(item, message);
  return 0;
}

void report_warning_number(const std::string& item, int32_t number) {
  CMlWarning::GetInstance().AddNumber(item, number);
}

void report_alphabet_lost(int32_t code_point, int32_t variant) {
  static constexpr const char* k_names[] = {"double-struck", "script", "fraktur", "sans-serif", "monospace"};
  constexpr int32_t k_first = 33;
  // The range check must come before the table is indexed: variant 35 reads entry 2, "fraktur",
  // while 32 or 38 would read outside it.
  if (variant < k_first || variant >= k_first + static_cast<int32_t>(std::size(k_names))) return;
  report_warning(vq::platform::format_printf("the %s style of U+%04X", k_names[variant - k_first],
                                             static_cast<unsigned>(code_point)),
                 k_alphabet_ignored);
}

void clear_conversion_reports() {
  CMlError::GetInstance().Clear();
  CMlWarning::GetInstance().Clear();
}

conversion_reports take_conversion_reports() {
  const CMlError& error = CMlError::GetInstance();
  // The error and warnings are copied and stay in the records; the noted refusal is the part that
  // is cleared.
  return {error.GetCode(), error.GetLocation(), CMlWarning::GetInstance().GetEntries(), take_input_refusal()};
}

void restore_conversion_reports(const conversion_reports& reports) {
  CMlError::GetInstance().Set(reports.error_code, reports.error_location);
  CMlWarning& warnings = CMlWarning::GetInstance();
  // Add appends, so without this the restored warnings would follow those this thread already
  // held.
  warnings.Clear();
  for (const CMlWarning::Entry& e : reports.warnings) warnings.Add(e.item, e.message);
  if (reports.refusal != input_refusal::none) note_input_refusal(reports.refusal);
}
