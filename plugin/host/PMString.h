#pragma once
// The host's text string: 8-bit text (UTF-8 here) with a mark that says
// whether the host translates it as a string key before showing it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class IPMStream;

class PMString {
 public:
  PMString() = default;
  PMString(const char* text, bool translatable = false) : text_(text ? text : ""), translatable_(translatable) {}
  PMString(std::string text, bool translatable = false) : text_(std::move(text)), translatable_(translatable) {}

  bool IsTranslatable() const { return translatable_; }
  void SetTranslatable(bool on) { translatable_ = on; }

  const std::string& GetPlatformString() const { return text_; }
  // Copies at most n - 1 bytes and a terminator; the number of bytes copied.
  std::size_t GetCString(char* out, std::size_t n) const;
  // The whole text read as a number (blanks around it allowed); 0 otherwise.
  double GetAsDouble() const;
  std::int32_t GetAsNumber() const;

  bool IsEmpty() const { return text_.empty(); }
  // Characters (code points), not bytes.
  std::int32_t CharCount() const;
  std::size_t ByteLength() const { return text_.size(); }
  void Append(std::string_view more) { text_.append(more); }
  void Append(const PMString& more) { text_.append(more.text_); }
  void Clear() { text_.clear(); }
  // Blanks, tabs and line ends removed from both ends.
  void StripWhiteSpace();

  bool operator==(const PMString& o) const { return text_ == o.text_; }
  bool operator==(std::string_view o) const { return text_ == o; }

  // Transfers the string through a stream: a 32-bit byte count, then the bytes.
  void ReadWrite(IPMStream* stream);

 private:
  std::string text_;
  bool translatable_ = false;
};
