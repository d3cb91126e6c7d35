/*
 * Clears the records first, so that the error reported next is kept.
 */
#include "convert/tree/entry/reader_unavailable.h"

#include "convert/tree/report/conversion_report.h"

bool report_reader_unavailable(const std::string& reader_class) {
  clear_conversion_reports();
  report_error(12, reader_class + " not available");
  return false;
}
