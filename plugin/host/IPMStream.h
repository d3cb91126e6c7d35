#pragma once
// The host's byte stream (files, placed data, memory). Reading and writing use
// the same transfer calls; integers travel little-endian.
#include <cstdint>

enum StreamState : std::int32_t { kStreamGood = 0, kStreamEnd = 1, kStreamBad = 2 };
enum SeekFrom : std::int32_t { kSeekFromStart = 0, kSeekFromCurrent = 1, kSeekFromEnd = 2 };

class IPMStream {
 public:
  virtual ~IPMStream() = default;
  virtual bool IsReading() const = 0;
  virtual bool IsWriting() const = 0;
  // Reads or writes n bytes; the number transferred. A short read sets the end state.
  virtual std::int32_t XferBytes(std::uint8_t* data, std::int32_t n) = 0;
  // The new position, or -1.
  virtual std::int64_t Seek(std::int64_t offset, SeekFrom from) = 0;
  virtual std::int64_t Position() const = 0;
  virtual StreamState GetStreamState() const = 0;
  virtual void Flush() = 0;
  virtual void Close() = 0;

  void XferInt32(std::int32_t& v);
  void XferInt16(std::int16_t& v);
  // A 16-bit flag (1 on, 0 off).
  void XferBool(std::int16_t& v) { XferInt16(v); }
};
