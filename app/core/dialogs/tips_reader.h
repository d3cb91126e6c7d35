#pragma once
// The tip of the day: one tip at a time from "tips.txt", continuing where the last
// opening stopped ("FilePos"); a new tips file (another time stamp, "TimeStamp")
// starts at its first tip. Lines beginning with a blank, a tab or ";", and empty
// lines, are skipped; a line is read in pieces of at most 999 characters.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

// Whether a normal start shows the tip of the day: "StartUp" is 0 (the default).
bool tips_wanted_at_startup();

class tips_reader {
 public:
  // Opens the file and reads the first tip; reads "StartUp", "FilePos" and "TimeStamp".
  explicit tips_reader(const std::filesystem::path& file);
  // Writes the reading position to "FilePos" while a file is open.
  ~tips_reader();
  tips_reader(const tips_reader&) = delete;
  tips_reader& operator=(const tips_reader&) = delete;

  bool has_file() const { return file_ != nullptr; }
  // The tip shown, with its line end; the not-found text without a file.
  const std::string& tip() const { return tip_; }
  bool show_at_startup() const { return show_at_startup_; }
  // False when positioning or rewinding failed ("Trouble reading the tips file").
  bool opened_cleanly() const { return clean_; }
  // Reads the following tip; false on trouble. A file without any tip gives an empty tip.
  bool next_tip();
  // "Close": stores the check box in "StartUp" (0 shows the tips at start-up).
  void close(bool show_at_startup);

  // The time stamp compared with "TimeStamp": the file's time as ctime writes it.
  static std::string file_time_stamp(const std::filesystem::path& file);

 private:
  struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, file_closer> file_;
  std::string tip_;
  bool show_at_startup_ = true;
  bool clean_ = true;
};
