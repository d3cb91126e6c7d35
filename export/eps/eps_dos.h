#pragma once
// DOS EPS binary files: a 32-byte header, then the optional WMF and TIFF
// previews and the PostScript text.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr uint32_t k_dos_eps_header_size = 32;

// The DOS EPS bytes for the three sections (previews may be empty).
std::string make_dos_eps(std::string_view postscript, std::string_view wmf, std::string_view tiff);
// The PostScript section of DOS EPS bytes; nullopt when the header is not
// one or a section lies outside the bytes.
std::optional<std::string_view> dos_eps_postscript(std::string_view bytes);

// Rewrites an EPS file as a DOS EPS binary with the previews whose paths are
// given (empty path: none). A preview that cannot be read is left out, and an
// unreadable WMF leaves out the TIFF too. The result is built in a temporary
// file beside the EPS and renamed over it; false (the EPS file unchanged)
// when the EPS cannot be read or the new file cannot be written.
bool write_dos_eps_binary(const std::filesystem::path& eps, const std::filesystem::path& wmf,
                          const std::filesystem::path& tiff);
