/*
 * Takes a sorted list of font families, one entry per name, and keeps the recently chosen names
 * beside it. installed_families builds such a list from fontconfig for the constructor, and no
 * method changes the families afterwards. choose reorders only the recent names, and entries joins
 * both lists for display.
 */
#include "ui/bars/font_list.h"

#include <algorithm>
#include <memory>

#include <fontconfig/fontconfig.h>

std::vector<font_family> font_list::installed_families() {
  std::vector<font_family> out;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
  // A null configuration means fontconfig's current one.
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* family = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch || !family) continue;
      // The string belongs to the font set, so it is copied before the set is destroyed.
      const std::string name(reinterpret_cast<const char*>(family));
      if (name.empty() || name[0] == '@') continue;
      FcChar8* format = nullptr;
      const bool truetype = FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch &&
                            format && std::string(reinterpret_cast<const char*>(format)) == "TrueType";
      out.push_back({name, truetype});
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  std::sort(out.begin(), out.end(), [](const font_family& a, const font_family& b) {
    // Within one name the TrueType entry sorts first. The unique step below keeps the first of
    // equal names, so a family found in both formats stays marked TrueType.
    return a.name != b.name ? a.name < b.name : a.truetype > b.truetype;
  });
  out.erase(std::unique(out.begin(), out.end(),
                        [](const font_family& a, const font_family& b) { return a.name == b.name; }),
            out.end());
  return out;
}

font_list::font_list(std::vector<font_family> families) : families_(std::move(families)) {}

std::vector<std::string> font_list::entries() const {
  std::vector<std::string> out(recent_);
  for (const font_family& f : families_) out.push_back(f.name);
  return out;
}

void font_list::choose(std::string_view name) {
  // A name that is not among the families leaves the recent list untouched.
  if (!find(name)) return;
  // Removing the old entry first makes a repeated choice move up instead of appearing twice.
  std::erase(recent_, std::string(name));
  recent_.insert(recent_.begin(), std::string(name));
  if (recent_.size() > k_recent_limit) recent_.resize(k_recent_limit);
}

const font_family* font_list::find(std::string_view name) const {
  for (const font_family& f : families_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}
