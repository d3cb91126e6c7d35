#include "platform/wx/wx_clipboard.h"

#include <algorithm>
#include <array>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "platform/clipboard/clipboard_formats.h"
#include "platform/codepage.h"

namespace vq::platform {
namespace {

bool is_text(std::string_view format) {
  return format == clipboard_format::text || format == clipboard_format::unicode_text;
}

// The toolkit takes it for a program fault (a blocking dialog) when the clipboard's
// owner offers a format and then hands over nothing; here that is only no data.
class quiet_toolkit_checks {
 public:
  quiet_toolkit_checks() : previous_(wxSetAssertHandler(nullptr)) {}
  ~quiet_toolkit_checks() { wxSetAssertHandler(previous_); }
  quiet_toolkit_checks(const quiet_toolkit_checks&) = delete;
  quiet_toolkit_checks& operator=(const quiet_toolkit_checks&) = delete;

 private:
  wxAssertHandler_t previous_;
};

// The clipboard's data in `data`; false when it gave none.
bool read_clipboard(wxDataObject& data) {
  quiet_toolkit_checks quiet;
  return wxTheClipboard->GetData(data);
}

wxDataFormat toolkit_format(std::string_view format) {
  if (format == clipboard_format::png || format == clipboard_format::mime_png) return wxDataFormat("image/png");
  return wxDataFormat(wxString::FromUTF8(format.data(), format.size()));
}

// The names a reader may ask for, to answer formats().
constexpr std::array<std::string_view, 12> k_known{
    clipboard_format::object_descriptor, clipboard_format::embed_source, clipboard_format::embedded_object,
    clipboard_format::native,            clipboard_format::palette_item, clipboard_format::png,
    clipboard_format::mime_png,          clipboard_format::bitmap,       clipboard_format::enhanced_metafile,
    clipboard_format::text,              clipboard_format::unicode_text, clipboard_format::html};

}  // namespace

wxDataObjectComposite* make_wx_data_object(const format_list& formats, std::string_view preferred) {
  auto* all = new wxDataObjectComposite;
  bool png_added = false;
  bool text_added = false;
  const auto add = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    const bool first = name == preferred;
    if (is_text(name)) {
      // The toolkit has one text: the Unicode one when both are placed.
      if (text_added) return;
      text_added = true;
      const std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                                  std::find(bytes.begin(), bytes.end(), 0) - bytes.begin());
      const std::string utf8 = name == clipboard_format::unicode_text ? std::string(text) : cp1252_to_utf8(text);
      all->Add(new wxTextDataObject(wxString::FromUTF8(utf8)), first);
      return;
    }
    // "PNG" and "image/png" are one toolkit format, offered once.
    const wxDataFormat format = toolkit_format(name);
    if (format == toolkit_format(clipboard_format::mime_png)) {
      if (png_added) return;
      png_added = true;
    }
    auto* custom = new wxCustomDataObject(format);
    custom->SetData(bytes.size(), bytes.data());
    all->Add(custom, first);
  };
  // A drop takes the first format of the drag that it reads: the preferred one
  // leads, and the Unicode text before the 8-bit one.
  for (const auto& [name, bytes] : formats)
    if (name == preferred) add(name, bytes);
  for (const auto& [name, bytes] : formats)
    if (name != preferred && name == clipboard_format::unicode_text) add(name, bytes);
  for (const auto& [name, bytes] : formats)
    if (name != preferred) add(name, bytes);
  return all;
}

format_list read_formats(const data_object& source) {
  format_list out;
  for (const std::string& name : source.formats()) {
    std::vector<uint8_t> bytes;
    if (source.get_data(name, bytes)) out.emplace_back(name, std::move(bytes));
  }
  return out;
}

bool wx_clipboard::clear() {
  placed_.clear();
  wxClipboardLocker lock;
  if (!lock) return false;
  wxTheClipboard->Clear();
  return true;
}

bool wx_clipboard::set_data(std::string_view format, std::span<const uint8_t> bytes) {
  auto it = std::find_if(placed_.begin(), placed_.end(), [&](const auto& p) { return p.first == format; });
  if (it == placed_.end()) {
    placed_.emplace_back(std::string(format), std::vector<uint8_t>());
    it = placed_.end() - 1;
  }
  it->second.assign(bytes.begin(), bytes.end());
  return publish();
}

bool wx_clipboard::publish() {
  wxDataObjectComposite* all = make_wx_data_object(placed_);
  wxClipboardLocker lock;
  if (!lock) {
    delete all;
    return false;
  }
  return wxTheClipboard->SetData(all);
}

bool wx_clipboard::has_format(std::string_view format) const {
  wxClipboardLocker lock;
  if (!lock) return false;
  return is_text(format) ? wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)
                         : wxTheClipboard->IsSupported(toolkit_format(format));
}

bool wx_clipboard::get_data(std::string_view format, std::vector<uint8_t>& out) const {
  out.clear();
  wxClipboardLocker lock;
  if (!lock) return false;
  if (is_text(format)) {
    wxTextDataObject text;
    if (!read_clipboard(text)) return false;
    // The 8-bit form has only the characters of Windows-1252; the Unicode one all.
    const std::string utf8 = text.GetText().utf8_string();
    const std::string bytes = format == clipboard_format::unicode_text ? utf8 : utf8_to_cp1252(utf8);
    out.assign(bytes.begin(), bytes.end());
    out.push_back(0);
    return true;
  }
  const wxDataFormat f = toolkit_format(format);
  if (!wxTheClipboard->IsSupported(f)) return false;
  wxCustomDataObject data(f);
  if (!read_clipboard(data)) return false;
  const auto* p = static_cast<const uint8_t*>(data.GetData());
  out.assign(p, p + data.GetSize());
  return true;
}

std::vector<std::string> wx_clipboard::formats() const {
  std::vector<std::string> out;
  for (const std::string_view f : k_known) {
    if (has_format(f)) out.emplace_back(f);
  }
  return out;
}

}  // namespace vq::platform
