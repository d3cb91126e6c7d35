#pragma once
// Streams of the in-memory host: over a byte string held in memory, read from a
// file at opening, or written to a file when flushed and closed.
#include <string>

#include "plugin/host/IHostServices.h"
#include "plugin/host/IPMStream.h"

class MemoryStream : public IPMStream {
 public:
  // A reading stream over the bytes.
  explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)), reading_(true) {}
  // A writing stream into a file (written at Flush and Close).
  MemoryStream(std::string path, WriteMode mode);
  ~MemoryStream() override { Close(); }

  bool IsReading() const override { return reading_; }
  bool IsWriting() const override { return !reading_; }
  std::int32_t XferBytes(std::uint8_t* data, std::int32_t n) override;
  std::int64_t Seek(std::int64_t offset, SeekFrom from) override;
  std::int64_t Position() const override { return static_cast<std::int64_t>(pos_); }
  StreamState GetStreamState() const override { return state_; }
  void Flush() override;
  void Close() override;

 private:
  std::string bytes_;
  std::string path_;
  bool reading_;
  bool closed_ = false;
  std::size_t pos_ = 0;
  StreamState state_ = kStreamGood;
};

class MemoryStreamUtils : public IStreamUtils {
 public:
  IPMStream* CreateFileStreamRead(const std::string& path) override;
  IPMStream* CreateFileStreamWrite(const std::string& path, WriteMode mode) override;
  IPMStream* CreateGraphicDataStream(const UIDRef& graphic) override;
};
