#include "platform/fonts/ft_font_engine.h"

#include <algorithm>
#include <array>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <map>
#include <tuple>
#include <strings.h>

#include "platform/codepage.h"
#include "platform/fonts/code_map.h"
#include "platform/fonts/fc_face_order.h"
#include "platform/fonts/ft_font.h"
#include "platform/lru_map.h"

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
  // fontconfig's faces in rank order for text of a face, weight and slant,
  // sorted once for each.
  struct style_key {
    std::string face;
    bool bold = false;
    bool italic = false;
    bool operator==(const style_key&) const = default;
  };
  struct style_hash {
    std::size_t operator()(const style_key& k) const {
      return std::hash<std::string>()(k.face) ^ (std::size_t(k.bold) << 1) ^ (std::size_t(k.italic) << 2);
    }
  };
  static constexpr std::size_t max_face_orders = 32;
  lru_map<style_key, std::unique_ptr<fc_face_order>, style_hash> face_orders{max_face_orders};
  // The family found among them for a character in text of a face, weight
  // and slant; enough for every character of a few styles of a large file.
  struct char_key {
    std::string face;
    char32_t code_point = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const char_key&) const = default;
  };
  struct char_hash {
    std::size_t operator()(const char_key& k) const {
      return std::hash<std::string>()(k.face) ^ (std::size_t(k.code_point) << 2 | std::size_t(k.bold) << 1 |
                                                 std::size_t(k.italic)) * 0x9E3779B97F4A7C15ull;
    }
  };
  static constexpr std::size_t max_char_families = 32768;
  lru_map<char_key, std::string, char_hash> char_families{max_char_families};
  ft_font_engine::fallback_counts counts;

  // The order of the request's face and style, sorted at its first use; the
  // generic family its face falls back on is read from its own font.
  const fc_face_order* order_for(const font_request& r, const font_handle& own) {
    const style_key key{r.face, r.weight >= 600, r.italic};
    if (std::unique_ptr<fc_face_order>* kept = face_orders.find(key)) return kept->get();
    FcConfig* c = cfg();
    if (c == nullptr) return nullptr;
    const auto* ft = dynamic_cast<const ft_font*>(own.get());
    const std::string family = r.face.empty() ? std::string("serif") : face_utf8(r.face);
    ++counts.sorts;
    return face_orders
        .put(key, std::make_unique<fc_face_order>(c, family, ft != nullptr ? ft->generic_family() : "serif",
                                                  key.bold, key.italic))
        .get();
  }

  // The last requests as asked and their fonts: layout measures run after
  // run in a few fonts (text, symbols, their script sizes), and this spares
  // the key's copy and the map's string compares. Replaced in turn.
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
    // The orders hold faces of the configuration.
    face_orders.clear();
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
  impl_->face_orders.clear();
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
  // The face asked for first: it holds most characters asked of it, and
  // asking it costs a glyph lookup.
  const font_handle own = find_or_open(r);
  if (draws_char(own, code_point)) return r.face.empty() ? own->family() : r.face;
  const fc_face_order* order = impl_->order_for(r, own);
  // A character no installed face holds is answered from their character
  // sets alone, and not kept: the answer costs no more than finding it kept.
  if (order == nullptr || !order->any_holds(code_point)) return {};
  const impl::char_key key{r.face, code_point, r.weight >= 600, r.italic};
  if (const std::string* kept = impl_->char_families.find(key)) return *kept;
  std::string family = find_family_for_char(r, *order, code_point);
  impl_->char_families.put(key, family);
  return family;
}

bool ft_font_engine::draws_char(const font_handle& f, char32_t code_point) {
  return f && !f->is_symbol_encoded() && f->glyph_index(unicode_font_code(code_point));
}

std::string ft_font_engine::find_family_for_char(const font_request& request, const fc_face_order& order,
                                                 char32_t code_point) {
  ++impl_->counts.walks;
  // A few candidates are opened at most: past the faces that hold the
  // character, none will.
  constexpr int k_tries = 8;
  std::string found;
  order.first_holding(code_point, max_face_name_bytes, k_tries, [&](const char* family) {
    font_request probe = request;
    probe.face = family;
    const font_handle f = find_or_open(probe);
    if (!draws_char(f, code_point) || !same_name(f->family(), probe.face)) return false;
    found = std::move(probe.face);
    return true;
  });
  return found;
}

ft_font_engine::fallback_counts ft_font_engine::fallback_searches() const { return impl_->counts; }

}  // namespace vq::platform
