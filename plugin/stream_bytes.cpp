/*
 * Reads whole files and streams into byte buffers with one transfer each. The length comes from
 * the host's file size or from stream_length(), and fill() accepts nothing less than that many
 * bytes. The two bool functions close their stream and invert fill()'s result;
 * read_stream_to_new_buffer() leaves the stream open for its caller.
 */
#include "plugin/stream_bytes.h"

#include <memory>

#include "plugin/host/IHostServices.h"
#include "plugin/host/IPMStream.h"
#include "plugin/plugin_session.h"

namespace {

constexpr std::int64_t k_max_buffer = 0x7FFFFFFF;

bool fill(IPMStream* stream, std::int64_t length, byte_buffer& out) {
  // The count must fit XferBytes' signed 32-bit argument; the -1 of an unseekable stream stops
  // here too.
  if (length < 0 || length > k_max_buffer) return false;
  out = new_byte_buffer(static_cast<std::uint32_t>(length));
  // An empty buffer means failure only when bytes were wanted.
  if (length > 0 && out.empty()) return false;
  return stream->XferBytes(out.data(), static_cast<std::int32_t>(length)) == static_cast<std::int32_t>(length);
}

}  // namespace

std::int64_t stream_length(IPMStream* stream) {
  if (stream == nullptr) return 0;
  const std::int64_t here = stream->Position();
  const std::int64_t end = stream->Seek(0, kSeekFromEnd);
  stream->Seek(here, kSeekFromStart);
  return end;
}

bool read_file_bytes(const std::string& file, byte_buffer& out) {
  IHostSession* session = vq_session();
  const std::int64_t size = session->Files()->FileSize(file);
  std::unique_ptr<IPMStream> stream(session->Streams()->CreateFileStreamRead(file));
  if (!stream || size < 0) return true;
  const bool ok = fill(stream.get(), size, out);
  stream->Close();
  return !ok;
}

bool read_stream_bytes(IPMStream* stream, byte_buffer& out) {
  if (stream == nullptr) return true;
  // The stream must stand at its start: at position 10 of 100 bytes, 100 are requested, 90 arrive,
  // and the read fails.
  const bool ok = fill(stream, stream_length(stream), out);
  stream->Close();
  return !ok;
}

std::optional<byte_buffer> read_stream_to_new_buffer(IPMStream* stream) {
  if (stream == nullptr) return std::nullopt;
  byte_buffer out;
  if (!fill(stream, stream_length(stream), out)) return std::nullopt;
  return out;
}
