#pragma once
// The desktop's clipboard through the toolkit. The formats placed since the last
// clear are kept here and offered together; 8-bit text ("CF_TEXT") travels as the
// desktop's Unicode text (Windows-1252 on this side), "PNG" as "image/png", and
// every other name as a format registered under that name.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/clipboard/clipboard.h"

namespace vq::platform {

class wx_clipboard : public clipboard {
 public:
  bool has_format(std::string_view format) const override;
  bool get_data(std::string_view format, std::vector<uint8_t>& out) const override;
  std::vector<std::string> formats() const override;
  bool clear() override;
  bool set_data(std::string_view format, std::span<const uint8_t> bytes) override;

 private:
  bool publish();
  std::vector<std::pair<std::string, std::vector<uint8_t>>> placed_;
};

}  // namespace vq::platform
