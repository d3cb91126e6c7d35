#include "core/services/font_installed.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fonts/font_engine.h"
#include "platform/fonts/font_service.h"

namespace {

struct installed_fonts {
  bool loaded = false;
  std::vector<std::string> families;  // in the order the system lists them
  std::vector<std::string> found;     // names already found
};

installed_fonts& fonts() {
  static installed_fonts f;
  return f;
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool is_font_installed(const char* face) {
  if (face == nullptr || *face == '\0') return false;
  installed_fonts& f = fonts();
  if (!f.loaded) return vq::platform::font_service().is_font_installed(face);
  if (contains(f.found, face)) return true;
  // Any non-empty list is searched, also one of a single name. The faces the font
  // service stands in for by metric twins count as installed with their twin.
  if (!contains(f.families, face)) {
    const std::string_view twin = vq::platform::metric_alias_target(face);
    if (twin.empty() || !contains(f.families, twin)) return false;
  }
  f.found.emplace_back(face);
  return true;
}

bool load_installed_fonts() {
  installed_fonts& f = fonts();
  f.families.clear();
  f.found.clear();
  for (std::string& name : vq::platform::font_service().font_families()) {
    if (!name.empty() && name.front() != '@') f.families.push_back(std::move(name));
  }
  f.loaded = true;
  return !f.families.empty();
}

void reset_installed_fonts() { fonts() = installed_fonts(); }
