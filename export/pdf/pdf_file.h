#pragma once
// The PDF save type: the equation's EPS replayed into a PDF with the EPS data
// block appended.
#include <filesystem>

#include "core/services/io_result.h"

class ceqn_editor;

// Writes into `file` (a fresh temporary file the caller renames over the
// target on success).
io_result write_pdf_file(ceqn_editor& doc, const std::filesystem::path& file);
