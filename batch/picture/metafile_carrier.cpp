/*
 * Moves an equation's native text in and out of metafile pictures. To read one, a caller opens the
 * picture, has its records searched for the comment, and hands the copied comment to the decoder,
 * which checks tag and length again before it expands the block. Writing needs only the comment
 * builder, which takes a block that is already compressed.
 */
#include "batch/picture/metafile_carrier.h"

#include <algorithm>
#include <optional>

#include "batch/picture/picture_files.h"
#include "core/base/compressed_block.h"
#include "core/base/input_refusal.h"
#include "core/base/native_text_bound.h"
#include "platform/metafile/metafile_bytes.h"
#include "platform/metafile/metafile_records.h"

namespace {

constexpr size_t k_tag_size = 9;
constexpr size_t k_comment_head = 13;            // tag and length
constexpr size_t k_comment_data_at = 8;          // record type and size come first
constexpr int32_t k_wmf_picture_extent = 1000;   // frame of a plain Windows metafile
constexpr std::uintmax_t k_max_metafile = 64ull * 1024 * 1024;

}  // namespace

std::vector<uint8_t> make_equation_comment(std::span<const uint8_t> block) {
  std::vector<uint8_t> out;
  vq::platform::metafile_byte_writer w(out);
  w.bytes(k_equation_comment_tag);
  w.i32(int32_t(block.size()));
  w.bytes(block);
  return out;
}

std::optional<vq::platform::enhanced_metafile> open_metafile_as_emf(const std::filesystem::path& path) {
  std::optional<std::vector<uint8_t>> bytes = read_picture_file(path, k_max_metafile);
  if (!bytes) return std::nullopt;
  if (auto emf = vq::platform::enhanced_metafile::from_emf(*bytes)) return emf;
  // A plain Windows metafile has no picture size of its own, so a fixed frame is used.
  if (auto wmf = vq::platform::enhanced_metafile::from_wmf(*bytes, {0, 0, k_wmf_picture_extent, k_wmf_picture_extent}))
    return wmf;
  if (const auto placeable = vq::platform::read_placeable_header(*bytes)) {
    // The records of a placeable file start after its header, which is cut off before reading.
    const std::span<const uint8_t> records = std::span<const uint8_t>(*bytes).subspan(vq::platform::wmf::placeable_header_size);
    const vq::platform::irect frame{0, 0, int32_t(placeable->x_extent()), int32_t(placeable->y_extent())};
    return vq::platform::enhanced_metafile::from_wmf(records, frame);
  }
  return std::nullopt;
}

bool find_equation_comment_proc(const vq::platform::metafile_record& record, std::optional<std::vector<uint8_t>>& found) {
  // Returning true moves on to the next record, so other record kinds and comments without the tag
  // are passed over.
  if (record.type != vq::platform::emr::gdi_comment || record.bytes.size() < k_comment_data_at) return true;
  // The data-size field and the data, searched for the tag.
  const std::span<const uint8_t> data = record.bytes.subspan(k_comment_data_at);
  const auto at = std::search(data.begin(), data.end(), k_equation_comment_tag.begin(), k_equation_comment_tag.end());
  if (at == data.end()) return true;
  const size_t i = size_t(at - data.begin());
  vq::platform::metafile_byte_reader in(data);
  const int32_t n = in.i32(i + k_tag_size);
  // With the tag at 4 and a length of 50, the comment is 13 + 50 bytes and must end by 67; the
  // copy then starts at the tag, as native_text_of_equation_comment requires.
  if (!in.ok() || n < 0 || !in.fits(i, k_comment_head + size_t(n))) return false;
  found.emplace(data.begin() + long(i), data.begin() + long(i + k_comment_head + size_t(n)));
  return true;
}

std::optional<std::vector<uint8_t>> find_equation_comment(const vq::platform::enhanced_metafile& metafile) {
  std::optional<std::vector<uint8_t>> found;
  // A stop at a bad length is not reported; whatever was found before it is still returned.
  metafile.enumerate([&](const vq::platform::metafile_record& r) { return find_equation_comment_proc(r, found); });
  return found;
}

bool native_text_of_equation_comment(std::span<const uint8_t> comment, std::string& native_text) {
  if (comment.size() < k_comment_head ||
      !std::equal(k_equation_comment_tag.begin(), k_equation_comment_tag.end(), comment.begin()))
    return false;
  vq::platform::metafile_byte_reader in(comment);
  const int32_t n = in.i32(k_tag_size);
  if (n < 0 || !in.fits(k_comment_head, size_t(n))) return false;
  // A text longer than any equation within the node budget needs is refused as
  // too large before anything is unpacked.
  const std::optional<uint32_t> claim = compressed_block_claim(comment.data() + k_comment_head, uint32_t(n));
  if (claim && *claim > k_max_native_text) {
    note_input_refusal(input_refusal::too_large);
    return false;
  }
  int32_t length_field = 0;
  block_holder* holder =
      uncompress_block(comment.data() + k_comment_head, uint32_t(n), length_field, k_max_native_text);
  // The length field counts 10 more than the text: 310 gives 300 characters. Below 10 the size_t
  // cast would turn a negative count into a huge one.
  if (!holder || length_field < 10) {
    free_block(holder);
    return false;
  }
  native_text.assign(reinterpret_cast<const char*>(holder->data), size_t(length_field - 10));
  // The text has been copied by now, so the holder can go; the failure path above frees it too.
  free_block(holder);
  return true;
}
