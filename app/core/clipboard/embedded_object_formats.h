#pragma once
// The object formats of a copied equation, as an embedding server offers them:
// the "Object Descriptor" (the fixed 52-byte record of the object's class,
// aspect, extent and status, then its user type name "Velmorant Equation" and
// the source of the copy as zero-terminated UTF-16 texts) and "Embed Source",
// the object's stored data: the equation's native text as the document
// writes it.
#include <cstdint>
#include <string_view>
#include <vector>

namespace vq::platform {
class clipboard;
}

inline constexpr std::u16string_view k_object_type_name = u"Velmorant Equation";

std::vector<uint8_t> make_object_descriptor();

// Places both formats; false when either could not be placed.
bool place_object_formats(vq::platform::clipboard& board, std::string_view native_text);
