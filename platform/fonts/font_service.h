#pragma once
// The process-wide font service. The real back-end (fontconfig + FreeType) is
// created at first use; at that moment it registers the project's font folder:
// $VQ_FONT_DIR when set, else <program folder>/../fonts and <program folder>/fonts
// when present.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/fonts/font_engine.h"
#include "platform/fonts/font_types.h"

namespace vq::platform {

font_engine& font_service();

// The project's font folders, as the service registers them: $VQ_FONT_DIR
// alone when set, else those of the two beside the program that exist.
std::vector<std::filesystem::path> project_font_dirs();

// Tests install their own back-end (for example the fake one); null restores
// the real back-end, created again at next use.
void set_font_service_for_tests(std::unique_ptr<font_engine> engine);
void reset_font_service();

}  // namespace vq::platform
