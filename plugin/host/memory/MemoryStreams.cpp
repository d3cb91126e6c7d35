/*
 * Serves reads and writes from a byte string in memory, with pos_ as the shared position. A
 * reading stream gets all its bytes when it is made; a writing stream touches the file's content
 * only in Flush, which Close calls once. A bad state stops transfers and flushing for good, while
 * the end state marks a short read and is lifted by a successful Seek.
 */
#include "plugin/host/memory/MemoryStreams.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "plugin/host/memory/MemoryDocument.h"

MemoryStream::MemoryStream(std::string path, WriteMode mode) : path_(std::move(path)), reading_(false) {
  // Flush rewrites the whole file, so the old content has to be loaded first or appending would
  // lose it.
  if (mode == WriteMode::append) {
    std::ifstream in(path_, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    pos_ = bytes_.size();
  }
  // Opening for append tests that the file can be written, and creates it if needed, without
  // cutting existing content before the first Flush.
  std::ofstream probe(path_, std::ios::binary | std::ios::app);
  if (!probe) state_ = kStreamBad;
}

std::int32_t MemoryStream::XferBytes(std::uint8_t* data, std::int32_t n) {
  if (closed_ || n <= 0 || data == nullptr || state_ == kStreamBad) return 0;
  if (!reading_) {
    // The buffer grows only when the write passes its end: at position 8 of 10 bytes, writing 4
    // makes it 12, with the last two old bytes overwritten.
    if (pos_ + static_cast<std::size_t>(n) > bytes_.size()) bytes_.resize(pos_ + static_cast<std::size_t>(n));
    std::memcpy(bytes_.data() + pos_, data, static_cast<std::size_t>(n));
    pos_ += static_cast<std::size_t>(n);
    return n;
  }
  const std::size_t left = bytes_.size() - pos_;
  const std::size_t count = left < static_cast<std::size_t>(n) ? left : static_cast<std::size_t>(n);
  std::memcpy(data, bytes_.data() + pos_, count);
  pos_ += count;
  // Reading exactly up to the end leaves the state good; only a read that asks for more than is
  // left sets the end state.
  if (count < static_cast<std::size_t>(n)) state_ = kStreamEnd;
  return static_cast<std::int32_t>(count);
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekFrom from) {
  const auto base = from == kSeekFromStart ? 0 : from == kSeekFromCurrent ? static_cast<std::int64_t>(pos_)
                                                                          : static_cast<std::int64_t>(bytes_.size());
  const std::int64_t to = base + offset;
  // The end itself is allowed but nothing beyond it, which keeps the subtraction in XferBytes from
  // wrapping. A refused seek changes neither position nor state.
  if (to < 0 || to > static_cast<std::int64_t>(bytes_.size())) return -1;
  pos_ = static_cast<std::size_t>(to);
  if (state_ == kStreamEnd) state_ = kStreamGood;
  return to;
}

void MemoryStream::Flush() {
  if (reading_ || closed_ || state_ == kStreamBad) return;
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  if (!out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()))) state_ = kStreamBad;
}

void MemoryStream::Close() {
  if (closed_) return;
  // This must come before closed_ is set, because Flush does nothing on a closed stream.
  Flush();
  closed_ = true;
}

IPMStream* MemoryStreamUtils::CreateFileStreamRead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  return new MemoryStream(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

IPMStream* MemoryStreamUtils::CreateFileStreamWrite(const std::string& path, WriteMode mode) {
  auto* stream = new MemoryStream(path, mode);
  // The constructor cannot return a failure, so its probe is read from the state here; deleting a
  // bad stream writes nothing.
  if (stream->GetStreamState() == kStreamBad) {
    delete stream;
    return nullptr;
  }
  return stream;
}

IPMStream* MemoryStreamUtils::CreateGraphicDataStream(const UIDRef& graphic) {
  auto* doc = dynamic_cast<MemoryDocument*>(graphic.GetDataBase());
  std::string data;
  if (doc == nullptr || !doc->GraphicData(graphic.GetUID(), data)) return nullptr;
  return new MemoryStream(std::move(data));
}
