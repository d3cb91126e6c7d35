/*
 * Turns native, EPS and PDF files into native text, and writes the document out as native text.
 * The readers take the file's bytes whole, under a size limit, and hand back text without parsing
 * it; only the emptiness test runs the parser. EPS and PDF share one path: find the armoured
 * block, then unarmour it. EPS alone has a second source, MathType's data, tried after its own
 * block has failed.
 */
#include "app/core/io/native_formats.h"

#include <optional>

#include "app/core/io/file_bytes.h"
#include "app/core/io/mathtype_data.h"
#include "app/core/io/save_types.h"
#include "core/armour/armoured_text.h"
#include "core/armour/eps_data_block.h"
#include "core/base/input_refusal.h"
#include "core/model/ceq.h"
#include "core/native/ceq_ptr.h"
#include "core/native/ceqn_import_mgr.h"
#include "core/native/native_document_io.h"
#include "core/services/carried_data.h"
#include "editor/ceqn_editor.h"

namespace {

constexpr std::size_t k_clip_prefix = 4;
// DOS EPS binary header: C5 D0 D3 C6, then the offset and the length of the PostScript.
constexpr std::uint32_t k_dos_eps_magic = 0xC6D3D0C5u;
// A file shorter than this is taken as plain PostScript, which also keeps the reads at 0, 4 and 8
// within bounds.
constexpr std::size_t k_dos_eps_header = 32;

// Does no bounds check: the caller must ensure that at + 3 lies inside bytes. The cast through
// uint8_t keeps a byte of 0x80 or more from sign-extending over the higher ones.
std::uint32_t le32(std::string_view bytes, std::size_t at) {
  return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 |
         std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
}

// The PostScript of an EPS file: the section a DOS EPS header points at, else the file.
std::optional<std::string_view> postscript_of(std::string_view file) {
  if (file.size() < k_dos_eps_header || le32(file, 0) != k_dos_eps_magic) return file;
  const std::uint64_t offset = le32(file, 4);
  const std::uint64_t length = le32(file, 8);
  // The offset is checked first so that the subtraction cannot wrap. In a file of 1000 bytes,
  // offset 900 with length 200 is refused, as only 100 bytes remain.
  if (offset > file.size() || length > file.size() - offset) return std::nullopt;
  // A view into the caller's buffer, which must outlive it.
  return file.substr(std::size_t(offset), std::size_t(length));
}

// Keeps two failures apart: no block at all fails without naming a cause, while a block that does
// not unarmour is reported as damaged data.
io_result native_of_block(const std::string& digits, bool found, std::string& native_text) {
  if (!found) return io_result::failed();
  if (!unarmour_native_text(digits, native_text)) return carried_data_damaged();
  return io_result::ok();
}

}  // namespace

io_result write_native_file(ceqn_editor& doc, const std::filesystem::path& file) {
  const std::string text = write_native_document(doc);
  if (!write_file_bytes(file, text)) return io_result::failed();
  return io_result::ok();
}

bool native_file_is_empty(const std::filesystem::path& file, bool& empty) {
  empty = true;
  const std::optional<std::string> text = read_file_bytes(file, k_max_native_file);
  if (!text) return false;
  ceqn_import_mgr reader;
  ceq_ptr root(reader.read(*text, 0));
  if (!root) return false;
  empty = root->child == nullptr && root->next == nullptr;
  return true;
}

io_result read_native_file(const std::filesystem::path& file, std::int32_t,
                           std::string& native_text) {
  std::optional<std::string> bytes = read_file_bytes(file, k_max_native_file);
  if (!bytes) return io_result::failed();
  if (final_extension(file.string()) == ".vqc") {
    // A clip file of exactly 4 bytes passes and gives an empty text.
    if (bytes->size() < k_clip_prefix) return io_result::failed();
    bytes->erase(0, k_clip_prefix);
  }
  native_text = std::move(*bytes);
  return io_result::ok();
}

io_result read_eps_native_data(const std::filesystem::path& file, std::int32_t,
                               std::string& native_text) {
  const std::optional<std::string> bytes = read_file_bytes(file, k_max_native_file);
  if (!bytes) return io_result::failed();
  const std::optional<std::string_view> postscript = postscript_of(*bytes);
  if (!postscript) return io_result::failed();
  std::string digits;
  const bool found = extract_first_native_data(*postscript, digits);
  const io_result own = native_of_block(digits, found, native_text);
  if (own.succeeded()) return own;
  // A block refused at a limit is not read again as MathType's.
  if (found && peek_input_refusal() != input_refusal::none) return own;
  // Not ours: an EPS of MathType carries the equation as MathML or MTEF. When
  // it carries neither, our own block that did not unpack is the cause.
  io_result mathtype = read_mathtype_eps(*postscript, native_text);
  // The block's own failure is returned only when a block was found and the MathType attempt
  // failed without a message.
  if (mathtype.succeeded() || !found || !mathtype.message.empty()) return mathtype;
  return own;
}

io_result read_pdf_native_data(const std::filesystem::path& file, std::int32_t,
                               std::string& native_text) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // Checked before the read, so an oversized PDF is never loaded; both limits are themselves
  // accepted.
  if (ec || size < k_min_pdf_file || size > k_max_pdf_file) return io_result::failed();
  const std::optional<std::string> bytes = read_file_bytes(file, k_max_pdf_file);
  if (!bytes) return io_result::failed();
  std::string digits;
  const bool found = extract_trailing_native_data(*bytes, digits);
  return native_of_block(digits, found, native_text);
}
