#pragma once
// The equation carried inside BMP, JPEG, GIF and PNG pictures. The payload is
// the armoured text of the compressed native text ("VQF." ... ".vqf"); each
// kind hides it behind a tag of its own:
//   BMP  the file, "VelmoranVQF " and the payload up to the end of the file;
//   JPEG a comment segment FF FE, length, "Velmorant", payload, 00 before FF D9;
//   GIF  00 21 FF 0B "VelmoranVQF" and the payload in sub-blocks of at most
//        254 bytes before the file's last two bytes (00 3B), whose 00 ends the
//        chain. Older files hold FF and the payload in one piece instead; a
//        first size byte of 254 or less tells the two apart;
//   PNG  a tEXt chunk "Velmorant" 00 payload before the IEND chunk.
// Inserting copies the picture as its encoder wrote it into a new target;
// finding scans the file in 8 KiB windows for the first tag.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class CImageEquationData {
 public:
  // Source: the picture as its encoder wrote it; target: created or replaced.
  static bool append_to_bmp(const std::filesystem::path& source, const std::filesystem::path& target,
                            std::string_view payload);
  // A payload too long for the 16-bit segment length (above 65523 bytes) is refused.
  static bool insert_into_jpeg(const std::filesystem::path& source, const std::filesystem::path& target,
                               std::string_view payload);
  static bool insert_into_gif(const std::filesystem::path& source, const std::filesystem::path& target,
                              std::string_view payload);
  static bool insert_into_png(const std::filesystem::path& source, const std::filesystem::path& target,
                              std::string_view payload);

  // The payload after the first tag of the file. JPEG results, and GIF results
  // of the older one-piece form, end in the zero byte that follows the payload
  // there; the armoured-text decoder stops at the frame's end. False when the
  // file cannot be read, holds no tag, or the first tag fails its checks.
  static bool find_in_bmp(const std::filesystem::path& path, std::string& payload);
  static bool find_in_jpeg(const std::filesystem::path& path, std::string& payload);
  static bool find_in_gif(const std::filesystem::path& path, std::string& payload);
  static bool find_in_png(const std::filesystem::path& path, std::string& payload);
};

inline constexpr std::string_view k_bmp_equation_tag = "VelmoranVQF ";
inline constexpr std::string_view k_jpeg_equation_tag = "Velmorant";
inline constexpr std::string_view k_gif_equation_tag = "VelmoranVQF";
inline constexpr std::string_view k_png_equation_tag = "Velmorant";
inline constexpr size_t k_max_jpeg_payload = 65523;
// Never 255: a first size byte FF marks the older one-piece form.
inline constexpr size_t k_gif_sub_block = 254;
