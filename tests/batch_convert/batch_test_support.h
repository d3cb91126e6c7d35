#pragma once
// Shared by the batch conversion tests: a fresh folder, whole files, a fixed
// clock for the name template and the log.
#include <filesystem>
#include <optional>
#include <string>

#include "batch/convert/CBatchConverter.h"

namespace batch_test {

std::filesystem::path fresh_folder(const std::string& name);
std::string read_text(const std::filesystem::path& p);
void write_text(const std::filesystem::path& p, const std::string& text);
// 4 March 2018, 21:43:27 local time.
void install_fixed_clock();
batch_settings settings_for(const std::filesystem::path& out, int32_t target);
// A native text of the render corpus.
std::string corpus_text(const std::string& name = "accent_sum.vqf");

// TMPDIR set to `value` (none: unset) while it lives.
class scoped_temp_dir {
 public:
  explicit scoped_temp_dir(const std::optional<std::string>& value);
  ~scoped_temp_dir();
  scoped_temp_dir(const scoped_temp_dir&) = delete;
  scoped_temp_dir& operator=(const scoped_temp_dir&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace batch_test
