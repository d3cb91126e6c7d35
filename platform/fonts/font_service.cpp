/*
 * Keeps one font engine for the process and builds it on demand. font_service() creates the
 * FreeType engine and registers the project folders only when the slot is empty, so an engine
 * installed through set_font_service_for_tests is used as it is, and emptying the slot brings the
 * real one back at the next call.
 */
#include "platform/fonts/font_service.h"

#include <cstdlib>
#include <system_error>

#include "platform/fonts/ft_font_engine.h"
#include "platform/paths.h"

namespace vq::platform {
namespace {

std::unique_ptr<font_engine>& current_engine() {
  static std::unique_ptr<font_engine> engine;
  return engine;
}

}  // namespace

std::vector<std::filesystem::path> project_font_dirs() {
  if (const char* env = std::getenv("VQ_FONT_DIR"); env != nullptr && *env != '\0') return {env};
  std::vector<std::filesystem::path> out;
  const std::filesystem::path program = program_dir();
  if (program.empty()) return out;
  // With the program in /opt/vq/bin the candidates are /opt/vq/fonts and then /opt/vq/bin/fonts.
  for (const auto& dir : {program.parent_path() / "fonts", program / "fonts"}) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) out.push_back(dir);
  }
  return out;
}

font_engine& font_service() {
  auto& engine = current_engine();
  if (!engine) {
    engine = std::make_unique<ft_font_engine>();
    for (const auto& dir : project_font_dirs()) engine->add_font_dir(dir);
  }
  return *engine;
}

void set_font_service_for_tests(std::unique_ptr<font_engine> engine) {
  current_engine() = std::move(engine);
}

// A reference obtained from font_service() earlier dangles once the engine is replaced or reset.
void reset_font_service() { current_engine().reset(); }

}  // namespace vq::platform
