#pragma once
// The writers and readers of this layer: native text files, and the native data carried
// by EPS and PDF files (their data block).
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/services/io_result.h"

class ceqn_editor;

// Largest file the readers here take whole (bytes); larger files are refused.
inline constexpr std::uintmax_t k_max_native_file = 64u * 1024u * 1024u;
// PDFs are accepted from 100 to 2,048,000 bytes.
inline constexpr std::uintmax_t k_min_pdf_file = 100;
inline constexpr std::uintmax_t k_max_pdf_file = 2048000;

// The whole document as native text.
io_result write_native_file(ceqn_editor& doc, const std::filesystem::path& file);

// Parses a native file: true when it parsed, with `empty` set when its root box has
// neither children nor a following node; false (and `empty` set) when it cannot be
// read or parsed.
bool native_file_is_empty(const std::filesystem::path& file, bool& empty);

// The text of a native file; a clip file (".vqc") starts with 4 bytes that are skipped.
io_result read_native_file(const std::filesystem::path& file, std::int32_t equation,
                           std::string& native_text);
// The native text in the data block of an EPS or DOS EPS file; without one, the equation
// MathType left in it (mathtype_data.h).
io_result read_eps_native_data(const std::filesystem::path& file, std::int32_t equation,
                               std::string& native_text);
// The native text in the data block that the PDF writer appends after the PDF's end.
io_result read_pdf_native_data(const std::filesystem::path& file, std::int32_t equation,
                               std::string& native_text);
