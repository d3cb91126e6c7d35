#include "convert/tree/report/conversion_report.h"

int report_error(int32_t code, const std::string& location) {
  CMlError::GetInstance().Set(code, location);
  return 0;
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
