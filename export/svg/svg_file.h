#pragma once
// The SVG save type and the SVG reader: the picture written in UTF-8 with the
// equation's armoured native text in its carrier comment, and that text read
// back.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/services/io_result.h"

class ceqn_editor;

io_result write_svg_file(ceqn_editor& doc, const std::filesystem::path& file);
// The native text carried by an SVG this program wrote.
io_result read_svg_native_data(const std::filesystem::path& file, std::int32_t equation, std::string& native_text);
