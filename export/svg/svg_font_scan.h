#pragma once
// The SVG fonts the program carries are written by its font generator in one
// plain form: a "font" start tag, then empty elements with attributes, with
// blanks between them. Reading that form directly gives what the XML parser
// gives, in a fraction of the time (a batch worker parses a dozen fonts or
// more before its first picture); any other text is left to the parser.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/svg/svg_font_cache.h"

// The text writer's code of the character a glyph stands for, from its
// "unicode" attribute as 8-bit text and the attribute's first UTF-16 unit.
int32_t svg_glyph_code(const std::string& value, char16_t first_unit);

// An element's start tag as the serialiser writes it, from its name and
// attributes (UTF-16, values as the parser normalises them).
void svg_written_tag(std::u16string_view name, const std::vector<std::pair<std::u16string, std::u16string>>& attributes,
                     markup_written_tag& tag);

// The font of `text` when it is in the plain form; null when it is not (the
// parser then reads it).
std::unique_ptr<parsed_svg_font> scan_plain_svg_font(std::string_view text);
