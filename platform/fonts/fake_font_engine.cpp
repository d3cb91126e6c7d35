/*
 * Hands out fonts from a table of faces held in memory, found by family name without regard to
 * case. The table is never empty, because create_font falls back to its first face for an unknown
 * name. Each font takes its own copy of the face, so a later add_face leaves fonts already made
 * unchanged.
 */
#include "platform/fonts/fake_font_engine.h"

#include <algorithm>
#include <strings.h>

#include "platform/fonts/fake_font.h"

namespace vq::platform {
namespace {

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

fake_face default_fake_face() {
  fake_face face;
  // A single non-zero value cannot span both directions, so the space gets no contour.
  face.glyphs[32] = fake_glyph{250, 0, 0, 0, 0};
  for (std::uint16_t c = 0; c < 32; ++c) face.missing.insert(c);
  return face;
}

fake_font_engine::fake_font_engine() : fake_font_engine(std::vector<fake_face>{default_fake_face()}) {}

fake_font_engine::fake_font_engine(std::vector<fake_face> faces) : faces_(std::move(faces)) {
  if (faces_.empty()) faces_.push_back(default_fake_face());
}

void fake_font_engine::add_face(fake_face face) {
  for (auto& f : faces_) {
    if (same_name(f.family, face.family)) {
      // Replaced in place, so the order of the faces, and with it the fallback, stays the same.
      f = std::move(face);
      return;
    }
  }
  faces_.push_back(std::move(face));
}

const fake_face* fake_font_engine::find(std::string_view family) const {
  for (const auto& f : faces_)
    if (same_name(f.family, family)) return &f;
  return nullptr;
}

font_handle fake_font_engine::create_font(const font_request& request) {
  font_request r = request;
  // Works on a copy, as normalising may change the request; one that cannot be normalised gives no
  // font.
  if (!normalise_font_request(r)) return nullptr;
  const fake_face* face = find(r.face);
  return std::make_shared<fake_font>(r, face != nullptr ? *face : faces_.front());
}

std::vector<std::string> fake_font_engine::font_families() {
  std::vector<std::string> names;
  for (const auto& f : faces_) names.push_back(f.family);
  std::sort(names.begin(), names.end());
  // unique drops only neighbours, hence the sort before it.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool fake_font_engine::is_font_installed(std::string_view face) { return find(face) != nullptr; }

bool fake_font_engine::add_font_dir(const std::filesystem::path& dir) {
  // No face is added from the folder, so lookups answer as before.
  dirs_.push_back(dir);
  return true;
}

std::string fake_font_engine::family_for_char(const font_request& like, char32_t code_point) {
  const auto holds = [&](const fake_face& f) { return !f.symbol_encoded && f.characters.count(code_point) != 0; };
  // The requested family is preferred when it holds the character; otherwise the first face in
  // table order that does is taken, and an empty name means none. Symbol faces are passed over
  // even if they list it.
  if (const fake_face* own = find(like.face); own != nullptr && holds(*own)) return own->family;
  for (const auto& f : faces_) {
    if (holds(f)) return f.family;
  }
  return {};
}

}  // namespace vq::platform
