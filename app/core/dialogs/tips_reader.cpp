/*
 * Hands out the tips of a text file one line at a time and keeps its place in the user profile
 * between openings. The constructor seeks to the stored offset and reads one tip; the destructor
 * stores the offset reached, so the next opening goes on from there. Without a file the tip is a
 * message text and no offset is written.
 */
#include "app/core/dialogs/tips_reader.h"

#include <sys/stat.h>

#include <ctime>

#include "core/services/message_texts.h"
#include "core/services/text_helpers.h"
#include "platform/profile_store.h"

namespace {

constexpr std::string_view k_section = "VQSetting";
constexpr int k_piece = 1000;  // 999 characters and the terminator
constexpr std::int32_t k_tips_not_found = 57646;

bool is_skipped(const char* line) {
  return line[0] == ' ' || line[0] == '\t' || line[0] == ';' || line[0] == '\n' || line[0] == '\r' ||
         line[0] == '\0';
}

}  // namespace

std::string tips_reader::file_time_stamp(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  const std::time_t when = info.st_mtime;
  const char* text = std::ctime(&when);
  // ctime ends its text with a newline; it is stripped so that the stored and the fresh stamp
  // compare equal.
  std::string stamp = text ? text : "";
  while (!stamp.empty() && (stamp.back() == '\n' || stamp.back() == ' ' || stamp.back() == '\r')) stamp.pop_back();
  return stamp;
}

bool tips_wanted_at_startup() { return vq::platform::get_profile().get_int(k_section, "StartUp", 0) == 0; }

tips_reader::tips_reader(const std::filesystem::path& file) {
  vq::platform::profile_store& profile = vq::platform::get_profile();
  show_at_startup_ = profile.get_int(k_section, "StartUp", 0) == 0;
  std::int32_t position = profile.get_int(k_section, "FilePos", 0);
  file_.reset(std::fopen(file.c_str(), "r"));
  if (!file_) {
    tip_ = load_message_text(k_tips_not_found);
    return;
  }
  const std::string stamp = file_time_stamp(file);
  // On a first run the stored stamp is empty, so any real stamp differs and reading starts at
  // offset 0.
  if (stamp != profile.get_string(k_section, "TimeStamp", "")) {
    position = 0;
    profile.write_string(k_section, "TimeStamp", stamp);
  }
  if (position < 0 || std::fseek(file_.get(), position, SEEK_SET) != 0) {
    clean_ = false;
    return;
  }
  clean_ = next_tip();
}

tips_reader::~tips_reader() {
  if (!file_) return;
  // ftell gives -1 on failure, and the stored offset is then left alone.
  const long position = std::ftell(file_.get());
  if (position >= 0) vq::platform::get_profile().write_int(k_section, "FilePos", static_cast<std::int32_t>(position));
}

bool tips_reader::next_tip() {
  if (!file_) return false;
  char line[k_piece];
  // One rewind at most: a file without any tip line ends with an empty tip, not a loop.
  bool rewound = false;
  for (;;) {
    if (!std::fgets(line, k_piece, file_.get())) {
      if (rewound) {
        tip_.clear();
        return true;
      }
      // The stored offset may lie behind the last tip, so reaching the end wraps round to the
      // first one.
      if (std::fseek(file_.get(), 0, SEEK_SET) != 0) return false;
      std::clearerr(file_.get());
      rewound = true;
      continue;
    }
    if (is_skipped(line)) continue;
    tip_ = line;
    return true;
  }
}

void tips_reader::close(bool show_at_startup) {
  show_at_startup_ = show_at_startup;
  // The value is inverted: a ticked box stores 0, which is also the default, so a new profile
  // shows tips.
  vq::platform::get_profile().write_int(k_section, "StartUp", show_at_startup ? 0 : 1);
}
