#pragma once
// The EPS save type: the equation as an EPS file, wrapped into a DOS EPS with
// a TIFF preview when "EPSIncludeTIFF" is on.
#include <filesystem>

#include "core/services/io_result.h"

class ceqn_editor;

// Writes into `file` (a fresh temporary file the caller renames over the
// target on success).
io_result write_eps_file(ceqn_editor& doc, const std::filesystem::path& file);
