#pragma once
// Services the fuzz targets set up once: message boxes answered without being
// shown, no font lookups per input, box glyphs where layout runs, and a
// scratch home for targets that touch the user's folders.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "core/services/user_settings.h"
#include "platform/fonts/fake_font_engine.h"
#include "platform/fonts/font_service.h"
#include "platform/notifier.h"

namespace fuzz_services {

// Answers every box without showing or keeping it.
class silent_notifier : public vq::platform::notifier {
 public:
  void show_ok(std::string_view, vq::platform::message_style) override {}
  bool ask_yes_no(std::string_view, vq::platform::message_style) override { return true; }
  void beep() override {}
};

// The silent notifier, and the reader's missing-font check off.
inline void quiet() {
  vq::platform::set_notifier(std::make_unique<silent_notifier>());
  get_user_settings().CheckMissingFont = 0;
}

// Box glyphs for every face: layout and drawing without font files.
inline void box_glyph_fonts() {
  vq::platform::set_font_service_for_tests(std::make_unique<vq::platform::fake_font_engine>());
}

// "<TMPDIR or /tmp>/<stem>_<process id>": where a target whose code reads files
// puts its input, apart from the runs of other processes.
inline std::filesystem::path process_scratch_path(std::string_view stem) {
  const char* tmp = std::getenv("TMPDIR");
  return std::filesystem::path(tmp ? tmp : "/tmp") / (std::string(stem) + "_" + std::to_string(::getpid()));
}

// Replaces the file's bytes with the input.
inline void write_input(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The scratch folder of scratch_home(); empty before it is made.
inline std::filesystem::path& scratch_folder() {
  static std::filesystem::path folder;
  return folder;
}

// HOME, the XDG folders and TMPDIR in a new folder under the system's temp
// folder, removed when the run ends: user data, settings and temporary files
// of the code under test never reach the real home.
inline void scratch_home() {
  std::string folder = (std::filesystem::temp_directory_path() / "vqfuzz-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  scratch_folder() = folder;
  const std::filesystem::path documents = scratch_folder() / "Documents", config = scratch_folder() / "config",
                              temp = scratch_folder() / "tmp";
  std::filesystem::create_directories(documents);
  std::filesystem::create_directories(config);
  std::filesystem::create_directories(temp);
  ::setenv("HOME", folder.c_str(), 1);
  ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::setenv("TMPDIR", temp.c_str(), 1);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(scratch_folder(), ignored);
  });
}

}  // namespace fuzz_services
