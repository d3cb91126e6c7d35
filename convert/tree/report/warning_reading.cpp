#include "convert/tree/report/warning_reading.h"

#include "convert/tree/report/CMlError.h"
#include "convert/tree/report/CMlWarning.h"
#include "convert/tree/report/conversion_losses.h"

namespace {

// Warnings that advise and take nothing away from the equation.
bool is_advice(const CMlWarning::Entry& e) {
  return e.item == "For better output" || e.item.find("is invalidated") != std::string::npos;
}

}  // namespace

conversion_warnings read_conversion_warnings() {
  conversion_warnings out;
  for (const CMlWarning::Entry& e : CMlWarning::GetInstance().GetEntries()) {
    out.lines.push_back(e.item + " : " + e.message);
    if (!is_advice(e)) out.replaced_characters = true;
  }
  return out;
}

std::string conversion_failure_text() {
  const CMlError& error = CMlError::GetInstance();
  if (error.GetCode() == 0) return {};
  std::string text = error.GetMessageText();
  // An equation left empty by what its reader left out says what that was.
  if (error.GetCode() == k_error_empty_equation) {
    const std::string left_out = joined_losses(conversion_losses(), conversion_loss::kind::ignored);
    if (!left_out.empty()) text += ". Left out: " + left_out;
  }
  return text;
}

std::string conversion_failure_sentence() {
  std::string text = conversion_failure_text();
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

std::string import_failure_sentence(const std::string& source) {
  std::string reason = conversion_failure_text();
  if (reason.empty()) reason = CMlError::GetInstance().GetMessageText();
  if (!reason.empty() && reason.back() != '.') reason += '.';
  return "Error while Importing " + source + "!!\n" + reason;
}
