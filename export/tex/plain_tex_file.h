#pragma once
// The Plain TeX save type: the equation's Plain TeX text as a file.
#include <filesystem>

#include "core/services/io_result.h"

class ceqn_editor;

io_result write_plain_tex_file(ceqn_editor& doc, const std::filesystem::path& file);
