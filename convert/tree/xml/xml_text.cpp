/*
 * Converts text between code page 1252 bytes, UTF-16 and UTF-8, and fits it for XML comments or
 * ASCII output. Going to the code page is lossy, with '?' for what it lacks, while the ASCII form
 * keeps such characters as hexadecimal references. Only the UTF-8 path uses a Xerces transcoder,
 * holding the platform up for the call.
 */
#include "convert/tree/xml/xml_text.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include <memory>

#include "convert/tree/xml/xml_platform.h"
#include "platform/codepage.h"
#include "platform/number_format.h"

namespace {

constexpr char16_t k_invisible_times = 0x2062;

bool is_xml_control(uint8_t byte) { return byte < 0x20 && byte != 9 && byte != 10 && byte != 13; }

}  // namespace

std::u16string xml_wide_text(std::string_view text) {
  std::u16string wide;
  wide.reserve(text.size());
  for (unsigned char byte : text) {
    if (byte >= 0x20 && byte < 0x80) {  // the common case: the code page is ASCII here
      wide.push_back(byte);
      continue;
    }
    // XML 1.0 admits no other control below 0x20, not even as a character reference.
    if (is_xml_control(byte)) {
      wide.push_back(u'?');
      continue;
    }
    char16_t unit = vq::platform::cp1252_to_unicode(byte);
    wide.push_back(unit == 0 ? u'?' : unit);
  }
  return wide;
}

std::string xml_comment_text(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (char c : text) {
    // A comment may not hold two hyphens in a row or end in one, so "a--" becomes "a- - ".
    if (c == '-' && !out.empty() && out.back() == '-') out += ' ';
    out += c;
  }
  if (!out.empty() && out.back() == '-') out += ' ';
  return out;
}

std::string xml_local_char(char16_t unit) {
  if (unit == k_invisible_times) return {};
  if (unit < 0x80) return std::string(1, static_cast<char>(unit));
  std::uint16_t code = vq::platform::unicode_to_cp1252(unit);
  // A code from 0x80 to 0x9F counts only if it differs from the unit: U+20AC gives 0x80 and
  // passes, but a C1 control mapped to itself ends as '?'.
  if (code >= 0x80 && code <= 0xFF && (code >= 0xA0 || code != unit)) {
    return std::string(1, static_cast<char>(code));
  }
  return "?";
}

std::string xml_local_text(std::u16string_view text) {
  // A leading U+2062 empties the whole text; further in, xml_local_char drops just that character.
  if (text.empty() || text.front() == k_invisible_times) return {};
  std::string local;
  local.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t unit = text[i];
    // A surrogate pair is one character: one '?'.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      ++i;
      local += '?';
      continue;
    }
    if (unit < 0x80) {
      local += static_cast<char>(unit);  // ASCII stands as it is (most of any document)
    } else {
      local += xml_local_char(unit);
    }
  }
  return local;
}

std::string xml_ascii_text(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // Markup characters pass unescaped here; 0x7F is already written as a reference.
    if (c <= 0x7E) {
      out += static_cast<char>(c);
      continue;
    }
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // For example, D835 DC65 gives 0x10000 + 0xD400 + 0x65, written as "&#x1D465;".
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone half is no character
    }
    out += vq::platform::format_printf("&#x%X;", static_cast<unsigned>(c));
  }
  return out;
}

std::string xml_local_text(const char16_t* text) {
  if (text == nullptr) return {};
  return xml_local_text(std::u16string_view(text));
}

std::string xml_text_to_utf8(std::u16string_view text) {
  using namespace XERCES_CPP_NAMESPACE;
  // Declared before the transcoder, so it is destroyed after it.
  xml_platform_scope platform;
  constexpr XMLSize_t k_block = 1024;
  XMLTransService::Codes code = XMLTransService::Ok;
  std::unique_ptr<XMLTranscoder> transcoder(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
      u"UTF-8", code, k_block, XMLPlatformUtils::fgMemoryManager));
  if (code != XMLTransService::Ok || !transcoder) return {};

  std::string result;
  XMLByte buffer[k_block];
  size_t pos = 0;
  while (pos < text.size()) {
    XMLSize_t count = std::min<size_t>(k_block, text.size() - pos);
    XMLSize_t eaten = 0;
    XMLSize_t written = transcoder->transcodeTo(reinterpret_cast<const XMLCh*>(text.data() + pos), count,
                                                buffer, k_block, eaten,
                                                XMLTranscoder::UnRep_RepChar);
    result.append(reinterpret_cast<const char*>(buffer), written);
    if (eaten == 0) break;  // nothing fits: never loop forever
    pos += eaten;
  }
  return result;
}
