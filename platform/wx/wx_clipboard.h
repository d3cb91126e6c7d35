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

class wxDataObjectComposite;

namespace vq::platform {

using format_list = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

// A toolkit data object offering the formats as the clipboard offers them;
// `preferred` (when offered) is the one a drop target takes when it can.
wxDataObjectComposite* make_wx_data_object(const format_list& formats, std::string_view preferred = {});
// What a data source offers now, format by format.
format_list read_formats(const data_object& source);

class wx_clipboard : public clipboard {
 public:
  bool has_format(std::string_view format) const override;
  bool get_data(std::string_view format, std::vector<uint8_t>& out) const override;
  std::vector<std::string> formats() const override;
  bool clear() override;
  bool set_data(std::string_view format, std::span<const uint8_t> bytes) override;

 private:
  bool publish();
  format_list placed_;
};

}  // namespace vq::platform
