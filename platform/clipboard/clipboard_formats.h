#pragma once
// Names of the clipboard and drag formats the program reads and writes. The
// system's standard formats keep their usual names; the others are registered
// by name. A back-end maps each name onto its toolkit's formats.
#include <string_view>

namespace vq::platform::clipboard_format {

inline constexpr std::string_view text = "CF_TEXT";  // 8-bit text, ends at the first zero byte
// The same text with every character it has: UTF-8, ends at the first zero byte.
inline constexpr std::string_view unicode_text = "CF_UNICODETEXT";
inline constexpr std::string_view metafile_picture = "CF_METAFILEPICT";
inline constexpr std::string_view enhanced_metafile = "CF_ENHMETAFILE";
inline constexpr std::string_view bitmap = "CF_BITMAP";
inline constexpr std::string_view native = "CF_VELMORANT";  // native equation text and a zero byte
inline constexpr std::string_view palette_item = "CF_VELMORANT_ITEM";
inline constexpr std::string_view png = "PNG";
inline constexpr std::string_view mime_png = "image/png";
// HTML as browsers place it (MathML copied from a page comes in it).
inline constexpr std::string_view html = "text/html";
inline constexpr std::string_view embedded_object = "Embedded Object";
inline constexpr std::string_view embed_source = "Embed Source";
inline constexpr std::string_view object_descriptor = "Object Descriptor";

}  // namespace vq::platform::clipboard_format
