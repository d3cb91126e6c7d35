/*
 * Answers family and style queries with PostScript names from faces read out of font files. The
 * first query triggers one scan of the folders, which fills the face list; later queries search
 * that list in scan order, so folder order decides which of several matching faces wins. Name
 * answers are kept beside the faces and dropped with them on reset. One shared registry is created
 * on demand behind an accessor.
 */
#include "export/fonts/cepsf_fontname.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <system_error>

#include "core/base/mystring.h"
#include "platform/fonts/font_engine.h"
#include "platform/fonts/font_service.h"

namespace fs = std::filesystem;

namespace {

// Ignores ASCII case, so "A.TTF" matches ".ttf"; `ext` must be given in lower case with its dot.
bool has_extension(const fs::path& p, const char* ext) {
  std::string e = p.extension().string();
  for (char& c : e) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return e == ext;
}

// Regular files of one kind in a folder, sorted by name so that every run
// scans in the same order.
std::vector<fs::path> files_with_extension(const fs::path& folder, const char* ext) {
  std::vector<fs::path> out;
  std::error_code ec;
  // Error codes replace exceptions here: a missing or unreadable folder yields an empty list, and
  // a failure midway ends the walk with the files found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fec;
    if (it->is_regular_file(fec) && has_extension(it->path(), ext)) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Loads a separate configuration and frees it again; the folder names are copied into paths before
// that.
std::vector<fs::path> fontconfig_folders() {
  std::vector<fs::path> out;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return out;
  if (FcStrList* list = FcConfigGetFontDirs(config)) {
    while (FcChar8* dir = FcStrListNext(list)) out.emplace_back(reinterpret_cast<const char*>(dir));
    FcStrListDone(list);
  }
  FcConfigDestroy(config);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

void cepsf_fontname::set_folders(std::vector<fs::path> folders) {
  reset();
  folders_ = std::move(folders);
  // Marks even an empty list as chosen, so the scan does not fall back to the default folders.
  folders_set_ = true;
}

std::vector<fs::path> cepsf_fontname::project_font_folders() { return vq::platform::project_font_dirs(); }

std::vector<fs::path> cepsf_fontname::default_folders() {
  std::vector<fs::path> out = vq::platform::project_font_dirs();
  for (fs::path& dir : fontconfig_folders()) {
    // Skips folders already listed, so their faces are not read twice and project folders keep
    // their place in front.
    if (std::find(out.begin(), out.end(), dir) == out.end()) out.push_back(std::move(dir));
  }
  return out;
}

void cepsf_fontname::reset() {
  faces_.clear();
  answers_.clear();
  scanned_ = false;
}

void cepsf_fontname::scan_fonts_folder() {
  // A repeated scan starts from nothing, otherwise each face would be listed twice; the folder
  // list survives the reset.
  if (scanned_) reset();
  if (!folders_set_) {
    folders_ = default_folders();
    folders_set_ = true;
  }
  for (const fs::path& folder : folders_) {
    for (const fs::path& p : files_with_extension(folder, ".ttf")) read_ttf_file(p);
    for (const fs::path& p : files_with_extension(folder, ".ttc")) read_ttc_file(p);
    for (const fs::path& p : files_with_extension(folder, ".otf")) read_otf_file(p);
  }
  // Set even when no face was found, so later queries do not scan again.
  scanned_ = true;
}

bool cepsf_fontname::find_postscript_name(const std::string& family, int32_t flags, std::string& out) {
  if (!scanned_) scan_fonts_folder();
  for (const answer& a : answers_) {
    if (a.flags == flags && a.family == family) {
      // Failures are remembered as well, so a missing family costs one search of the faces only.
      if (a.found) out = a.name;
      return a.found;
    }
  }
  answer a{family, flags, false, {}};
  a.found = find_face(family, flags, a.name);
  if (!a.found) {
    // Faces Debian replaces by metric-compatible ones answer with those.
    const std::string_view target = vq::platform::metric_alias_target(family);
    // The substitute family is tried only after the exact one failed, and must match the same
    // style flags.
    a.found = !target.empty() && find_face(std::string(target), flags, a.name);
  }
  if (a.found) out = a.name;
  const bool found = a.found;
  answers_.push_back(std::move(a));
  return found;
}

bool cepsf_fontname::find_face(const std::string& family, int32_t flags, std::string& out) const {
  for (const auto& face : faces_) {
    std::string name;
    // A face without a PostScript name would give an empty font name: it never answers.
    if (face->has_family(family) && face->style_flags() == flags && face->get_postscript_name(name) &&
        !name.empty()) {
      out = name;
      return true;
    }
  }
  return false;
}

// Looks through the faces on each call, with neither remembered answers nor substitute families.
std::filesystem::path cepsf_fontname::find_font_file(const std::string& postscript) {
  if (!scanned_) scan_fonts_folder();
  for (const auto& face : faces_) {
    std::string name;
    if (face->get_postscript_name(name) && name == postscript) return face->file;
  }
  return {};
}

bool cepsf_fontname::find_postscript_name(const char* family, int32_t flags, mystring& out) {
  std::string name;
  if (!family || !find_postscript_name(std::string(family), flags, name)) return false;
  out.assign_bytes(name.data(), static_cast<uint32_t>(name.size()));
  return true;
}

namespace {
// Holding the pointer in a function-local static builds it on first use, whatever the order of
// static initialisation.
std::unique_ptr<cepsf_fontname>& registry_slot() {
  static std::unique_ptr<cepsf_fontname> registry;
  return registry;
}
}  // namespace

cepsf_fontname& get_font_registry() {
  auto& slot = registry_slot();
  if (!slot) slot = std::make_unique<cepsf_fontname>();
  return *slot;
}

// Destroys the registry, so a reference obtained earlier must not be used afterwards; the next
// request makes a new one.
void reset_font_registry() { registry_slot().reset(); }
