#pragma once
// Finding an equation inside foreign clipboard bytes and texts. Every scan
// stays inside the bytes it is given, whatever they hold.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace paste_scan {

// A metafile picture larger than 4000 bytes: the native text that starts at
// its first "\INFORMATION" and ends at the first zero byte or the block's end.
std::optional<std::string> metafile_native_text(std::span<const uint8_t> block);

// A PNG file: the data of its "tEXt" chunk with the keyword "Velmorant"
// (armoured text). A chunk whose data would run past the bytes is skipped; a
// data length below 100 ends the search.
std::optional<std::string> png_armoured_text(std::span<const uint8_t> png);

// URL-encoded math: from the first "%24" to the end of the last one (when
// "%24" occurs at least twice and that part is longer than 5 characters),
// with every "%xy" turned into its byte (a non-hexadecimal digit counts as
// 0, a zero byte becomes a blank). Nothing when the text has no such part.
std::optional<std::string> url_decoded_math(std::string_view text);

// The text of an HTML offer as UTF-8, up to its first zero character: UTF-16
// when it starts with a byte-order mark (as some browsers place it), else
// UTF-8 (its byte-order mark skipped).
std::string html_text(std::span<const uint8_t> bytes);

// The first MathML element of an HTML text ("<math ...>" or one with a prefix,
// "<mml:math ...>") through its end tag, or to the text's end when it has
// none; nothing when the text holds no such element.
std::optional<std::string> html_math(std::string_view html);

// Position of `what` when `not_after` does not occur after it (searched from
// just past the start of the match), else npos.
size_t find_without_later(std::string_view text, std::string_view what, std::string_view not_after);

// The text with blanks, tabs and line breaks removed at both ends.
std::string_view trim(std::string_view text);

}  // namespace paste_scan
