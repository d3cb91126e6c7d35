#pragma once
// Modal messages of the engine, shown through the process notifier.
#include <string>
#include <vector>

// Formats like printf (locale-free) into a string of any length and shows it in a box
// with an OK button. Format and arguments are UTF-8 text.
void show_message_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While it lives, the texts of this thread's boxes are kept too: a road that
// converts many files (the batch) writes what a reader told of each file into
// its log, as File Open shows it.
class scoped_message_record {
 public:
  scoped_message_record();
  ~scoped_message_record();
  scoped_message_record(const scoped_message_record&) = delete;
  scoped_message_record& operator=(const scoped_message_record&) = delete;

  // The texts kept since the record began or was last taken, each once.
  std::vector<std::string> take();

 private:
  scoped_message_record* outer_;
  std::vector<std::string> texts_;
  friend void show_message_printf(const char* format, ...);
};
