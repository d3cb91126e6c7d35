/*
 * Asks fontconfig once for a ranked list of faces and answers later questions about characters
 * from memory. The constructor builds a pattern, sorts the faces by it, and fills both the ranked
 * list and the union of the character sets; any_holds tests the union, while first_holding walks
 * the list. When the sort cannot be made, the object stays usable and holds no face.
 */
#include "platform/fonts/fc_face_order.h"

#include <cstring>

namespace vq::platform {

fc_face_order::fc_face_order(FcConfig* config, const std::string& family, const char* generic, bool bold,
                             bool italic) {
  all_chars_ = FcCharSetCreate();
  FcPattern* pattern = FcPatternCreate();
  if (config == nullptr || pattern == nullptr || all_chars_ == nullptr) {
    if (pattern != nullptr) FcPatternDestroy(pattern);
    return;
  }
  // The request's family, then the generic family its face belongs to, so
  // that a serif text borrows from a serif face.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // FcFontSort expects a pattern that has been through both substitutions, the configuration's
  // rules first and the defaults for what is still unset after them.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // FcFalse keeps faces that add no new character to those ranked before them. Trimming would drop
  // candidates that first_holding needs when accept refuses an earlier face.
  sorted_ = FcFontSort(config, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  if (sorted_ == nullptr) return;
  faces_.reserve(static_cast<std::size_t>(sorted_->nfont));
  for (int i = 0; i < sorted_->nfont; ++i) {
    FcPattern* candidate = sorted_->fonts[i];
    FcCharSet* chars = nullptr;
    FcChar8* name = nullptr;
    // A face without a character set or a family name is left out, so face_count() can be below
    // nfont.
    if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &chars) != FcResultMatch ||
        FcPatternGetString(candidate, FC_FAMILY, 0, &name) != FcResultMatch)
      continue;
    const char* text = reinterpret_cast<const char*>(name);
    faces_.push_back({chars, text, std::strlen(text)});
    FcCharSetMerge(all_chars_, chars, nullptr);
  }
}

fc_face_order::~fc_face_order() {
  if (sorted_ != nullptr) FcFontSetDestroy(sorted_);
  if (all_chars_ != nullptr) FcCharSetDestroy(all_chars_);
}

bool fc_face_order::any_holds(char32_t code_point) const {
  return all_chars_ != nullptr && FcCharSetHasChar(all_chars_, code_point);
}

}  // namespace vq::platform
