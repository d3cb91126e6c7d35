/*
 * Widens ASCII names to two bytes per character, low byte first, and empties a named folder under
 * TMPDIR, or /tmp when that is unset, before handing it out.
 */
#include "tests/word/word_test_support.h"

#include <cstdlib>

std::vector<uint8_t> utf16_name(const std::string& ascii, bool whole_field) {
  std::vector<uint8_t> out;
  for (char c : ascii) {
    out.push_back(static_cast<uint8_t>(c));
    out.push_back(0);
  }
  if (whole_field) out.resize(64, 0);
  return out;
}

std::filesystem::path fresh_folder(const std::string& name) {
  const char* tmp = std::getenv("TMPDIR");
  std::filesystem::path p = std::filesystem::path(tmp ? tmp : "/tmp") / ("word_" + name);
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}
