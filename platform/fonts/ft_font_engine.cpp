#include "platform/fonts/ft_font_engine.h"

#include <algorithm>
#include <array>
#include <fontconfig/fontconfig.h>
#include <map>
#include <tuple>
#include <strings.h>

#include "platform/codepage.h"
#include "platform/fonts/code_map.h"
#include "platform/fonts/ft_font.h"

namespace vq::platform {
namespace {

// Stored face names are Windows-1252 bytes; fontconfig takes UTF-8. Names that
// already are valid UTF-8 (plain ASCII included) pass unchanged.
std::string face_utf8(std::string_view face) {
  if (utf16_to_utf8(utf8_to_utf16(face)) == face) return std::string(face);
  return cp1252_to_utf8(face);
}

bool same_font(const font_request& a, const font_request& b) {
  return a.height == b.height && a.width == b.width && a.weight == b.weight && a.italic == b.italic &&
         a.quality == b.quality && a.face == b.face;
}

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

struct pattern_ptr {
  FcPattern* p;
  explicit pattern_ptr(FcPattern* pattern) : p(pattern) {}
  ~pattern_ptr() {
    if (p != nullptr) FcPatternDestroy(p);
  }
  pattern_ptr(const pattern_ptr&) = delete;
  pattern_ptr& operator=(const pattern_ptr&) = delete;
};

struct font_set_ptr {
  FcFontSet* s;
  explicit font_set_ptr(FcFontSet* set) : s(set) {}
  ~font_set_ptr() {
    if (s != nullptr) FcFontSetDestroy(s);
  }
  font_set_ptr(const font_set_ptr&) = delete;
  font_set_ptr& operator=(const font_set_ptr&) = delete;
};

// Every family name of the listed faces of `pattern`.
std::vector<std::string> list_families(FcConfig* config, FcPattern* pattern) {
  std::vector<std::string> names;
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  font_set_ptr set(FcFontList(config, pattern, objects));
  FcObjectSetDestroy(objects);
  if (set.s == nullptr) return names;
  for (int i = 0; i < set.s->nfont; ++i) {
    FcChar8* family = nullptr;
    for (int n = 0; FcPatternGetString(set.s->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
      names.emplace_back(reinterpret_cast<const char*>(family));
  }
  return names;
}

bool family_listed(FcConfig* config, std::string_view face) {
  if (face.empty()) return false;
  const std::string name(face);
  pattern_ptr pattern(FcPatternCreate());
  FcPatternAddString(pattern.p, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  // fontconfig lists loosely (blanks ignored): keep exact names only.
  const auto names = list_families(config, pattern.p);
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return same_name(n, face); });
}

}  // namespace

struct ft_font_engine::impl {
  FcConfig* config = nullptr;
  std::shared_ptr<ft_library> library = std::make_shared<ft_library>();

  // Measuring makes a font for every character: fonts are immutable, so equal
  // requests share one, and fontconfig is asked once per face and style.
  using font_key =
      std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t, bool, std::uint8_t>;
  using match_key = std::tuple<std::string, bool, bool>;
  static constexpr std::size_t max_cached_fonts = 256;
  std::map<font_key, font_handle> fonts;
  std::map<match_key, std::optional<ft_face_source>> matches;
  // Glyph metrics by face, height, width, weight and slant (the quality does
  // not change them); they outlive the font cache's clearing.
  using metrics_key = std::tuple<std::string, std::int32_t, std::int32_t, std::int32_t, bool>;
  static constexpr std::size_t max_metrics_tables = 1024;
  std::map<metrics_key, std::shared_ptr<glyph_metrics_cache>> glyph_metrics;
  // The last requests as asked and their fonts: layout measures run after
  // run in a few fonts (text, symbols, their script sizes), and this spares
  // the key's copy and the map's string compares. Replaced in turn.
  // The family found for a character in text of a face, weight and slant.
  using char_key = std::tuple<std::string, bool, bool, char32_t>;
  static constexpr std::size_t max_char_families = 4096;
  std::map<char_key, std::string> char_families;
  struct recent_font {
    font_request request;
    font_handle font;
  };
  static constexpr std::size_t recent_count = 8;
  std::array<recent_font, recent_count> recent;
  std::size_t next_recent = 0;
  void forget_recent() {
    for (recent_font& r : recent) r.font.reset();
  }

  std::shared_ptr<glyph_metrics_cache> metrics_for(const font_request& r) {
    const metrics_key key{r.face, r.height, r.width, r.weight, r.italic};
    if (auto it = glyph_metrics.find(key); it != glyph_metrics.end()) return it->second;
    if (glyph_metrics.size() >= max_metrics_tables) glyph_metrics.clear();
    return glyph_metrics.emplace(key, std::make_shared<glyph_metrics_cache>()).first->second;
  }

  ~impl() {
    if (config != nullptr) FcConfigDestroy(config);
  }

  // A private configuration: the system's fonts and rules plus what this
  // process adds; made at first use, not when the engine is built.
  FcConfig* cfg() {
    if (config == nullptr) config = FcInitLoadConfigAndFonts();
    return config;
  }

  std::optional<ft_face_source> match(const font_request& request) {
    FcConfig* c = cfg();
    if (c == nullptr) return std::nullopt;
    const bool bold = request.weight >= 600;
    pattern_ptr pattern(FcPatternCreate());
    const std::string family = request.face.empty() ? std::string("serif") : face_utf8(request.face);
    FcPatternAddString(pattern.p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.p, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.p, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(c, pattern.p, FcMatchPattern);
    FcDefaultSubstitute(pattern.p);
    FcResult result = FcResultNoMatch;
    pattern_ptr found(FcFontMatch(c, pattern.p, &result));
    if (found.p == nullptr) return std::nullopt;

    ft_face_source source;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found.p, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    source.file = reinterpret_cast<const char*>(file);
    int index = 0;
    FcPatternGetInteger(found.p, FC_INDEX, 0, &index);
    source.index = index;
    FcChar8* name = nullptr;
    if (FcPatternGetString(found.p, FC_FAMILY, 0, &name) == FcResultMatch)
      source.family = reinterpret_cast<const char*>(name);
    return source;
  }
};

ft_font_engine::ft_font_engine() : impl_(std::make_unique<impl>()) {}
ft_font_engine::~ft_font_engine() = default;

font_handle ft_font_engine::create_font(const font_request& request) {
  for (const impl::recent_font& r : impl_->recent) {
    if (r.font && same_font(request, r.request)) return r.font;
  }
  font_handle f = find_or_open(request);
  if (f) {
    impl::recent_font& slot = impl_->recent[impl_->next_recent];
    impl_->next_recent = (impl_->next_recent + 1) % impl::recent_count;
    slot.request = request;
    slot.font = f;
  }
  return f;
}

font_handle ft_font_engine::find_or_open(const font_request& request) {
  font_request r = request;
  if (!normalise_font_request(r)) return nullptr;
  const impl::font_key key{r.face, r.height, r.width, r.weight, r.italic, r.quality};
  if (auto it = impl_->fonts.find(key); it != impl_->fonts.end()) return it->second;

  const impl::match_key mkey{r.face, r.weight >= 600, r.italic};
  auto m = impl_->matches.find(mkey);
  if (m == impl_->matches.end()) m = impl_->matches.emplace(mkey, impl_->match(r)).first;
  if (!m->second) return nullptr;
  font_handle f = ft_font::open(impl_->library, r, *m->second, impl_->metrics_for(r));
  if (!f) return nullptr;
  if (impl_->fonts.size() >= impl::max_cached_fonts) impl_->fonts.clear();
  impl_->fonts.emplace(key, f);
  return f;
}

std::vector<std::string> ft_font_engine::font_families() {
  FcConfig* c = impl_->cfg();
  if (c == nullptr) return {};
  pattern_ptr all(FcPatternCreate());
  auto names = list_families(c, all.p);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool ft_font_engine::is_font_installed(std::string_view face) {
  FcConfig* c = impl_->cfg();
  if (c == nullptr) return false;
  const std::string name = face_utf8(face);
  if (family_listed(c, name)) return true;
  const std::string_view target = metric_alias_target(face);
  return !target.empty() && family_listed(c, std::string(target));
}

bool ft_font_engine::add_font_dir(const std::filesystem::path& dir) {
  FcConfig* c = impl_->cfg();
  std::error_code ec;
  if (c == nullptr || !std::filesystem::is_directory(dir, ec)) return false;
  // New faces may answer requests that found a substitute before.
  impl_->fonts.clear();
  impl_->matches.clear();
  impl_->glyph_metrics.clear();
  impl_->char_families.clear();
  impl_->forget_recent();
  const auto* path = reinterpret_cast<const FcChar8*>(dir.c_str());
  if (FcConfigAppFontAddDir(c, path) != FcTrue) return false;
  // The process's own configuration too, so that the GUI toolkit's text
  // (palettes, font menus) finds the same faces.
  FcConfigAppFontAddDir(nullptr, path);
  return true;
}

std::string ft_font_engine::family_for_char(const font_request& like, char32_t code_point) {
  font_request r = like;
  // Whether a face holds a character does not depend on the size.
  constexpr std::int32_t k_probe_height = 100;
  r.height = k_probe_height;
  r.width = 0;
  if (!normalise_font_request(r) || font_code_to_unicode(unicode_font_code(code_point), false) == 0) return {};
  const impl::char_key key{r.face, r.weight >= 600, r.italic, code_point};
  if (auto it = impl_->char_families.find(key); it != impl_->char_families.end()) return it->second;
  std::string family = find_family_for_char(r, code_point);
  if (impl_->char_families.size() >= impl::max_char_families) impl_->char_families.clear();
  impl_->char_families.emplace(key, family);
  return family;
}

std::string ft_font_engine::find_family_for_char(const font_request& request, char32_t code_point) {
  const font_code code = unicode_font_code(code_point);
  const auto draws = [&](const font_handle& f) { return f && !f->is_symbol_encoded() && f->glyph_index(code); };
  const font_handle own = find_or_open(request);
  if (draws(own)) return request.face.empty() ? own->family() : request.face;
  FcConfig* c = impl_->cfg();
  if (c == nullptr) return {};

  // The request's family, then the generic family its face belongs to, so
  // that a serif text borrows from a serif face; the character set ranks
  // before the family, so every face that holds the character comes first.
  pattern_ptr pattern(FcPatternCreate());
  const std::string family = request.face.empty() ? std::string("serif") : face_utf8(request.face);
  FcPatternAddString(pattern.p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  const auto* ft = dynamic_cast<const ft_font*>(own.get());
  const char* generic = ft != nullptr ? ft->generic_family() : "serif";
  FcPatternAddString(pattern.p, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
  FcPatternAddInteger(pattern.p, FC_WEIGHT, request.weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.p, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.p, FC_SCALABLE, FcTrue);
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, code_point);
  FcPatternAddCharSet(pattern.p, FC_CHARSET, wanted);
  FcCharSetDestroy(wanted);
  FcConfigSubstitute(c, pattern.p, FcMatchPattern);
  FcDefaultSubstitute(pattern.p);
  FcResult result = FcResultNoMatch;
  font_set_ptr sorted(FcFontSort(c, pattern.p, FcFalse, nullptr, &result));
  if (sorted.s == nullptr) return {};

  // A few candidates are opened at most: past the faces that hold the
  // character, none will.
  constexpr int k_tries = 8;
  int tries = 0;
  for (int i = 0; i < sorted.s->nfont && tries < k_tries; ++i) {
    FcCharSet* has = nullptr;
    FcChar8* name = nullptr;
    FcPattern* candidate = sorted.s->fonts[i];
    if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, code_point) ||
        FcPatternGetString(candidate, FC_FAMILY, 0, &name) != FcResultMatch)
      continue;
    font_request probe = request;
    probe.face = reinterpret_cast<const char*>(name);
    // A family longer than a request keeps could not be asked for again.
    if (probe.face.size() > max_face_name_bytes) continue;
    ++tries;
    const font_handle f = find_or_open(probe);
    if (draws(f) && same_name(f->family(), probe.face)) return probe.face;
  }
  return {};
}

}  // namespace vq::platform
