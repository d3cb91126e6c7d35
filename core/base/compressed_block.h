#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Compressed block: 0x1F 0x8B, uint32 LE length field (uncompressed bytes +
// 10), a raw deflate stream (level 6), then the CRC-32 (LE) of the
// uncompressed bytes. It carries native text in pictures, clipboard data,
// autosave files and the host link.

// Result holder: owns `data` of `size` + 1 bytes (a trailing NUL beyond what
// is reported). Release with free_block.
struct block_holder {
  uint8_t* data = nullptr;
  size_t size = 0;
};

// Largest uncompressed text a block may claim or carry (bytes).
constexpr uint32_t k_block_max_text = 64u * 1024u * 1024u;

// Builds a block; out_length = block size in bytes. Null when the input is
// null with a non-zero length, negative, above k_block_max_text, or when
// deflate fails. `shared_head`: the length of a head that many texts begin
// with (a document's information and settings); the compressor's state after
// it is kept for the next text with the same head. The block is the same
// (a text of up to 8 KiB may rarely find other matches: its state is
// smaller; the stream is as valid).
block_holder* compress_block(const void* data, int32_t length, int32_t& out_length, uint32_t shared_head = 0);

// The same block written to the front of `room`, which grows to the bound the
// length asks for and never shrinks, so that one room serves many blocks;
// returns the block's size (the bytes after it are left as they were), 0 when
// compress_block gives null.
int32_t compress_block_into(const void* data, int32_t length, std::vector<uint8_t>& room, uint32_t shared_head = 0);

// Checks and expands a block; out_length = the length field (expanded bytes
// + 10) and the data holds the text followed by eleven zero bytes. Null (and
// out_length 0) for a wrong magic, a length field outside 10 .. max_text + 10
// (max_text at most k_block_max_text), a failed inflate, a length or CRC
// mismatch, or a block cut short anywhere. Nothing is inflated for a length
// field past the limit, and inflating stops one byte past the length claimed.
// A claim of more than 1 MB takes its room only once its whole stream has
// inflated (into a small buffer, kept nowhere) to that length and CRC: a
// damaged block never holds more than a small buffer.
block_holder* uncompress_block(const void* block, uint32_t block_length, int32_t& out_length,
                               uint32_t max_text = k_block_max_text);

// The uncompressed length a block claims (its length field less 10), read
// without inflating anything; nothing for bytes that are no block's start.
std::optional<uint32_t> compressed_block_claim(const void* block, uint32_t block_length);

// Releases holder and buffer; null is ignored.
void free_block(block_holder* holder);

// Running CRC-32 (polynomial 0xEDB88320): null resets the register and
// returns 0; otherwise folds n bytes in and returns the CRC of all bytes
// since the last reset.
uint32_t crc32_update(const void* bytes, uint32_t n);

// RAII owner for callers that prefer it.
struct block_deleter {
  void operator()(block_holder* h) const { free_block(h); }
};
using block_ptr = std::unique_ptr<block_holder, block_deleter>;
