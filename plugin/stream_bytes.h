#pragma once
// Reading whole files and streams into byte buffers.
#include <cstdint>
#include <optional>
#include <string>

#include "plugin/byte_buffer.h"

class IPMStream;

// The stream's length (the position of its end); the read position is kept. 0 for
// a null stream, -1 when the stream cannot seek.
std::int64_t stream_length(IPMStream* stream);
// Exactly the file's size (host file utilities) or the stream's length into `out`,
// then the stream is closed. True on FAILURE (a null stream, a short read, no memory).
bool read_file_bytes(const std::string& file, byte_buffer& out);
bool read_stream_bytes(IPMStream* stream, byte_buffer& out);
// A new buffer with the whole stream; none for a null stream, an unknown length, a
// length that does not fit, or a stream that delivers fewer bytes.
std::optional<byte_buffer> read_stream_to_new_buffer(IPMStream* stream);
