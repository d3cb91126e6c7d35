// The conversion log: opened (appending) for the run, written with CR LF line
// ends, closed with the run's count.
#include <algorithm>
#include <ctime>

#include "batch/convert/CBatchConverter.h"
#include "convert/tree/report/conversion_report.h"
#include "convert/tree/report/warning_reading.h"
#include "core/services/message_box.h"
#include "core/services/text_helpers.h"
#include "platform/clock_source.h"

namespace {

// The local time as asctime writes it, its newline included.
std::string asctime_now() {
  const vq::platform::local_time t = vq::platform::get_clock().now_local();
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  tm.tm_isdst = -1;
  std::tm normalised = tm;
  std::mktime(&normalised);  // fills the weekday
  tm.tm_wday = normalised.tm_wday;
  char buf[64];
  std::strftime(buf, sizeof buf, "%a %b %e %H:%M:%S %Y\n", &tm);
  return buf;
}

// The most slow files the summary names; past them it counts the others.
constexpr size_t k_slow_files_named = 5;

}  // namespace

void CBatchConverter::open_log() {
  if (s_.log_on != 1) return;
  log_.open(s_.log_file_path, std::ios::binary | std::ios::app);
  if (!log_) {
    s_.log_on = 0;  // a log that cannot be opened switches logging off for the run
    return;
  }
  log("Conversion Start. " + asctime_now() + "\n");
  log("Created by:Velmorant Pro v8.4 for InDesign\n");
}

void CBatchConverter::log(const std::string& text) {
  if (s_.log_on != 1) return;
  // Text-mode file: every line feed ends up as CR LF.
  std::string crlf;
  crlf.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  if (log_sink_) return log_sink_(crlf);
  log_ << crlf;  // on disk after each file (log_flushed_at_end), not a write for each line
}

void CBatchConverter::log_path(const char* label, const std::string& path) {
  log(std::string(label) + ": " + on_one_line(path) + "\n");
}

void CBatchConverter::LogError() { log("  Error:" + ErrorText() + "\n"); }

void CBatchConverter::note_warnings() {
  const conversion_warnings w = read_conversion_warnings();
  warning_lines_.insert(warning_lines_.end(), w.lines.begin(), w.lines.end());
  if (told_) {
    for (std::string& text : told_->take())
      if (std::find(warning_lines_.begin(), warning_lines_.end(), text) == warning_lines_.end())
        warning_lines_.push_back(std::move(text));
  }
  warnings_replace_ = warnings_replace_ || w.replaced_characters;
  clear_conversion_reports();
}

void CBatchConverter::finish_equation_warnings(bool replaced) {
  note_warnings();
  for (const std::string& line : warning_lines_) log("  Warning:" + on_one_line(line) + "\n");
  if (replaced || warnings_replace_) ++replaced_;
  warning_lines_.clear();
  warnings_replace_ = false;
}

std::string CBatchConverter::SummaryText() const {
  std::string text = std::to_string(converted_) + " of " + std::to_string(total_) + " files converted";
  if (unreadable_ > 0)
    text += ", " + std::to_string(unreadable_) + (unreadable_ == 1 ? " equation" : " equations") + " could not be read";
  if (replaced_ > 0)
    text += ", " + std::to_string(replaced_) + (replaced_ == 1 ? " equation" : " equations") + " with losses";
  // With the log off, the summary is all a user reads of why.
  for (size_t i = 0; i < k_limits.size(); ++i) {
    if (past_limit_[i] == 0) continue;
    text += "\n" + std::to_string(past_limit_[i]) + (past_limit_[i] == 1 ? " file" : " files") +
            " refused: " + input_refusal_message(k_limits[i]);
  }
  if (!slow_files_.empty()) {
    const size_t count = slow_files_.size();
    text += "\n" + std::to_string(count) + (count == 1 ? " file" : " files") + " took long to convert: ";
    std::vector<std::string> names;
    for (const std::string& file : slow_files_) names.push_back(on_one_line(file));
    text += names_and_count(names, k_slow_files_named);
  }
  return text;
}

CBatchConverter::~CBatchConverter() {
  if (s_.log_on != 1) return;
  log("\n" + SummaryText() + "\n");
  log("Conversion End. " + asctime_now() + "\n");
}
