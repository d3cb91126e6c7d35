#include "convert/tree/report/conversion_report.h"

int report_error(int32_t code, const std::string& location) {
  CMlError::GetInstance().Set(code, location);
  return 0;
}

int report_refusal(input_refusal why, const std::string& location) {
  note_input_refusal(why);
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

void clear_conversion_reports() {
  CMlError::GetInstance().Clear();
  CMlWarning::GetInstance().Clear();
}

conversion_reports take_conversion_reports() {
  const CMlError& error = CMlError::GetInstance();
  return {error.GetCode(), error.GetLocation(), CMlWarning::GetInstance().GetEntries(), take_input_refusal()};
}

void restore_conversion_reports(const conversion_reports& reports) {
  CMlError::GetInstance().Set(reports.error_code, reports.error_location);
  CMlWarning& warnings = CMlWarning::GetInstance();
  warnings.Clear();
  for (const CMlWarning::Entry& e : reports.warnings) warnings.Add(e.item, e.message);
  if (reports.refusal != input_refusal::none) note_input_refusal(reports.refusal);
}
