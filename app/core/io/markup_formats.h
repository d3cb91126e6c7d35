#pragma once
// The markup writers and readers of the document (MathML, LaTeX in its three flavours,
// AsciiMath, speech text) over the converter's entry points, with the settings records
// built from the import/export options; and the equation counters of MathML and TeX
// files. install_markup_formats registers only the directions this build converts.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "convert/tree/settings/conversion_settings.h"
#include "core/services/io_result.h"

class ceqn_editor;
class document_formats;

inline constexpr const char* k_generator_prefix = "Velmorant Pro Win v8.42";
// The translator line a markup output names its maker with: the prefix, `converter`
// (", MathML 2.0 converter, " and the like) and today's date stamp.
std::string generator_line(const char* converter);

// The MathML the export writes for the document (options, translator line and native
// annotation as the settings say); false with the converter's error.
bool export_mathml_text(ceqn_editor& doc, std::string& output);
// The same of a native text (the clipboard's MathML of the equation it holds).
bool mathml_text_of_native(const std::string& native_text, std::string& output);
// The converter's MathML of a native text with `armoured` (the armoured native
// text, or empty for none) as its annotation, byte for byte.
bool mathml_with_annotation(const std::string& native_text, std::string& output, const MathMLExportSettings& settings,
                            const std::string& translator, const std::string& armoured);
io_result write_mathml_file(ceqn_editor& doc, const std::filesystem::path& file);
// Flavour 0 LaTeX, 1 AMS LaTeX, 2 MediaWiki.
io_result write_latex_file(ceqn_editor& doc, const std::filesystem::path& file,
                           std::int32_t flavour);
io_result write_asciimath_file(ceqn_editor& doc, const std::filesystem::path& file);
io_result write_speech_file(ceqn_editor& doc, const std::filesystem::path& file);

io_result read_mathml_file(const std::filesystem::path& file, std::int32_t equation,
                           std::string& native_text);
io_result read_latex_file(const std::filesystem::path& file, std::int32_t equation,
                          std::string& native_text);
io_result read_asciimath_file(const std::filesystem::path& file, std::int32_t equation,
                              std::string& native_text);
io_result read_speech_file(const std::filesystem::path& file, std::int32_t equation,
                           std::string& native_text);

std::optional<std::int32_t> count_mathml_file_equations(std::string_view text);
std::optional<std::int32_t> count_tex_file_equations(std::string_view text);

// The converter's import settings for equation `equation` of a file, from the options
// (the MathML ones carry the DTD switch and path).
ImportSettings markup_import_settings(std::int32_t equation, bool mathml);
// The native text of MathType's MTEF data through the converter; `native_text` is left
// alone when the data does not convert.
io_result native_from_mtef(std::string_view bytes, const ImportSettings& settings, std::string& native_text);

void install_markup_formats(document_formats& formats);
