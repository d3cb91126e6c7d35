#pragma once
// Saving an equation as an enhanced metafile that carries its native text in
// an equation comment (also under the ".wmf" type), and opening EMF, WMF and
// placeable WMF files again: through the comment, else as MathType data.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/services/io_result.h"

class ceqn_editor;

// The equation drawn at `zoom` percent inside the document's picture
// margins, as the bytes of an enhanced metafile whose last record before the
// end is the equation comment. It is drawn without the editing aids (marks of
// spaces, frames of empty slots); the document's zoom and aids are restored.
// Nothing for an empty document or when the native text cannot be compressed.
std::optional<std::vector<uint8_t>> render_equation_metafile(ceqn_editor& doc, int32_t zoom);

// The metafile at the "ExportRate" zoom.
io_result write_metafile_file(ceqn_editor& doc, const std::filesystem::path& file);
// The native text of a metafile's equation comment: its own compressed block,
// else the comment read as MathType's MTEF data. When that data cannot be
// read, `refusal` (when given) says why, for the user.
bool native_text_of_metafile_comment(std::span<const uint8_t> comment, std::string& native_text,
                                     std::string* refusal = nullptr);
io_result read_metafile_file(const std::filesystem::path& file, int32_t equation, std::string& native_text);
