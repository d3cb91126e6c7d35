#pragma once
// The equation comment of metafile pictures: one GDI comment whose data is
// "Velmorant", the little-endian 32-bit length N of a compressed block of the
// native text, and the block. Metafiles are opened as enhanced metafiles
// whether they are EMF, WMF or placeable WMF files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/metafile/enhanced_metafile.h"

inline constexpr std::string_view k_equation_comment_tag = "Velmorant";

// The comment data for a compressed block.
std::vector<uint8_t> make_equation_comment(std::span<const uint8_t> block);

// An EMF file as it is; else a Windows metafile (picture frame 1000 x 1000);
// else a placeable Windows metafile (frame from its box). Nothing when none
// of the three reads.
std::optional<vq::platform::enhanced_metafile> open_metafile_as_emf(const std::filesystem::path& path);

// One record of the enumeration: a GDI comment holding the tag somewhere in
// its data makes `found` a copy of the data from the tag on (tag, length and
// block), replacing an earlier one, so the last carrying comment wins. A
// length that is negative or runs past the record stops the enumeration
// (false) and keeps what an earlier record gave.
bool find_equation_comment_proc(const vq::platform::metafile_record& record, std::optional<std::vector<uint8_t>>& found);
std::optional<std::vector<uint8_t>> find_equation_comment(const vq::platform::enhanced_metafile& metafile);

// The native text of a comment's compressed block; false when the comment
// does not start with the tag or its block does not expand.
bool native_text_of_equation_comment(std::span<const uint8_t> comment, std::string& native_text);
