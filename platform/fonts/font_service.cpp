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

// The project's own font set: $VQ_FONT_DIR when set, else the folders beside
// the program (build tree: <build>/fonts next to <build>/tests; installed:
// <prefix>/fonts next to <prefix>/bin).
void register_project_fonts(font_engine& engine) {
  if (const char* env = std::getenv("VQ_FONT_DIR"); env != nullptr && *env != '\0') {
    engine.add_font_dir(env);
    return;
  }
  const std::filesystem::path program = program_dir();
  if (program.empty()) return;
  for (const auto& dir : {program.parent_path() / "fonts", program / "fonts"}) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) engine.add_font_dir(dir);
  }
}

}  // namespace

font_engine& font_service() {
  auto& engine = current_engine();
  if (!engine) {
    engine = std::make_unique<ft_font_engine>();
    register_project_fonts(*engine);
  }
  return *engine;
}

void set_font_service_for_tests(std::unique_ptr<font_engine> engine) {
  current_engine() = std::move(engine);
}

void reset_font_service() { current_engine().reset(); }

}  // namespace vq::platform
