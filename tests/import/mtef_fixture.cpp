#include "tests/import/mtef_fixture.h"

#include "core/model/ceqn.h"
#include "core/native/native_document_io.h"
#include "import/mtef/mtef_import.h"

bytes cat(std::initializer_list<bytes> parts) {
  bytes out;
  for (const bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::string MtefTest::whole(const bytes& data) {
  std::string out;
  if (!import_mtef(data.data(), static_cast<int64_t>(data.size()), 0, out)) return "";
  return out;
}

std::string MtefTest::content(const bytes& data) {
  std::string out;
  if (!import_mtef(data.data(), static_cast<int64_t>(data.size()), 0, out)) return "<fails>";
  if (out.empty()) return "<none>";
  const std::string head = "\\CONTENT{";
  const size_t at = out.find(head);
  if (at == std::string::npos || out.back() != '}') return "<unframed>";
  ceqn doc;
  if (!read_native_document(doc, out)) return "<unreadable> " + out.substr(at);
  return out.substr(at + head.size(), out.size() - at - head.size() - 1);
}

namespace v3 {
bytes header() { return {3, 0, 0, 0, 0}; }
bytes line(std::initializer_list<bytes> items) {
  bytes out = {0x01};
  for (const bytes& i : items) out.insert(out.end(), i.begin(), i.end());
  out.push_back(0x00);
  return out;
}
bytes ch(int32_t typeface, uint8_t code, uint8_t options) {
  return {static_cast<uint8_t>(0x02 | options << 4), static_cast<uint8_t>(typeface + 128), code};
}
bytes tmpl(int32_t selector, int32_t variation, int32_t option, std::initializer_list<bytes> slots) {
  bytes out = {0x03, static_cast<uint8_t>(selector), static_cast<uint8_t>(variation), static_cast<uint8_t>(option)};
  for (const bytes& s : slots) out.insert(out.end(), s.begin(), s.end());
  out.push_back(0x00);
  return out;
}
}  // namespace v3

namespace v5 {
bytes header() { return {5, 1, 0, 6, 0, 'K', 0, 0}; }
bytes line(std::initializer_list<bytes> items) {
  bytes out = {0x01, 0x00};
  for (const bytes& i : items) out.insert(out.end(), i.begin(), i.end());
  out.push_back(0x00);
  return out;
}
bytes ch(int32_t typeface, uint16_t code, int32_t position, uint8_t options) {
  if (position >= 0) options |= 0x04;
  bytes out = {0x02, options, static_cast<uint8_t>(typeface + 128)};
  if (!(options & 0x20)) {
    out.push_back(static_cast<uint8_t>(code & 0xFF));
    out.push_back(static_cast<uint8_t>(code >> 8));
  }
  if (position >= 0) out.push_back(static_cast<uint8_t>(position));
  return out;
}
bytes tmpl(int32_t selector, uint16_t variation, std::initializer_list<bytes> objects) {
  bytes out = {0x03, 0x00, static_cast<uint8_t>(selector)};
  if (variation > 0x7F) {
    out.push_back(static_cast<uint8_t>((variation & 0x7F) | 0x80));
    out.push_back(static_cast<uint8_t>(variation >> 8));
  } else {
    out.push_back(static_cast<uint8_t>(variation));
  }
  out.push_back(0x00);  // template options
  for (const bytes& o : objects) out.insert(out.end(), o.begin(), o.end());
  out.push_back(0x00);
  return out;
}
bytes embell(uint8_t type) { return {0x06, 0x00, type}; }
}  // namespace v5
