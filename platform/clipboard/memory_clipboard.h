#pragma once
// In-memory data object and clipboard: formats kept as byte copies in the
// order they were placed. Used headless, for drops in tests and as the
// process clipboard until the window installs its own.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clipboard/clipboard.h"

namespace vq::platform {

class memory_data_object : public data_object {
 public:
  bool has_format(std::string_view format) const override;
  bool get_data(std::string_view format, std::vector<uint8_t>& out) const override;
  std::vector<std::string> formats() const override;

  void put(std::string_view format, std::span<const uint8_t> bytes);
  void put_text(std::string_view format, std::string_view text);
  void remove_all() { entries_.clear(); }

 private:
  std::vector<std::pair<std::string, std::vector<uint8_t>>> entries_;
};

class memory_clipboard : public clipboard {
 public:
  bool has_format(std::string_view format) const override { return content_.has_format(format); }
  bool get_data(std::string_view format, std::vector<uint8_t>& out) const override {
    return content_.get_data(format, out);
  }
  std::vector<std::string> formats() const override { return content_.formats(); }
  bool clear() override;
  bool set_data(std::string_view format, std::span<const uint8_t> bytes) override;

  // How often the clipboard was emptied (tests: was it touched at all).
  int32_t clear_count() const { return clears_; }

 private:
  memory_data_object content_;
  int32_t clears_ = 0;
};

}  // namespace vq::platform
