#pragma once
// The installed faces in the order fontconfig ranks them for text of one
// family, weight and slant, each with its character set, read once for that
// family and style. fontconfig ranks the character set before the family, so
// the faces that hold a character come in this order in a sort asked for
// that character too: a character's candidates are read from here, where a
// sort per character ranked every installed face again (milliseconds each).
#include <cstddef>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace vq::platform {

class fc_face_order {
 public:
  // fontconfig's faces for `family`, then its generic family `generic`
  // ("serif", "sans-serif", "monospace"), bold or regular, italic or roman;
  // no face when fontconfig cannot sort them.
  fc_face_order(FcConfig* config, const std::string& family, const char* generic, bool bold, bool italic);
  ~fc_face_order();
  fc_face_order(const fc_face_order&) = delete;
  fc_face_order& operator=(const fc_face_order&) = delete;

  // True when some face of the order holds the character: when none does,
  // no face has to be looked at.
  bool any_holds(char32_t code_point) const;

  // The family names of the first `tries` faces that hold the character, in
  // rank order, each handed to `accept` until it returns true; family names
  // longer than `longest_family` bytes are passed over. True when one was
  // accepted.
  template <class Accept>
  bool first_holding(char32_t code_point, std::size_t longest_family, int tries, Accept accept) const {
    for (const face& f : faces_) {
      if (tries <= 0) break;
      if (f.family_bytes > longest_family || !FcCharSetHasChar(f.chars, code_point)) continue;
      --tries;
      if (accept(f.family)) return true;
    }
    return false;
  }

  std::size_t face_count() const { return faces_.size(); }

 private:
  struct face {
    const FcCharSet* chars;  // owned by the sorted set's patterns
    const char* family;      // the face's first family name, likewise
    std::size_t family_bytes;
  };
  FcFontSet* sorted_ = nullptr;
  FcCharSet* all_chars_ = nullptr;  // the union of the faces' sets
  std::vector<face> faces_;
};

}  // namespace vq::platform
