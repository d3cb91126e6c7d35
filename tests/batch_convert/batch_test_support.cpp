/*
 * Gives the batch tests repeatable surroundings: emptied folders, whole-file reads and writes, a
 * stopped clock and a temporary-folder setting that is put back afterwards.
 */
#include "tests/batch_convert/batch_test_support.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/fixed_clock_source.h"
#include "tests/support/test_env.h"

namespace batch_test {

std::filesystem::path fresh_folder(const std::string& name) {
  const auto p = vq::test::sandbox_dir() / ("batch_" + name);
  // Clears what an earlier run left under the same name.
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

std::string read_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // A file that cannot be opened gives an empty string, not an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_text(const std::filesystem::path& p, const std::string& text) {
  // The unnamed stream closes at the end of the statement, so the text can be read back on return.
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

void install_fixed_clock() {
  vq::platform::set_clock(std::make_unique<vq::platform::fixed_clock_source>(
      vq::platform::local_time{2018, 3, 4, 21, 43, 27}));
}

batch_settings settings_for(const std::filesystem::path& out, int32_t target) {
  batch_settings s;
  s.output_folder = out.string();
  s.target = target;
  return s;
}

std::string corpus_text(const std::string& name) { return read_text(vq::test::data_dir() / "render" / name); }

scoped_temp_dir::scoped_temp_dir(const std::optional<std::string>& value) {
  // Copied before setenv can change it; old_ stays empty when TMPDIR was unset, which tells the
  // destructor to unset it again.
  if (const char* old = std::getenv("TMPDIR")) old_ = old;
  if (value) ::setenv("TMPDIR", value->c_str(), 1);
  else ::unsetenv("TMPDIR");
}

scoped_temp_dir::~scoped_temp_dir() {
  if (old_) ::setenv("TMPDIR", old_->c_str(), 1);
  else ::unsetenv("TMPDIR");
}

}  // namespace batch_test
